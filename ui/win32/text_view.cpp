/*
 * Creates a multi-line EDIT and replaces its text, moving the view to the end each time.
 */
#include "ui/win32/text_view.h"

#include "base/win32/text_conversion.h"

namespace napwell {

HWND CreateTextView(HWND container, const TwipRect& place, HFONT font) {
  const RECT r = PxRect(place);
  // Without ES_AUTOHSCROLL or WS_HSCROLL a multi-line EDIT wraps its lines.
  HWND view = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
      r.left, r.top, r.right - r.left, r.bottom - r.top, container, nullptr,
      GetModuleHandleW(nullptr), nullptr);
  if (view != nullptr) SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return view;
}

void SetTextViewText(HWND view, const std::string& text) {
  SetWindowTextW(view, Utf8ToWide(text).c_str());
  const LPARAM end = GetWindowTextLengthW(view);
  // An empty selection at the end puts the caret there, which EM_SCROLLCARET then brings into
  // view; a selection the person had made is lost.
  SendMessageW(view, EM_SETSEL, end, end);
  SendMessageW(view, EM_SCROLLCARET, 0, 0);
}

}  // namespace napwell
