#include "tests/e2e/napwell_windows.h"

#include <cmath>

namespace e2e {
namespace {

constexpr double kClientWidthTwips = 1815;

int Pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

double ClientHeightTwips(NapwellWindow which) {
  switch (which) {
    case NapwellWindow::Main:
      return 1620;
    case NapwellWindow::Linker:
      return 1335;
    case NapwellWindow::Commands:
      return 1020;
  }
  return 0;
}

int FrameThickness(const TopLevelWindow& window) {
  return (window.width - Pixels(kClientWidthTwips)) / 2;
}

}  // namespace

std::optional<TopLevelWindow> FindNapwellWindow(const std::vector<TopLevelWindow>& windows,
                                                NapwellWindow which) {
  for (const TopLevelWindow& window : windows) {
    if (window.class_name != "napwell" || window.minimized) continue;
    const int client_height = window.height - 2 * FrameThickness(window);
    if (client_height == Pixels(ClientHeightTwips(which))) return window;
  }
  return std::nullopt;
}

std::optional<TopLevelWindow> FindWindowByHandle(const std::vector<TopLevelWindow>& windows,
                                                 std::uint32_t handle) {
  for (const TopLevelWindow& window : windows) {
    if (window.handle == handle) return window;
  }
  return std::nullopt;
}

ScreenPoint ToScreen(const TopLevelWindow& window, TwipPoint point) {
  const int frame = FrameThickness(window);
  return {window.left + frame + Pixels(point.x), window.top + frame + Pixels(point.y)};
}

}  // namespace e2e
