#include "ui/win32/wide_text.h"

#include "base/utf16.h"

namespace napwell {

// wchar_t is UTF-16 on Windows.
std::wstring Widen(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return {utf16.begin(), utf16.end()};
}

std::string Narrow(std::wstring_view utf16) {
  return Utf16ToUtf8(std::u16string(utf16.begin(), utf16.end()));
}

}  // namespace napwell
