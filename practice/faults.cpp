/*
 * Turns the words of one fault command into changes to a Faults that the caller keeps, and counts
 * down the faults that wait for a number of lines. Commands add up: a branch writes only its own
 * fields, so earlier faults last until another command resets them. A refused command changes
 * nothing.
 */
#include "practice/faults.h"

#include "practice/number_argument.h"

namespace practice {

std::optional<std::string> ApplyFault(Faults& faults, const std::vector<std::string>& args) {
  const std::string& name = args.at(0);
  const std::string value = args.size() > 1 ? args[1] : "";
  const std::string extra = args.size() > 2 ? args[2] : "";
  if (name == "none" && args.size() == 1) {
    faults = Faults{};
  } else if (name == "im-window" && value == "never" && args.size() == 2) {
    faults.im_window_never = true;
  } else if (name == "im-window" && value == "normal" && args.size() == 2) {
    faults.im_window_never = false;
    faults.im_child_delay_ms = 0;
    faults.im_window_behind = false;
  } else if (name == "im-window" && value == "behind" && args.size() == 2) {
    faults.im_window_behind = true;
  } else if (name == "im-window" && value == "slow" && PositiveNumber(extra)) {
    // A slow window has to open at all, so this lifts never; behind keeps its value and can hold
    // together with the delay.
    faults.im_window_never = false;
    faults.im_child_delay_ms = static_cast<unsigned>(*PositiveNumber(extra));
  } else if (name == "im-box" && (value == "never" || value == "normal") && args.size() == 2) {
    faults.im_box_never = value == "never";
  } else if (name == "quit-after-lines" && PositiveNumber(value) && args.size() == 2) {
    faults.quit_after_lines = *PositiveNumber(value);
  } else if (name == "close-room-after-lines" && PositiveNumber(value) && args.size() == 2) {
    faults.close_room_after_lines = *PositiveNumber(value);
  } else if (name == "enter-late" && value == "normal" && args.size() == 2) {
    faults.enter_late_ms = 0;
  } else if (name == "enter-late" && PositiveNumber(value) && args.size() == 2) {
    faults.enter_late_ms = static_cast<unsigned>(*PositiveNumber(value));
  } else {
    return "unknown fault";
  }
  return std::nullopt;
}

// Zero means off, and the first test keeps the count from going negative. From 2, the calls give
// false, true, then false for good.
bool CountDown(int& lines_left) { return lines_left > 0 && --lines_left == 0; }

}  // namespace practice
