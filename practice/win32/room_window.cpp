/*
 * Builds and runs one chat room window: its controls, their layout, its transcript and its people
 * list. Lines to show enter through AddLine. Lines to send enter through the input box, by a
 * person or by TypeLine, and OnCommand passes them to the shared events object, which decides what
 * becomes of them and clears the box.
 */
#include "practice/win32/room_window.h"

#include "base/win32/text_conversion.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/win32_text.h"

namespace practice {
namespace {

// The four icons take 13 to 16 by counting up from kFirstIconId, so that range must stay free.
enum ControlId : int { kTranscriptId = 10, kInputId, kPeopleId, kFirstIconId, kHeadCountId = 20 };
constexpr const wchar_t* kIconCaptions[] = {L"Send", L"Notify", L"Center Stage", L"Prefs"};

}  // namespace

// The creation order matters, because it yields the child order by which the controls are found.
void RoomWindow::OnCreate() {
  const HWND room = window();
  transcript_box_.Create(room, kTranscriptId);
  input_box_ = CreateControl(room, kRichTextClass, L"", WS_BORDER | ES_AUTOHSCROLL, kInputId);
  people_ = CreateControl(room, kListboxClass, L"", WS_BORDER | WS_VSCROLL | LBS_SORT, kPeopleId);
  for (int i = 0; i < 4; ++i) {
    icons_[i] = CreateControl(room, kIconClass, kIconCaptions[i], 0, kFirstIconId + i);
  }
  head_count_ = CreateControl(room, kStaticClass, L"0 people here", 0, kHeadCountId);
}

void RoomWindow::OnSize(int width, int height) {
  const int side = 120;
  // At a width of 460, main_width is 324 and the side column starts at 336. The input box then
  // ends at 264 and the Send icon spans 268 to 328, level with the transcript's right edge.
  const int main_width = width - side - 16;
  MoveWindow(transcript_box_.window(), 4, 4, main_width, height - 40, TRUE);
  MoveWindow(input_box_, 4, height - 30, main_width - 64, 24, TRUE);
  MoveWindow(icons_[0], main_width - 56, height - 30, 60, 24, TRUE);
  const int side_left = width - side - 4;
  MoveWindow(head_count_, side_left, 4, side, 18, TRUE);
  MoveWindow(people_, side_left, 24, side, height - 24 - 3 * 26, TRUE);
  for (int i = 1; i < 4; ++i) {
    MoveWindow(icons_[i], side_left, height - (4 - i) * 26, side, 24, TRUE);
  }
}

bool RoomWindow::OnCommand(int id, WORD code) {
  const bool enter = id == kInputId && code == kEnterPressed;
  const bool send_icon = id == kFirstIconId && code == kIconPressed;
  if (!enter && !send_icon) return false;
  // Read before OnChatEnter, which may sleep. The Send icon skips that call, so its lines are not
  // delayed.
  const std::string text = WindowTextAnsi(input_box_);
  if (enter) events_.OnChatEnter(*this);
  events_.OnChatInput(*this, text);
  return true;
}

void RoomWindow::OnDestroy() { events_.OnWindowGone(window()); }

void RoomWindow::AddLine(std::string_view speaker, std::string_view text) {
  // The box displays this transcript, so the line must be in it before LinesAdded.
  transcript_.Add(speaker, text);
  transcript_box_.LinesAdded();
  AddPerson(speaker);
}

void RoomWindow::TypeLine(const std::string& text) {
  // Replaces whatever the box held, then sends the Enter synchronously so that it meets this text.
  SetWindowTextW(input_box_, napwell::AnsiToWide(text).c_str());
  SendMessageW(input_box_, WM_CHAR, L'\r', 0);
}

void RoomWindow::ClearInput() { SetWindowTextW(input_box_, L""); }

void RoomWindow::AddPerson(std::string_view name) {
  const std::wstring wide = napwell::AnsiToWide(name);
  // Starting at -1 searches the whole list, and the match ignores case. A known speaker changes
  // neither the list nor the head count.
  if (SendMessageW(people_, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(wide.c_str())) != LB_ERR) {
    return;
  }
  SendMessageW(people_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  const LRESULT count = SendMessageW(people_, LB_GETCOUNT, 0, 0);
  SetWindowTextW(head_count_, (std::to_wstring(count) + L" people here").c_str());
}

}  // namespace practice
