#pragma once
// Bringing a dropped window back onto the screen and snapping it to near screen edges.
namespace napwell {

// A window's outer rectangle and the whole screen, in twips, read afresh at every call.
class WindowGeometry {
 public:
  virtual ~WindowGeometry() = default;
  virtual double Left() = 0;
  virtual double Top() = 0;
  virtual double Width() = 0;
  virtual double Height() = 0;
  virtual double ScreenWidth() = 0;
  virtual double ScreenHeight() = 0;
  virtual void SetLeft(double twips) = 0;
  virtual void SetTop(double twips) = 0;
  // Handles every pending user-interface event; a handler may move, minimize or hide the window.
  virtual void HandlePendingEvents() = 0;
  // False while the window is minimized or hidden.
  virtual bool IsShownNormally() = 0;
};

// Slides the window in 10-twip steps, handling pending events before every step: back from the
// left, top, bottom and right, then to each edge it lies within 400 twips of. A window that a
// handler minimized or hid between two steps is left where it is, and the slide ends.
void SettleOnScreen(WindowGeometry& window);

}  // namespace napwell
