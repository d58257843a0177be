/*
 * Creates a LISTBOX control and fills it with rows converted from UTF-8.
 */
#include "ui/win32/list_box.h"

#include <string>

#include "base/win32/text_conversion.h"

namespace napwell {

HWND CreateListBox(HWND container, const TwipRect& place, HFONT font,
                   std::span<const std::string_view> rows) {
  const RECT r = PxRect(place);
  // Without LBS_SORT the rows keep their order; LBS_NOINTEGRALHEIGHT keeps the height asked for
  // instead of cutting it to whole rows.
  HWND list = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"LISTBOX", L"",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, r.left, r.top,
      r.right - r.left, r.bottom - r.top, container, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (std::string_view row : rows) {
    // LB_ADDSTRING needs a terminated string, which a string_view does not promise.
    const std::wstring text = Utf8ToWide(row);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  return list;
}

}  // namespace napwell
