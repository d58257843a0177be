#include "practice/win32/window_class.h"

namespace practice {

void RegisterPlainClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, int background) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  info.lpfnWndProc = proc;
  info.hInstance = instance;
  info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  info.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  info.hbrBackground = GetSysColorBrush(background);
  info.lpszClassName = name;
  RegisterClassExW(&info);
}

}  // namespace practice
