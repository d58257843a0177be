#include "practice/win32/im_window.h"

#include "base/win32/text_conversion.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/win32_text.h"

namespace practice {
namespace {

enum ControlId : int { kToId = 10, kMessageId, kFirstIconId };
constexpr UINT_PTR kNextChildTimer = 1;
constexpr const wchar_t* kIconCaptions[ImWindow::kIconCount] = {
    L"B",    L"I",    L"U",    L"Colour", L"Font",   L"Smile",
    L"Link", L"Info", L"Send", L"Block",  L"Notify", L"Cancel"};

}  // namespace

void ImWindow::OnCreate() {
  if (child_delay_ms_ == 0) {
    while (children_made_ < kChildCount) CreateNextChild();
  } else {
    SetTimer(window(), kNextChildTimer, child_delay_ms_, nullptr);
  }
}

void ImWindow::OnTimer(UINT_PTR id) {
  if (id != kNextChildTimer) return;
  CreateNextChild();
  Layout();
  if (children_made_ == kChildCount) KillTimer(window(), kNextChildTimer);
}

void ImWindow::CreateNextChild() {
  const int n = children_made_++;
  if (n == 0) {
    children_[n] = CreateControl(
        window(), L"Static", (L"To: " + napwell::AnsiToWide(recipient_)).c_str(), SS_LEFT, kToId);
  } else if (n == 1) {
    children_[n] = CreateControl(window(), kRichTextClass, L"",
                                 WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, kMessageId);
  } else {
    const int icon = n - 2;
    children_[n] = CreateControl(window(), kIconClass, kIconCaptions[icon], 0, kFirstIconId + icon);
  }
}

void ImWindow::SetDraft(const std::string& text) {
  SetWindowTextW(children_[1], napwell::AnsiToWide(text).c_str());
}

std::string ImWindow::Draft() const { return WindowTextAnsi(children_[1]); }

void ImWindow::OnSize(int, int) { Layout(); }

void ImWindow::Layout() {
  RECT area;
  GetClientRect(window(), &area);
  const int width = area.right;
  const int height = area.bottom;
  const int icon_width = (width - 8) / 6;
  MoveWindow(children_[0], 4, 4, width - 8, 18, TRUE);
  MoveWindow(children_[1], 4, 24, width - 8, height - 24 - 56, TRUE);
  for (int icon = 0; icon < kIconCount; ++icon) {
    MoveWindow(children_[2 + icon], 4 + (icon % 6) * icon_width, height - 54 + (icon / 6) * 26,
               icon_width - 2, 24, TRUE);
  }
}

bool ImWindow::OnCommand(int id, WORD code) {
  if (code != kIconPressed) return false;
  if (id == kFirstIconId + kSendIcon) {
    events_.OnInstantMessageSend(*this, WindowTextAnsi(children_[1]));
    return true;
  }
  if (id == kFirstIconId + kIconCount - 1) {
    CloseMdiChild(window());
    return true;
  }
  return false;
}

}  // namespace practice
