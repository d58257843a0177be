/*
 * UTF-16 is the middle form: UTF-8 is converted by base/utf16 and the ANSI code page by Windows,
 * so going between those two takes both steps.
 */
#include "base/win32/text_conversion.h"

#include <windows.h>

#include "base/utf16.h"

namespace napwell {

// wchar_t and char16_t hold the same UTF-16 units on Windows.
std::wstring Utf8ToWide(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return {utf16.begin(), utf16.end()};
}

std::string WideToUtf8(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::string Utf8ToAnsi(std::string_view utf8) { return WideToAnsi(Utf8ToWide(utf8)); }

std::string AnsiToUtf8(std::string_view ansi) { return WideToUtf8(AnsiToWide(ansi)); }

std::wstring AnsiToWide(std::string_view ansi) {
  // Windows treats a length of zero as an error, so empty text returns early.
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  // Without a buffer the call only returns the size needed; as the length is explicit, no
  // terminating zero is counted.
  const int wide_size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), wide_size);
  return wide;
}

std::string WideToAnsi(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // Asked for, not assumed: a double-byte code page can need two bytes for one unit.
  const int ansi_size =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(ansi_size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), ansi_size, nullptr, nullptr);
  return ansi;
}

}  // namespace napwell
