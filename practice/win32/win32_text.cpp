#include "practice/win32/win32_text.h"

#include <cstdint>

#include "base/win32/text_conversion.h"

namespace practice {

std::string WindowTextAnsi(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return napwell::WideToAnsi(text);
}

std::string ClassNameAnsi(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return napwell::WideToAnsi(std::wstring_view(name, length));
}

std::string HandleText(HWND window) {
  return std::to_string(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window)));
}

}  // namespace practice
