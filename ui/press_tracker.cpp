/*
 * Keeps one press at a time: Press records button and target, and Release or Abandon ends it.
 */
#include "ui/press_tracker.h"

namespace napwell {

bool PressTracker::Press(MouseButton button, MouseTarget target) {
  if (held_) return false;
  held_ = true;
  button_ = button;
  target_ = target;
  return true;
}

// Another button's release leaves the press held. Two empty targets compare equal, so a left press
// and release on the surface counts as a click.
std::optional<MouseRelease> PressTracker::Release(MouseButton button, MouseTarget under_pointer) {
  if (!held_ || button != button_) return std::nullopt;
  held_ = false;
  return MouseRelease{target_, button == MouseButton::Left && under_pointer == target_};
}

std::optional<MouseTarget> PressTracker::Abandon() {
  if (!held_) return std::nullopt;
  held_ = false;
  return target_;
}

MouseTarget PressTracker::MoveTarget(MouseTarget under_pointer) const {
  return held_ ? target_ : under_pointer;
}

}  // namespace napwell
