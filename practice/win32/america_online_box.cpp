#include "practice/win32/america_online_box.h"

#include <string_view>
#include <vector>

namespace practice {
namespace {

WNDPROC button_proc = nullptr;
constexpr LONG_PTR kSpaceHeld = 1;

// Space down then up on the button presses it, whether or not it has the focus.
LRESULT CALLBACK BoxButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_SPACE) {
    SetWindowLongPtrW(button, GWLP_USERDATA, kSpaceHeld);
    return 0;
  }
  if (message == WM_KEYUP && wparam == VK_SPACE) {
    if (GetWindowLongPtrW(button, GWLP_USERDATA) == kSpaceHeld) {
      SetWindowLongPtrW(button, GWLP_USERDATA, 0);
      SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
    }
    return 0;
  }
  return CallWindowProcW(button_proc, button, message, wparam, lparam);
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(box, DWLP_USER, lparam);
      HWND button = GetDlgItem(box, IDOK);
      button_proc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxButtonProc)));
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) DestroyWindow(box);
      return TRUE;
    case WM_DESTROY:
      reinterpret_cast<ClientEvents*>(GetWindowLongPtrW(box, DWLP_USER))->OnWindowGone(box);
      return TRUE;
    default:
      return FALSE;
  }
}

// An in-memory dialog template: WORD-aligned fields, each item DWORD-aligned.
class DialogTemplate {
 public:
  void Dword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void Word(WORD value) { words_.push_back(value); }
  void Text(std::wstring_view text) {
    words_.insert(words_.end(), text.begin(), text.end());
    words_.push_back(0);
  }
  void AlignToDword() {
    if (words_.size() % 2 != 0) words_.push_back(0);
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD class_atom,
            std::wstring_view text) {
    AlignToDword();
    Dword(WS_CHILD | WS_VISIBLE | style);
    Dword(0);
    for (short value : {x, y, cx, cy}) Word(static_cast<WORD>(value));
    Word(id);
    Word(0xFFFF);
    Word(class_atom);
    Text(text);
    Word(0);
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kStaticAtom = 0x0082;

}  // namespace

HWND OpenAmericaOnlineBox(HWND owner, const std::wstring& text, ClientEvents& events) {
  DialogTemplate dialog;
  dialog.Dword(WS_POPUP | WS_BORDER | DS_SETFONT);
  dialog.Dword(0);
  dialog.Word(2);
  for (short value : {0, 0, 180, 64}) dialog.Word(static_cast<WORD>(value));
  dialog.Word(0);
  dialog.Word(0);
  dialog.Text(L"America Online");
  dialog.Word(8);
  dialog.Text(L"MS Sans Serif");
  dialog.Item(SS_CENTER, 8, 8, 164, 24, 0xFFFF, kStaticAtom, text);
  dialog.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 65, 40, 50, 14, IDOK, kButtonAtom, L"OK");

  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  HWND box = CreateDialogIndirectParamW(instance, dialog.get(), owner, BoxProc,
                                        reinterpret_cast<LPARAM>(&events));
  RECT owner_place;
  RECT box_place;
  GetWindowRect(owner, &owner_place);
  GetWindowRect(box, &box_place);
  const int width = box_place.right - box_place.left;
  const int height = box_place.bottom - box_place.top;
  SetWindowPos(box, HWND_TOP, (owner_place.left + owner_place.right - width) / 2,
               (owner_place.top + owner_place.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return box;
}

}  // namespace practice
