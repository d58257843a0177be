#pragma once
// Bringing a dropped window back onto its monitor and snapping it to near monitor edges.
namespace napwell {

// A rectangle of the virtual screen in twips. Monitors left of or above the primary one lie at
// negative coordinates.
struct ScreenArea {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// A window's outer rectangle and the monitor it is on, in twips, read afresh at every call.
class WindowGeometry {
 public:
  virtual ~WindowGeometry() = default;
  virtual double Left() = 0;
  virtual double Top() = 0;
  virtual double Width() = 0;
  virtual double Height() = 0;
  // The whole rectangle (not the work area) of the monitor that holds most of the window, or of
  // the nearest one when the window is on none.
  virtual ScreenArea Screen() = 0;
  virtual void SetLeft(double twips) = 0;
  virtual void SetTop(double twips) = 0;
  // Handles every pending user-interface event; a handler may move, minimize or hide the window.
  virtual void HandlePendingEvents() = 0;
  // False while the window is minimized or hidden.
  virtual bool IsShownNormally() = 0;
};

// Slides the window in 10-twip steps, handling pending events before every step: back onto its
// monitor from the left, top, bottom and right, then to each edge of the monitor it lies within
// 400 twips of. With one monitor, that monitor is the screen. A window that a
// handler minimized or hid between two steps is left where it is, and the slide ends.
void SettleOnScreen(WindowGeometry& window);

}  // namespace napwell
