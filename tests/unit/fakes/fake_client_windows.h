#pragma once
// The chat client's windows laid out on a FakeWindowTree as the client model has them: the frame
// with its MDI area and keyword box, chat rooms that say what is typed into them, the welcome
// window and the instant-message window.
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {

struct FakeRoom {
  WindowHandle window = 0;
  WindowHandle transcript = 0;
  WindowHandle input_box = 0;
};

struct FakeInstantMessageWindow {
  WindowHandle window = 0;
  WindowHandle text_box = 0;
  std::vector<WindowHandle> icons;
};

class FakeClientWindows {
 public:
  // Adds the frame, its MDI area and the toolbar chain that holds the keyword box.
  explicit FakeClientWindows(FakeWindowTree& tree);
  FakeClientWindows(const FakeClientWindows&) = delete;
  FakeClientWindows& operator=(const FakeClientWindows&) = delete;

  // A chat room as the last MDI child. Enter on its input box says the box's text as
  // `signed_on_name` (CR and LF removed, nothing for an empty box) and empties the box; the
  // transcript keeps the newest `kept_lines` lines.
  FakeRoom AddRoom(const std::string& signed_on_name, std::size_t kept_lines = 250);
  // From now on a line typed into the room's input box waits for the host's echo: it joins the
  // transcript only when released, in the order typed.
  void HoldEchoes(const FakeRoom& room);
  // Shows the next `count` held lines (all of them by default).
  void ReleaseEchoes(const FakeRoom& room, std::size_t count = static_cast<std::size_t>(-1));
  // Drops the next held line: the host never echoes it.
  void LoseEcho(const FakeRoom& room);
  std::size_t HeldEchoes(const FakeRoom& room) const;
  // Appends "speaker:\ttext\r\n" to the room's transcript, dropping lines at the top past its
  // limit.
  void Say(const FakeRoom& room, const std::string& speaker, const std::string& text);
  // The lines of the room's transcript, without their CR LF.
  std::vector<std::string> TranscriptLines(const FakeRoom& room) const;

  WindowHandle AddWelcome(const std::string& screen_name);
  // An "AOL Child" in the MDI area with the given caption and no children.
  WindowHandle AddMdiChild(const std::string& caption);
  // "Send Instant Message" to the recipient: its recipient field ("To: NAME"), its message text
  // box and `icon_count` "_AOL_Icon" children.
  FakeInstantMessageWindow AddInstantMessageWindow(const std::string& recipient,
                                                   int icon_count = 9);
  // A top-level "#32770" "America Online" box with one "Button"; pressing it (WM_KEYUP VK_SPACE)
  // closes the box. Returns the box; its button is its only child.
  WindowHandle AddMessageBox();

  WindowHandle frame() const { return frame_; }
  WindowHandle mdi_area() const { return mdi_area_; }
  WindowHandle keyword_box() const { return keyword_box_; }

 private:
  FakeWindowTree& tree_;
  WindowHandle frame_ = 0;
  WindowHandle mdi_area_ = 0;
  WindowHandle keyword_box_ = 0;
  struct TypedLine {
    std::string speaker;
    std::string text;
  };
  // Lines each transcript keeps, by transcript handle.
  std::map<WindowHandle, std::size_t> kept_lines_;
  // Typed lines waiting for their echo, by room window; only for rooms that hold echoes.
  std::map<WindowHandle, std::deque<TypedLine>> held_;
};

}  // namespace napwell::testing
