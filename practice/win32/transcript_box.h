#pragma once
// A chat room's transcript box, its first "RICHCNTL". WM_GETTEXTLENGTH and WM_GETTEXT are answered
// from the room's lines, whole, as the client's automation reads them, once the client lets the
// read through (ClientEvents::OnTranscriptRead): as said or rendered, as the client answers reads
// (ClientEvents::TranscriptReadsAs). What the box shows follows the lines at most every 100 ms, so
// that a flood does not spend the room's time laying out text nobody can read that fast, and only
// by what changed: new lines are appended at the end and dropped ones cut from the start, each line
// as RoomTranscript::ShownLine shows it, rendered. The box is a plain multi-line edit control,
// which cannot colour or set the face of a run of text: it shows the rendered text alone. Setting
// the whole text again would lay out a full transcript anew for every line, a tenth of a second or
// more under Wine.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "base/win32/window_object.h"
#include "practice/reads_as.h"
#include "practice/room_transcript.h"
#include "practice/win32/client_events.h"

namespace practice {

class TranscriptBox {
 public:
  TranscriptBox(const RoomTranscript& lines, ClientEvents& events)
      : lines_(lines), events_(events) {}

  // Creates the box as the room's next child.
  void Create(HWND room, int id);
  HWND window() const { return box_; }
  // The room's transcript has taken lines.
  void LinesAdded();
  // What the box shows, brought up to date first.
  std::string ShownText();

 private:
  static LRESULT CALLBACK Proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // The text a read gets, converted once for all the reads until the lines or the setting change.
  const std::wstring& AnswerText();
  void ShowNow();
  void ReplaceShown(std::size_t from, std::size_t to, const std::wstring& text);

  napwell::SubclassedWindow subclass_;

  const RoomTranscript& lines_;
  ClientEvents& events_;
  HWND box_ = nullptr;
  std::wstring answer_text_;
  ReadsAs answer_as_;
  bool answer_stale_ = false;
  bool refresh_pending_ = false;
  ULONGLONG last_shown_ms_ = 0;
  std::uint64_t shown_end_ = 0;            // the number of the line after the last one shown
  std::deque<std::size_t> shown_lengths_;  // of each line shown, in characters
  std::size_t shown_size_ = 0;             // in characters
};

}  // namespace practice
