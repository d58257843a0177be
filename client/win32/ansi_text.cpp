/*
 * Converts between UTF-8 and the ANSI code page by way of UTF-16, since Windows converts a code
 * page only to and from wide text. Each Windows conversion runs twice: once to measure, once to
 * fill a string of that size.
 */
#include "client/win32/ansi_text.h"

#include <windows.h>

#include "base/utf16.h"

namespace napwell {
namespace {

std::wstring AnsiToWide(std::string_view text) {
  // The Windows call fails on a length of 0, so empty text returns early.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wide_size = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wide_size);
  return wide;
}

std::string WideToAnsi(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // With an explicit length the measured size counts no terminating null, so the string gets none
  // as extra text.
  const int narrow_size =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrow_size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, narrow.data(), narrow_size, nullptr,
                      nullptr);
  return narrow;
}

}  // namespace

// UTF-16 is Windows' wide text: wchar_t and char16_t hold the same units there.
std::string Utf8ToAnsi(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return WideToAnsi(std::wstring(utf16.begin(), utf16.end()));
}

std::string AnsiToUtf8(std::string_view ansi) {
  const std::wstring wide = AnsiToWide(ansi);
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace napwell
