#pragma once
// A chat room window. Its direct children, in child order: the transcript (first "RICHCNTL"),
// the chat input box (second "RICHCNTL"), the people list ("_AOL_Listbox"), four "_AOL_Icon"
// buttons (the first says the input box's text) and an "_AOL_Static" with the head count.
// The transcript answers WM_GETTEXTLENGTH and WM_GETTEXT from the room's lines at once, while what
// it shows is laid out anew at most every 100 ms, so that a flood does not spend the room's time
// laying out text nobody can read that fast.
#include <string>
#include <string_view>

#include "practice/client_events.h"
#include "practice/mdi_child.h"
#include "practice/room_transcript.h"

namespace practice {

class RoomWindow final : public MdiChild {
 public:
  RoomWindow(ClientEvents& events, std::string name) : events_(events), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::string& TranscriptText() const { return transcript_.Text(); }
  // Adds a line (parts without line breaks) to the transcript and the speaker to the people list.
  void AddLine(std::string_view speaker, std::string_view text);
  void ClearInput();

 protected:
  void OnCreate() override;
  void OnSize(int width, int height) override;
  bool OnCommand(int id, WORD code) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  static LRESULT CALLBACK TranscriptBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
  const std::wstring& WideTranscript();
  void ShowTranscript();
  void AddPerson(std::string_view name);

  static inline WNDPROC rich_text_proc_ = nullptr;

  ClientEvents& events_;
  std::string name_;
  RoomTranscript transcript_;
  std::wstring wide_transcript_;
  bool wide_transcript_stale_ = false;
  bool refresh_pending_ = false;
  ULONGLONG last_shown_ms_ = 0;
  HWND transcript_box_ = nullptr;
  HWND input_box_ = nullptr;
  HWND people_ = nullptr;
  HWND icons_[4] = {};
  HWND head_count_ = nullptr;
};

}  // namespace practice
