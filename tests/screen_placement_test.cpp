/*
 * Checks that PlaceOnNearestScreen moves a window the least distance that puts it wholly on one
 * screen, and leaves it alone when it already fits. Points are the window's top left corner, so
 * the furthest allowed corner is the screen's far edge less the window's size.
 */
#include "app/screen_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

struct PlacementCase {
  const char* what;
  ScreenPoint wanted;
  ScreenPoint placed;
};

// Two screens side by side, the right one larger and lower: 0..1919 x 0..1079 and
// 1920..4479 x 200..1639. The window is 63 x 24.
const std::vector<ScreenRect> kScreens = {{0, 0, 1920, 1080}, {1920, 200, 2560, 1440}};

TEST(PlacementTest, LandsWhollyOnTheNearestScreen) {
  // On the second screen x ends at 1920 + 2560 - 63 = 4417 and y at 200 + 1440 - 24 = 1616. The
  // straddling window goes right because 20 pixels to 1920 is less than 43 back to 1857.
  const PlacementCase cases[] = {
      PlacementCase{"on the first screen: unchanged", {466, 0}, {466, 0}},
      PlacementCase{
          "on the second screen, beyond 16-bit twips: unchanged", {4000, 1500}, {4000, 1500}},
      PlacementCase{"past the right edge of all screens", {9000, 500}, {4417, 500}},
      PlacementCase{"above the first screen", {100, -300}, {100, 0}},
      PlacementCase{"left of every screen", {-5000, 1000}, {0, 1000}},
      PlacementCase{"below the first, nearer the second", {1900, 1630}, {1920, 1616}},
      PlacementCase{"straddling the two screens' edge", {1900, 300}, {1920, 300}},
      PlacementCase{"in the gap under the first screen", {100, 1300}, {100, 1056}},
  };
  for (const PlacementCase& c : cases) {
    const ScreenPoint placed = PlaceOnNearestScreen(c.wanted, 63, 24, kScreens);
    EXPECT_EQ(placed.x, c.placed.x) << c.what;
    EXPECT_EQ(placed.y, c.placed.y) << c.what;
  }
}

TEST(PlacementTest, NoScreensKeepsThePosition) {
  EXPECT_EQ(PlaceOnNearestScreen({-70000, 90000}, 63, 24, {}), (ScreenPoint{-70000, 90000}));
}

TEST(PlacementTest, WindowLargerThanTheScreenKeepsItsCornerOnIt) {
  const std::vector<ScreenRect> one = {{0, 0, 800, 600}};
  // 800 - 1000 is negative, so the top left corner wins over the far edges and the window hangs
  // over on the right and below.
  EXPECT_EQ(PlaceOnNearestScreen({500, 400}, 1000, 700, one), (ScreenPoint{0, 0}));
}

}  // namespace
}  // namespace corvane
