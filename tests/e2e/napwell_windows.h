#pragma once
// napwell's four windows as the practice room's window list shows them, and points of their
// client areas, given in twips as napwell lays them out, on the screen in pixels.
#include <optional>
#include <vector>

#include "tests/e2e/practice_room_driver.h"

namespace e2e {

// The harness's display runs at 96 dpi unless a test asks for another.
inline constexpr int kHarnessDpi = 96;
inline constexpr double kTwipsPerInch = 1440;

// Twips to whole pixels, as napwell rounds them.
int TwipsToPixels(double twips, int dpi = kHarnessDpi);

enum class NapwellWindow { Main, Linker, Commands, Away };

// A place inside a window's client area, in twips.
struct TwipPoint {
  double x = 0;
  double y = 0;
};

// A control's rectangle inside its container, in twips, and its container's offset.
struct TwipRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
constexpr TwipPoint Centre(const TwipRect& control, TwipPoint container_origin = {}) {
  return {container_origin.x + control.left + control.width / 2,
          container_origin.y + control.top + control.height / 2};
}

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The window among napwell's top-level windows (class "napwell"), told apart by the height of its
// client area as it is when the window is unrolled; none when it is not in the list.
std::optional<TopLevelWindow> FindNapwellWindow(const std::vector<TopLevelWindow>& windows,
                                                NapwellWindow which, int dpi = kHarnessDpi);
// The size of the window's client area as the layout tables give it, in twips.
TwipPoint ClientSizeTwips(NapwellWindow which);
std::optional<TopLevelWindow> FindWindowByHandle(const std::vector<TopLevelWindow>& windows,
                                                 std::uint32_t handle);

// The screen pixel of a point of the window's client area. Every napwell window is 1815 twips
// wide and has a dialog frame of equal thickness on all four sides.
ScreenPoint ToScreen(const TopLevelWindow& window, TwipPoint point, int dpi = kHarnessDpi);

}  // namespace e2e
