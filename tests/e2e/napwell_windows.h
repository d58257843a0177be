#pragma once
// napwell's three windows as the practice room's window list shows them, and points of their
// client areas, given in twips as napwell lays them out, on the screen in pixels.
#include <optional>
#include <vector>

#include "tests/e2e/practice_room_driver.h"

namespace e2e {

// The harness's display runs at 96 dpi.
inline constexpr double kTwipsPerPixel = 15;

enum class NapwellWindow { Main, Linker, Commands };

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
                                                NapwellWindow which);
std::optional<TopLevelWindow> FindWindowByHandle(const std::vector<TopLevelWindow>& windows,
                                                 std::uint32_t handle);

// The screen pixel of a point of the window's client area. Every napwell window is 1815 twips
// wide and has a dialog frame of equal thickness on all four sides.
ScreenPoint ToScreen(const TopLevelWindow& window, TwipPoint point);

}  // namespace e2e
