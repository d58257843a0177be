#pragma once
// A chat room's transcript box, its first "RICHCNTL": the system's rich-text control, which holds
// the room's lines as the client shows them and answers reads (WM_GETTEXTLENGTH, WM_GETTEXT)
// itself, its paragraphs ending in CR LF. A read first waits as long as the client lets it through
// (ClientEvents::OnTranscriptRead: slow reads, a hang).
//
// A line is appended as a client does it: the selection put at the end, each run's format set on
// it, the run's text replaced in; the speaker and the colon in bold, each run of the line in its
// style (napwell::StyledRuns), or the line as said in plain text (ClientEvents::TranscriptReadsAs).
// When the room drops its oldest line the box removes its first paragraph. Lines that come less
// than 100 ms apart are appended together, so that a flood does not spend the room's time laying
// out text nobody can read that fast; a read takes any lines still waiting first. A line longer
// than 1000 bytes is shown cut (RoomTranscript::Shown): the control lays out one unbroken word of
// tens of thousands of characters for seconds, answering nothing meanwhile.
#include <windows.h>
// After windows.h, which it needs.
#include <richedit.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "base/win32/window_subclass.h"
#include "practice/reads_as.h"
#include "practice/room_transcript.h"
#include "practice/win32/client_events.h"

namespace practice {

struct TranscriptStyle {
  std::string face;
  long points = 0;
  // "bold", "italic", "underline", "strike", "sub", "sup", "link", joined by commas; "-" for none.
  std::string effects;
  std::string colour;  // "RRGGBB", or "auto" for the system's
};

class TranscriptBox {
 public:
  TranscriptBox(const RoomTranscript& lines, ClientEvents& events)
      : lines_(lines), events_(events) {}

  // Creates the box as the room's next child.
  void Create(HWND room, int id);
  HWND window() const { return box_; }
  // The room's transcript has taken lines, or the way they are shown changed.
  void LinesAdded();
  // What the box shows, brought up to date first.
  std::string ShownText();
  // The style of the character at `index` (the control's count, a paragraph end as one), as the
  // control itself reports it.
  TranscriptStyle StyleAt(std::size_t index);

 private:
  static LRESULT CALLBACK Proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR owner);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // The control's own answer, past Handle: the room's own look at the box waits for no fault.
  LRESULT SendToControl(UINT message, WPARAM wparam, LPARAM lparam);
  void ShowWaitingLines();
  void ShowNow();
  void ShowAgainFromTheStart(const ReadsAs& reads_as);
  // Appends the line and returns its length in the control's characters, its paragraph end
  // counted as one.
  std::size_t Append(const ShownLine& line);
  void AppendRun(const std::wstring& text, const CHARFORMAT2W& format);
  void Remove(std::size_t from, std::size_t to);

  napwell::WindowSubclass subclass_;
  bool to_control_ = false;  // the next message the box gets is SendToControl's

  const RoomTranscript& lines_;
  ClientEvents& events_;
  HWND box_ = nullptr;
  ReadsAs shown_as_;
  bool refresh_pending_ = false;
  ULONGLONG last_shown_ms_ = 0;
  std::uint64_t shown_end_ = 0;            // the number of the line after the last one shown
  std::deque<std::size_t> shown_lengths_;  // of each line shown, in characters
  std::size_t shown_size_ = 0;             // in characters
};

}  // namespace practice
