#include "practice/win32/keyword_box.h"

#include <string>

#include "practice/win32/client_controls.h"

namespace practice {
namespace {

WNDPROC edit_proc = nullptr;

LRESULT CALLBACK KeywordBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR && wparam == ' ') {
    std::wstring text(GetWindowTextLengthW(box) + 1, L'\0');
    text.resize(GetWindowTextW(box, text.data(), static_cast<int>(text.size())));
    text += L' ';
    SetWindowTextW(box, text.c_str());
    SendMessageW(box, EM_SETSEL, text.size(), text.size());
    return 0;
  }
  if (message == WM_CHAR && wparam == '\r') {
    SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), kEnterPressed),
                 reinterpret_cast<LPARAM>(box));
    return 0;
  }
  return CallWindowProcW(edit_proc, box, message, wparam, lparam);
}

}  // namespace

HWND CreateKeywordBox(HWND combobox, int id) {
  HWND box = CreateControl(combobox, L"Edit", L"", ES_AUTOHSCROLL, id);
  edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeywordBoxProc)));
  return box;
}

}  // namespace practice
