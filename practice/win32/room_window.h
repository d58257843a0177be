#pragma once
// A chat room window. Its direct children, in child order: the transcript (first "RICHCNTL", see
// transcript_box.h), the chat input box (second "RICHCNTL"), the people list ("_AOL_Listbox"),
// four "_AOL_Icon" buttons (the first says the input box's text) and an "_AOL_Static" with the
// head count.
#include <string>
#include <string_view>

#include "base/win32/text_conversion.h"
#include "practice/room_transcript.h"
#include "practice/win32/client_events.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/transcript_box.h"

namespace practice {

class RoomWindow final : public MdiChild {
 public:
  RoomWindow(ClientEvents& events, std::string name)
      : events_(events),
        name_(std::move(name)),
        transcript_(napwell::AnsiToUtf8),
        transcript_box_(transcript_, events) {}

  const std::string& name() const { return name_; }
  const std::string& TranscriptText() const { return transcript_.Text(); }
  // What the transcript box shows, brought up to date first.
  std::string ShownTranscript() { return transcript_box_.ShownText(); }
  // The style of a character of the transcript box (TranscriptBox::StyleAt).
  TranscriptStyle TranscriptStyleAt(std::size_t index) { return transcript_box_.StyleAt(index); }
  // The way the transcript shows its lines changed.
  void ShowTranscriptAgain() { transcript_box_.LinesAdded(); }
  // Adds a line (parts without line breaks) to the transcript and the speaker to the people list.
  void AddLine(std::string_view speaker, std::string_view text);
  // Types the text into the chat input box and presses Enter, as a person does.
  void TypeLine(const std::string& text);
  void ClearInput();

 protected:
  void OnCreate() override;
  void OnSize(int width, int height) override;
  bool OnCommand(int id, WORD code) override;
  void OnDestroy() override;

 private:
  void AddPerson(std::string_view name);

  ClientEvents& events_;
  std::string name_;
  RoomTranscript transcript_;
  TranscriptBox transcript_box_;
  HWND input_box_ = nullptr;
  HWND people_ = nullptr;
  HWND icons_[4] = {};
  HWND head_count_ = nullptr;
};

}  // namespace practice
