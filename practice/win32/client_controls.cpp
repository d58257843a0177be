#include "practice/win32/client_controls.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "practice/win32/window_class.h"

namespace practice {
namespace {

WNDPROC rich_edit_proc = nullptr;
WNDPROC edit_proc = nullptr;

// The largest text a RICHCNTL takes: the system's default, 32,767 characters, would stop a
// transcript filling up and a long line typed in.
constexpr LPARAM kMostRichTextCharacters = 64 * 1024 * 1024;

void NotifyParent(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

bool IsSingleLine(HWND control) {
  return (GetWindowLongPtrW(control, GWL_STYLE) & ES_MULTILINE) == 0;
}

// A single-line RICHCNTL is a chat input: line breaks never enter it, and Enter says its text.
LRESULT ChatInputProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETTEXT && lparam != 0) {
    std::wstring text(reinterpret_cast<const wchar_t*>(lparam));
    std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
    return CallWindowProcW(edit_proc, window, message, wparam,
                           reinterpret_cast<LPARAM>(text.c_str()));
  }
  if (message == WM_CHAR && wparam == '\r') {
    NotifyParent(window, kEnterPressed);
    return 0;
  }
  return CallWindowProcW(edit_proc, window, message, wparam, lparam);
}

// A multi-line RICHCNTL (a transcript, an instant message's text) is the system's rich-text
// control. A single-line one, the chat input, is the system's edit control: under Wine the
// rich-text control takes up to a second, beside other work more than napwell's 2 s bound, to take
// a typed line of 100,000 characters. Each keeps its state in the window's extra bytes, which the
// class gives room for both.
LRESULT CALLBACK RichTextProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (IsSingleLine(window)) return ChatInputProc(window, message, wparam, lparam);
  const LRESULT answer = CallWindowProcW(rich_edit_proc, window, message, wparam, lparam);
  if (message == WM_CREATE && answer != -1) {
    CallWindowProcW(rich_edit_proc, window, EM_EXLIMITTEXT, 0, kMostRichTextCharacters);
  }
  return answer;
}

void PaintIcon(HWND icon) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(icon, &paint);
  RECT box;
  GetClientRect(icon, &box);
  const bool pressed = GetWindowLongPtrW(icon, GWLP_USERDATA) != 0;
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  wchar_t caption[64];
  const int length = GetWindowTextW(icon, caption, 64);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ previous_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, caption, length, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previous_font);
  EndPaint(icon, &paint);
}

void SetIconPressed(HWND icon, bool pressed) {
  SetWindowLongPtrW(icon, GWLP_USERDATA, pressed ? 1 : 0);
  InvalidateRect(icon, nullptr, TRUE);
}

// A press and a release on the same icon is a click; the release may come as a sent message
// without any press of a real mouse.
LRESULT CALLBACK IconProc(HWND icon, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      PaintIcon(icon);
      return 0;
    case WM_LBUTTONDOWN:
      SetIconPressed(icon, true);
      return 0;
    case WM_LBUTTONUP:
      if (GetWindowLongPtrW(icon, GWLP_USERDATA) != 0) {
        SetIconPressed(icon, false);
        // The parent may close itself, and this icon with it, when it handles the click.
        NotifyParent(icon, kIconPressed);
      }
      return 0;
    default:
      return DefWindowProcW(icon, message, wparam, lparam);
  }
}

// The containers pass their children's notifications on to their own parent.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) return SendMessageW(GetParent(window), message, wparam, lparam);
  if (message == WM_SIZE) {
    HWND only_child = GetWindow(window, GW_CHILD);
    if (only_child != nullptr && GetWindow(only_child, GW_HWNDNEXT) == nullptr) {
      MoveWindow(only_child, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A system class under another name; when a proc is given it takes the system one's place and
// passes on to it. Returns the system class's proc.
WNDPROC Superclass(HINSTANCE instance, HINSTANCE base_module, const wchar_t* base,
                   const wchar_t* name, WNDPROC proc = nullptr, int least_extra_bytes = 0) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  GetClassInfoExW(base_module, base, &info);
  info.cbWndExtra = std::max(info.cbWndExtra, least_extra_bytes);
  const WNDPROC base_proc = info.lpfnWndProc;
  info.hInstance = instance;
  info.lpszClassName = name;
  if (proc != nullptr) info.lpfnWndProc = proc;
  RegisterClassExW(&info);
  return base_proc;
}

}  // namespace

void RegisterClientControlClasses(HINSTANCE instance) {
  WNDCLASSEXW edit{};
  edit.cbSize = sizeof edit;
  GetClassInfoExW(nullptr, L"EDIT", &edit);
  edit_proc = edit.lpfnWndProc;
  // The system's rich-text control, RichEdit 2.0, as the client's own.
  rich_edit_proc = Superclass(instance, LoadLibraryW(L"riched20.dll"), RICHEDIT_CLASSW,
                              kRichTextClass, RichTextProc, edit.cbWndExtra);
  Superclass(instance, nullptr, L"LISTBOX", kListboxClass);
  Superclass(instance, nullptr, L"STATIC", kStaticClass);
  RegisterPlainClass(instance, kIconClass, IconProc, COLOR_BTNFACE);
  RegisterPlainClass(instance, kOuterToolbarClass, ContainerProc, COLOR_BTNFACE);
  RegisterPlainClass(instance, kToolbarClass, ContainerProc, COLOR_BTNFACE);
  RegisterPlainClass(instance, kComboboxClass, ContainerProc, COLOR_WINDOW);
}

HWND CreateControl(HWND parent, const wchar_t* class_name, const wchar_t* caption, DWORD style,
                   int id) {
  HWND control = CreateWindowExW(
      0, class_name, caption, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return control;
}

}  // namespace practice
