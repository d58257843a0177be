#pragma once
// Where a container's mouse events go: a press of any button captures the mouse for what was
// pressed, so that the release goes there wherever the pointer has gone; a click is a press and a
// release of the primary button on the same label, as the toolkit's Click event is.
#include <cstddef>
#include <optional>

namespace napwell {

// Left is the primary button: the one whose messages are WM_LBUTTON*, whichever physical button
// the system's button swap makes it.
enum class MouseButton { Left, Right, Middle };

// A label by its index, or none for the container's own surface.
using MouseTarget = std::optional<std::size_t>;

struct MouseRelease {
  MouseTarget target;  // what was pressed
  bool click = false;  // the primary button, released over the same target
};

class PressTracker {
 public:
  // Begins a press; false (and nothing changes) while another press is held.
  bool Press(MouseButton button, MouseTarget target);
  // Ends the press held with this button; none when no press of this button is held.
  std::optional<MouseRelease> Release(MouseButton button, MouseTarget under_pointer);
  // Ends a press without a release (the capture went elsewhere: a drag, another program, the
  // system cutting the press); what was pressed, or none when no press was held.
  std::optional<MouseTarget> Abandon();
  // Moves go to the pressed target while a press is held, otherwise to what is under the pointer.
  MouseTarget MoveTarget(MouseTarget under_pointer) const;
  bool Held() const { return held_; }

 private:
  bool held_ = false;
  MouseButton button_ = MouseButton::Left;
  MouseTarget target_;
};

}  // namespace napwell
