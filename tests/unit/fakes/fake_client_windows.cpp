#include "tests/unit/fakes/fake_client_windows.h"

#include <algorithm>

namespace napwell::testing {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A line counts once its CR LF is there: "a\r\nb" gives just "a", and an empty transcript gives no
// lines. Say ends each line with CR LF, so its lines all come back.
std::vector<std::string> SplitLines(const std::string& transcript) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end = transcript.find(kLineEnd); end != std::string::npos;
       end = transcript.find(kLineEnd, begin)) {
    lines.push_back(transcript.substr(begin, end - begin));
    begin = end + kLineEnd.size();
  }
  return lines;
}

}  // namespace

FakeClientWindows::FakeClientWindows(FakeWindowTree& tree) : tree_(tree) {
  frame_ = tree_.Add(0, "AOL Frame25", "America Online");
  const WindowHandle toolbar = tree_.Add(frame_, "AOL Toolbar");
  const WindowHandle inner_toolbar = tree_.Add(toolbar, "_AOL_Toolbar");
  const WindowHandle combobox = tree_.Add(inner_toolbar, "_AOL_Combobox");
  keyword_box_ = tree_.Add(combobox, "Edit");
  mdi_area_ = tree_.Add(frame_, "MDIClient");
}

FakeRoom FakeClientWindows::AddRoom(const std::string& signed_on_name, std::size_t kept_lines) {
  FakeRoom room;
  room.window = tree_.Add(mdi_area_, "AOL Child", "Town Square - Lobby 1");
  room.transcript = tree_.Add(room.window, "RICHCNTL");
  // The same class as the transcript, so creation order alone tells them apart: the first RICHCNTL
  // is the transcript, the second the input box.
  room.input_box = tree_.Add(room.window, "RICHCNTL");
  tree_.Add(room.window, "_AOL_Listbox");
  for (int i = 0; i < 4; ++i) tree_.Add(room.window, "_AOL_Icon");
  tree_.Add(room.window, "_AOL_Static");
  kept_lines_[room.transcript] = kept_lines;
  // The reaction stays on the tree and holds `this`, so this object must outlive any message sent
  // to the box.
  tree_.React(room.input_box, wm::kChar,
              [this, room, signed_on_name](const WindowMessage& message) {
                if (message.wparam != 13) return;
                std::string text = tree_.Text(room.input_box);
                std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
                tree_.SetText(room.input_box, "");
                if (text.empty()) return;
                // Having a queue is what makes a room hold its lines, not whether the queue has
                // any: after a full release, later lines still wait.
                if (const auto held = held_.find(room.window); held != held_.end()) {
                  held->second.push_back({signed_on_name, text});
                } else {
                  Say(room, signed_on_name, text);
                }
              });
  return room;
}

// Indexing the map creates the empty queue. A second call keeps the lines already held.
void FakeClientWindows::HoldEchoes(const FakeRoom& room) { held_[room.window]; }

void FakeClientWindows::ReleaseEchoes(const FakeRoom& room, std::size_t count) {
  // Throws std::out_of_range for a room that HoldEchoes was never called on; LoseEcho and
  // HeldEchoes do the same.
  std::deque<TypedLine>& held = held_.at(room.window);
  for (; count > 0 && !held.empty(); --count) {
    const TypedLine line = held.front();
    held.pop_front();
    Say(room, line.speaker, line.text);
  }
}

void FakeClientWindows::LoseEcho(const FakeRoom& room) {
  std::deque<TypedLine>& held = held_.at(room.window);
  if (!held.empty()) held.pop_front();
}

std::size_t FakeClientWindows::HeldEchoes(const FakeRoom& room) const {
  return held_.at(room.window).size();
}

void FakeClientWindows::Say(const FakeRoom& room, const std::string& speaker,
                            const std::string& text) {
  std::vector<std::string> lines = TranscriptLines(room);
  lines.push_back(speaker + ":\t" + text);
  const std::size_t kept = kept_lines_.at(room.transcript);
  // With 250 kept and 251 lines, this erases just the first, the oldest.
  if (lines.size() > kept) lines.erase(lines.begin(), lines.end() - static_cast<long>(kept));
  std::string transcript;
  for (const std::string& line : lines) transcript += line + std::string(kLineEnd);
  // Sets the text directly, so the tree records no message and runs no reaction for it.
  tree_.SetText(room.transcript, transcript);
}

std::vector<std::string> FakeClientWindows::TranscriptLines(const FakeRoom& room) const {
  return SplitLines(tree_.Text(room.transcript));
}

WindowHandle FakeClientWindows::AddWelcome(const std::string& screen_name) {
  return AddMdiChild("Welcome, " + screen_name + "!");
}

WindowHandle FakeClientWindows::AddMdiChild(const std::string& caption) {
  return tree_.Add(mdi_area_, "AOL Child", caption);
}

FakeInstantMessageWindow FakeClientWindows::AddInstantMessageWindow(const std::string& recipient,
                                                                    int icon_count) {
  FakeInstantMessageWindow im;
  im.window = tree_.Add(mdi_area_, "AOL Child", "Send Instant Message");
  tree_.Add(im.window, "Static", "To: " + recipient);
  im.text_box = tree_.Add(im.window, "RICHCNTL");
  for (int i = 0; i < icon_count; ++i) im.icons.push_back(tree_.Add(im.window, "_AOL_Icon"));
  return im;
}

WindowHandle FakeClientWindows::AddMessageBox() {
  const WindowHandle box = tree_.Add(0, "#32770", "America Online");
  const WindowHandle button = tree_.Add(box, "Button", "OK");
  tree_.React(button, wm::kKeyUp, [this, box](const WindowMessage& message) {
    // Removing the box takes the button with it while the button's own message is still being
    // handled.
    if (message.wparam == wm::kVkSpace) tree_.Remove(box);
  });
  return box;
}

}  // namespace napwell::testing
