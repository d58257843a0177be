#pragma once
// Ways to make the practice room misbehave as a real client can, set with "fault" commands:
//   fault none                      behave again
//   fault im-window never           "aol://9293:NAME" opens no instant message window
//   fault im-window slow MS         it makes the window's children one at a time, MS apart
//   fault im-window behind          it opens behind the other MDI children, as a client that
//                                   does not bring it forward
//   fault im-window normal
//   fault im-box never              "$IM_OFF" and "$IM_ON" switch, but no "America Online" box
//                                   opens, and the instant message window stays open
//   fault im-box normal
//   fault quit-after-lines N        the client ends at once after N more lines from chat input
//   fault close-room-after-lines N  the room closes after N more lines from its chat input
//   fault enter-late MS             Enter in a chat input box is handled MS ms late: the window
//                                   thread answers nothing meanwhile (so the Enter's sender waits
//                                   or gives up), then the line the box held is typed all the same
//   fault enter-late normal
#include <optional>
#include <string>
#include <vector>

namespace practice {

struct Faults {
  bool im_window_never = false;
  unsigned im_child_delay_ms = 0;
  bool im_window_behind = false;
  bool im_box_never = false;
  int quit_after_lines = 0;        // 0: never
  int close_room_after_lines = 0;  // 0: never
  unsigned enter_late_ms = 0;
};

// Applies the fault command's arguments; the error text when they make no sense.
std::optional<std::string> ApplyFault(Faults& faults, const std::vector<std::string>& args);

// Counts one line from chat input against a countdown; true when the countdown reaches zero.
bool CountDown(int& lines_left);

}  // namespace practice
