/*
 * Clamps the wanted corner onto each usable screen in turn and keeps the result that moved it
 * least.
 */
#include "app/screen_placement.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

// The corner clamped so that the window lies on `screen` (its top-left part when larger).
ScreenPoint ClampOnto(ScreenPoint wanted, int32_t width, int32_t height, const ScreenRect& s) {
  // The sum is taken in 64 bits so that a far edge cannot overflow. On a screen at 0 of width
  // 1920, a window 300 wide gives 1620; one 2000 wide gives 0 instead of -80, because std::clamp
  // needs its upper bound not below its lower.
  const int64_t max_x = std::max<int64_t>(s.left, int64_t{s.left} + s.width - width);
  const int64_t max_y = std::max<int64_t>(s.top, int64_t{s.top} + s.height - height);
  return ScreenPoint{static_cast<int32_t>(std::clamp<int64_t>(wanted.x, s.left, max_x)),
                     static_cast<int32_t>(std::clamp<int64_t>(wanted.y, s.top, max_y))};
}

int64_t SquaredDistance(ScreenPoint a, ScreenPoint b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

ScreenPoint PlaceOnNearestScreen(ScreenPoint wanted, int32_t width, int32_t height,
                                 std::span<const ScreenRect> screens) {
  ScreenPoint best = wanted;
  int64_t best_distance = std::numeric_limits<int64_t>::max();
  for (const ScreenRect& screen : screens) {
    if (screen.width <= 0 || screen.height <= 0) continue;
    const ScreenPoint placed = ClampOnto(wanted, width, height, screen);
    const int64_t distance = SquaredDistance(placed, wanted);
    if (distance == 0) return wanted;
    // Strictly less, so of two screens equally near the earlier in the list wins.
    if (distance < best_distance) {
      best_distance = distance;
      best = placed;
    }
  }
  return best;
}

}  // namespace corvane
