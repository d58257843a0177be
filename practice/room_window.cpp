#include "practice/room_window.h"

#include <algorithm>

#include "practice/client_controls.h"
#include "practice/win32_text.h"

namespace practice {
namespace {

enum ControlId : int { kTranscriptId = 10, kInputId, kPeopleId, kFirstIconId, kHeadCountId = 20 };
constexpr const wchar_t* kIconCaptions[] = {L"Send", L"Notify", L"Center Stage", L"Prefs"};
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;
constexpr std::size_t kShownLineBytes = 1000;

}  // namespace

void RoomWindow::OnCreate() {
  const HWND room = window();
  transcript_box_ = CreateControl(
      room, kRichTextClass, L"",
      WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kTranscriptId);
  SetWindowLongPtrW(transcript_box_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  rich_text_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      transcript_box_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TranscriptBoxProc)));
  input_box_ = CreateControl(room, kRichTextClass, L"", WS_BORDER | ES_AUTOHSCROLL, kInputId);
  people_ = CreateControl(room, kListboxClass, L"", WS_BORDER | WS_VSCROLL | LBS_SORT, kPeopleId);
  for (int i = 0; i < 4; ++i) {
    icons_[i] = CreateControl(room, kIconClass, kIconCaptions[i], 0, kFirstIconId + i);
  }
  head_count_ = CreateControl(room, kStaticClass, L"0 people here", 0, kHeadCountId);
}

void RoomWindow::OnSize(int width, int height) {
  const int side = 120;
  const int main_width = width - side - 16;
  MoveWindow(transcript_box_, 4, 4, main_width, height - 40, TRUE);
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
  events_.OnChatInput(*this, WindowTextAnsi(input_box_));
  return true;
}

void RoomWindow::OnDestroy() { events_.OnWindowGone(window()); }

LRESULT CALLBACK RoomWindow::TranscriptBoxProc(HWND box, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
  auto* room = reinterpret_cast<RoomWindow*>(GetWindowLongPtrW(box, GWLP_USERDATA));
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(room->WideTranscript().size());
  if (message == WM_GETTEXT) {
    if (wparam == 0) return 0;
    const std::wstring& text = room->WideTranscript();
    const std::size_t copied = std::min<std::size_t>(text.size(), wparam - 1);
    auto* buffer = reinterpret_cast<wchar_t*>(lparam);
    text.copy(buffer, copied);
    buffer[copied] = L'\0';
    return static_cast<LRESULT>(copied);
  }
  return CallWindowProcW(rich_text_proc_, box, message, wparam, lparam);
}

const std::wstring& RoomWindow::WideTranscript() {
  if (wide_transcript_stale_) {
    wide_transcript_ = WideFromAnsi(transcript_.Text());
    wide_transcript_stale_ = false;
  }
  return wide_transcript_;
}

void RoomWindow::AddLine(std::string_view speaker, std::string_view text) {
  transcript_.Add(speaker, text);
  wide_transcript_stale_ = true;
  AddPerson(speaker);
  if (refresh_pending_) return;
  const ULONGLONG since_shown = GetTickCount64() - last_shown_ms_;
  if (since_shown >= kRefreshMs) {
    ShowTranscript();
  } else {
    SetTimer(window(), kRefreshTimer, static_cast<UINT>(kRefreshMs - since_shown), nullptr);
    refresh_pending_ = true;
  }
}

void RoomWindow::OnTimer(UINT_PTR id) {
  if (id != kRefreshTimer) return;
  KillTimer(window(), kRefreshTimer);
  refresh_pending_ = false;
  ShowTranscript();
}

void RoomWindow::ShowTranscript() {
  last_shown_ms_ = GetTickCount64();
  const std::wstring shown = WideFromAnsi(transcript_.ShownText(kShownLineBytes));
  SetWindowTextW(transcript_box_, shown.c_str());
  const LRESULT end = static_cast<LRESULT>(shown.size());
  SendMessageW(transcript_box_, EM_SETSEL, end, end);
  SendMessageW(transcript_box_, EM_SCROLLCARET, 0, 0);
}

void RoomWindow::ClearInput() { SetWindowTextW(input_box_, L""); }

void RoomWindow::AddPerson(std::string_view name) {
  const std::wstring wide = WideFromAnsi(name);
  if (SendMessageW(people_, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(wide.c_str())) != LB_ERR) {
    return;
  }
  SendMessageW(people_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  const LRESULT count = SendMessageW(people_, LB_GETCOUNT, 0, 0);
  SetWindowTextW(head_count_, (std::to_wstring(count) + L" people here").c_str());
}

}  // namespace practice
