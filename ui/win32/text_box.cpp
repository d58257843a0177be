#include "ui/win32/text_box.h"

#include "base/win32/text_conversion.h"

namespace napwell {

TextBox::TextBox(Colour text, Colour back)
    : text_(text), back_(back), back_brush_(CreateSolidBrush(back.Resolve())) {}

bool TextBox::Create(HWND container, const TwipRect& place, HFONT font) {
  const RECT r = PxRect(place);
  const HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, container, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  if (box == nullptr) return false;
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Text of any length: 0 asks for the largest limit the system allows (0x7FFFFFFE characters),
  // where a box made without it stops typing and pasting at 32,767.
  SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
  return edit_.Attach(box, &TextBox::Procedure, this);
}

const TextBox* TextBox::FromWindow(HWND window) {
  return WindowSubclass::Owner<const TextBox>(window, &TextBox::Procedure);
}

std::string TextBox::Text() const {
  if (!hwnd()) return {};
  // One more for the terminator: for "abc" the buffer holds 4, GetWindowTextW returns 3 and the
  // resize cuts the null off.
  std::wstring text(GetWindowTextLengthW(hwnd()) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size())));
  return WideToUtf8(text);
}

void TextBox::SetText(const std::string& text) {
  if (hwnd()) SetWindowTextW(hwnd(), Utf8ToWide(text).c_str());
}

void TextBox::SetReadOnly(bool read_only) {
  if (hwnd()) SendMessageW(hwnd(), EM_SETREADONLY, read_only, 0);
}

void TextBox::SetTextColour(Colour colour) {
  text_ = colour;
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

// A read-only EDIT asks with WM_CTLCOLORSTATIC, an editable one with WM_CTLCOLOREDIT, so the
// container has to answer both. The brush stays the box's; the caller must not delete it.
HBRUSH TextBox::Colourize(HDC dc) const {
  SetTextColor(dc, text_.Resolve());
  SetBkColor(dc, back_.Resolve());
  return back_brush_.get();
}

LRESULT CALLBACK TextBox::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR, DWORD_PTR owner) {
  auto* self = reinterpret_cast<TextBox*>(owner);
  if (message == WM_MOUSEMOVE && self->mouse_move) self->mouse_move();
  return self->edit_.CallNext(window, message, wparam, lparam);
}

}  // namespace napwell
