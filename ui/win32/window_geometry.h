/*
 * Adapts a live window to the WindowGeometry interface, keeping only the handle and the loop: no
 * position is cached, so values stay right after HandlePendingEvents has let the window move.
 */
#pragma once
// A window's outer rectangle and its monitor in twips, for SettleOnScreen.
#include <windows.h>

#include "base/event_loop.h"
#include "ui/settle_on_screen.h"

namespace napwell {

class Win32WindowGeometry final : public WindowGeometry {
 public:
  Win32WindowGeometry(HWND window, EventLoop& loop) : window_(window), loop_(loop) {}
  double Left() override;
  double Top() override;
  double Width() override;
  double Height() override;
  ScreenArea Screen() override;
  void SetLeft(double twips) override;
  void SetTop(double twips) override;
  void HandlePendingEvents() override { loop_.HandlePendingEvents(); }
  bool IsShownNormally() override;

 private:
  RECT Outer() const;
  void MoveTo(int left, int top);

  HWND window_;
  // Held by reference: the loop must outlive this object.
  EventLoop& loop_;
};

}  // namespace napwell
