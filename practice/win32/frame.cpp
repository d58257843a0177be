#include "practice/win32/frame.h"

#include <algorithm>
#include <memory>

#include "base/win32/window_object.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/keyword_box.h"
#include "practice/win32/stdin_reader.h"
#include "practice/win32/win32_text.h"
#include "practice/win32/window_class.h"

namespace practice {
namespace {

constexpr wchar_t kFrameClass[] = L"AOL Frame25";
constexpr int kToolbarHeight = 32;
constexpr int kKeywordBoxId = 101;
constexpr UINT kFirstMdiChildId = 50000;

}  // namespace

HWND Frame::Create(HINSTANCE instance, const Options& options) {
  RegisterPlainClass(instance, kFrameClass, FrameProc, COLOR_APPWORKSPACE);
  CreateWindowExW(0, kFrameClass, L"Practice Room", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                  options.x, options.y, options.width, options.height, nullptr, nullptr, instance,
                  this);
  ShowWindow(frame_, SW_SHOW);
  return frame_;
}

LRESULT CALLBACK Frame::FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam) {
  Frame* self = napwell::WindowObject<Frame>(frame, message, lparam);
  if (self == nullptr) return DefFrameProcW(frame, nullptr, message, wparam, lparam);
  if (message == WM_NCCREATE) self->frame_ = frame;
  return self->HandleMessage(message, wparam, lparam);
}

LRESULT Frame::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      CreateChildren();
      return 0;
    case WM_SIZE:
      Layout(LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) < kFirstMdiChildId) {
        OnCommand(LOWORD(wparam), HIWORD(wparam));
        return 0;
      }
      break;
    case WM_TIMER:
      events_.OnTimer(wparam);
      return 0;
    case kCommandLineMessage: {
      const std::unique_ptr<std::string> line(reinterpret_cast<std::string*>(lparam));
      events_.OnCommandLine(*line);
      return 0;
    }
    case kInputEndedMessage:
      DestroyWindow(frame_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefFrameProcW(frame_, mdi_area_, message, wparam, lparam);
}

void Frame::CreateChildren() {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(frame_, GWLP_HINSTANCE));
  CLIENTCREATESTRUCT mdi{nullptr, kFirstMdiChildId};
  mdi_area_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0,
                              0, 10, 10, frame_, nullptr, instance, &mdi);
  toolbar_ = CreateControl(frame_, kOuterToolbarClass, L"", 0, 0);
  HWND inner_toolbar = CreateControl(toolbar_, kToolbarClass, L"", 0, 0);
  HWND label = CreateControl(inner_toolbar, L"Static", L"Keyword", 0, 0);
  MoveWindow(label, 6, 8, 56, 18, FALSE);
  HWND combobox = CreateControl(inner_toolbar, kComboboxClass, L"", WS_BORDER, 0);
  MoveWindow(combobox, 66, 4, 320, 24, FALSE);
  keyword_box_ = CreateKeywordBox(combobox, kKeywordBoxId);
  panel_.Create(frame_);
}

void Frame::Layout(int width, int height) {
  MoveWindow(toolbar_, 0, 0, width, kToolbarHeight, TRUE);
  MoveWindow(mdi_area_, 0, kToolbarHeight, width,
             std::max(0, height - kToolbarHeight - SidePanel::kHeight), TRUE);
  panel_.Place(0, height - SidePanel::kHeight, width);
}

void Frame::OnCommand(int id, WORD code) {
  if (id == kKeywordBoxId && code == kEnterPressed) {
    const std::string keyword = WindowTextAnsi(keyword_box_);
    SetWindowTextW(keyword_box_, L"");
    events_.OnKeyword(keyword);
    return;
  }
  if (id >= kSignOnButton && id <= kSayButton) events_.OnPanelButton(static_cast<PanelButton>(id));
}

}  // namespace practice
