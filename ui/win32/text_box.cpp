#include "ui/win32/text_box.h"

#include "ui/win32/wide_text.h"

namespace napwell {

TextBox::TextBox(Colour text, Colour back)
    : text_(text), back_(back), back_brush_(CreateSolidBrush(back.Resolve())) {}

void TextBox::Create(HWND container, const TwipRect& place, HFONT font) {
  const RECT r = PxRect(place);
  hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, r.left, r.top,
                          r.right - r.left, r.bottom - r.top, container, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_procedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextBox::Procedure)));
}

const TextBox* TextBox::FromWindow(HWND window) {
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&TextBox::Procedure))
    return nullptr;
  return reinterpret_cast<const TextBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::string TextBox::Text() const {
  if (!hwnd_) return {};
  std::wstring text(GetWindowTextLengthW(hwnd_) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size())));
  return Narrow(text);
}

void TextBox::SetText(const std::string& text) {
  if (hwnd_) SetWindowTextW(hwnd_, Widen(text).c_str());
}

void TextBox::SetReadOnly(bool read_only) {
  if (hwnd_) SendMessageW(hwnd_, EM_SETREADONLY, read_only, 0);
}

void TextBox::SetTextColour(Colour colour) {
  text_ = colour;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

HBRUSH TextBox::Colourize(HDC dc) const {
  SetTextColor(dc, text_.Resolve());
  SetBkColor(dc, back_.Resolve());
  return back_brush_.get();
}

LRESULT CALLBACK TextBox::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TextBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_MOUSEMOVE:
      if (self->mouse_move) self->mouse_move();
      break;
    case WM_KEYDOWN:
      if (wparam == VK_TAB && self->next_in_tab_order) {
        SetFocus(self->next_in_tab_order->hwnd_);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wparam == L'\t') return 0;
      break;
  }
  return CallWindowProcW(self->edit_procedure_, window, message, wparam, lparam);
}

}  // namespace napwell
