#include "practice/win32/window_list.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/win32/text_conversion.h"
#include "practice/win32/event_output.h"
#include "practice/win32/win32_text.h"

namespace practice {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// Whether the shell gives the window a taskbar button when it is visible: an app window always,
// else an unowned window that is not a tool window.
bool HasTaskbarButton(HWND window) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (style & WS_EX_APPWINDOW) return true;
  return !(style & WS_EX_TOOLWINDOW) && GetWindow(window, GW_OWNER) == nullptr;
}

// The caption as the system keeps it, without a message to a window that may be busy.
std::string StoredCaption(HWND window) {
  wchar_t caption[1024];
  return napwell::WideToAnsi(
      std::wstring_view(caption, InternalGetWindowText(window, caption, 1024)));
}

}  // namespace

void EmitWindowList() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    RECT place{};
    GetWindowRect(window, &place);
    const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    EmitEvent({"window", HandleText(window), std::to_string(process_id), ClassNameAnsi(window),
               StoredCaption(window), std::to_string(place.left), std::to_string(place.top),
               std::to_string(place.right - place.left), std::to_string(place.bottom - place.top),
               Flag(IsWindowVisible(window)), Flag(IsIconic(window)), Flag(topmost),
               Flag(HasTaskbarButton(window))});
  }
  EmitEvent({"windows", std::to_string(windows.size())});
}

}  // namespace practice
