// Keeping a window where the user can reach it: on one of the screens there are now.
#ifndef CORVANE_APP_SCREEN_PLACEMENT_H_
#define CORVANE_APP_SCREEN_PLACEMENT_H_

#include <cstdint>
#include <span>

namespace corvane {

struct ScreenRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where a window of `width` x `height` whose top-left corner should be `wanted` stands
// wholly on a screen: `wanted` itself when it already does; otherwise the corner moved
// by the least distance onto the screen nearest to the window (a window larger than a
// screen keeps its top-left corner on it). No screens: `wanted`.
ScreenPoint PlaceOnNearestScreen(ScreenPoint wanted, int32_t width, int32_t height,
                                 std::span<const ScreenRect> screens);

}  // namespace corvane

#endif  // CORVANE_APP_SCREEN_PLACEMENT_H_
