/*
 * Finds napwell's windows in a window list and maps twips of their client areas to screen pixels.
 * The frame's thickness, worked out from the outer width, links the two: it gives the client
 * height that identifies a window and the offset of its client area.
 */
#include "tests/e2e/napwell_windows.h"

#include <cmath>

namespace e2e {
namespace {

int FrameThickness(const TopLevelWindow& window, int dpi) {
  // Main's width serves for all four windows, as they share it: 1815 twips are 121 pixels at 96
  // dpi, so an outer width of 127 means a frame of 3.
  return (window.width - TwipsToPixels(ClientSizeTwips(NapwellWindow::Main).x, dpi)) / 2;
}

}  // namespace

int TwipsToPixels(double twips, int dpi) {
  // Halves round away from zero: 907.5 twips at 96 dpi are 60.5 pixels, giving 61.
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

TwipPoint ClientSizeTwips(NapwellWindow which) {
  switch (which) {
    case NapwellWindow::Main:
      return {1815, 1620};
    case NapwellWindow::Linker:
      return {1815, 1335};
    case NapwellWindow::Commands:
      return {1815, 1020};
    case NapwellWindow::Away:
      return {1815, 2700};
  }
  return {};
}

std::optional<TopLevelWindow> FindNapwellWindow(const std::vector<TopLevelWindow>& windows,
                                                NapwellWindow which, int dpi) {
  for (const TopLevelWindow& window : windows) {
    if (window.class_name != "napwell" || window.minimized) continue;
    const int client_height = window.height - 2 * FrameThickness(window, dpi);
    // At 96 dpi the heights are 108, 89, 68 and 180 pixels, in the enum's order.
    if (client_height == TwipsToPixels(ClientSizeTwips(which).y, dpi)) return window;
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

ScreenPoint ToScreen(const TopLevelWindow& window, TwipPoint point, int dpi) {
  const int frame = FrameThickness(window, dpi);
  return {window.left + frame + TwipsToPixels(point.x, dpi),
          window.top + frame + TwipsToPixels(point.y, dpi)};
}

}  // namespace e2e
