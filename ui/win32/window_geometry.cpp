/*
 * Readings turn the system's pixel rectangle into twips; writes turn twips back into pixels and go
 * through MoveTo. The rectangle is fetched anew on each call, so moves made in between are seen.
 */
#include "ui/win32/window_geometry.h"

#include "ui/twips.h"
#include "ui/win32/twips_to_pixels.h"

namespace napwell {
namespace {
double Twips(int pixels) { return PixelsToTwips(pixels, SystemDpi()); }
}  // namespace

RECT Win32WindowGeometry::Outer() const {
  // Zeroed so that a failed GetWindowRect reads as an empty rectangle at 0, 0.
  RECT outer{};
  GetWindowRect(window_, &outer);
  return outer;
}

double Win32WindowGeometry::Left() { return Twips(Outer().left); }
double Win32WindowGeometry::Top() { return Twips(Outer().top); }
double Win32WindowGeometry::Width() {
  const RECT outer = Outer();
  return Twips(outer.right - outer.left);
}
double Win32WindowGeometry::Height() {
  const RECT outer = Outer();
  return Twips(outer.bottom - outer.top);
}
ScreenArea Win32WindowGeometry::Screen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return {0, 0, Twips(GetSystemMetrics(SM_CXSCREEN)), Twips(GetSystemMetrics(SM_CYSCREEN))};
  }
  // The full monitor, taskbar included; left and top are negative left of or above the primary
  // monitor.
  const RECT& area = monitor.rcMonitor;
  return {Twips(area.left), Twips(area.top), Twips(area.right), Twips(area.bottom)};
}

void Win32WindowGeometry::SetLeft(double twips) {
  const RECT outer = Outer();
  // SetWindowPos takes both coordinates, so the current top is passed back unchanged.
  MoveTo(PixelForWrite(outer.left, twips, SystemDpi()), outer.top);
}

void Win32WindowGeometry::SetTop(double twips) {
  const RECT outer = Outer();
  MoveTo(outer.left, PixelForWrite(outer.top, twips, SystemDpi()));
}

void Win32WindowGeometry::MoveTo(int left, int top) {
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32WindowGeometry::IsShownNormally() {
  // A minimized window still counts as visible to IsWindowVisible, hence the second test.
  return IsWindowVisible(window_) && !IsIconic(window_);
}

}  // namespace napwell
