/*
 * Converts text between UTF-8 and the system's ANSI code page by going through UTF-16, since Win32
 * has no direct conversion between the two. Characters the ANSI code page lacks come out as a near
 * match or its default character, so a round trip can lose text.
 */
#include "client/win32_ansi_text.h"

#include <windows.h>

namespace napwell {
namespace {

std::wstring ToWide(std::string_view text, UINT code_page) {
  // An explicit length of 0 is an error to the Win32 call, so empty text returns early.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The first call only measures; with an explicit length, no terminator is counted.
  const int wide_size = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), wide_size);
  return wide;
}

std::string FromWide(std::wstring_view wide, UINT code_page) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int narrow_size =
      WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrow_size), '\0');
  WideCharToMultiByte(code_page, 0, wide.data(), size, narrow.data(), narrow_size, nullptr,
                      nullptr);
  return narrow;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) { return FromWide(ToWide(utf8, CP_UTF8), CP_ACP); }

std::string AnsiToUtf8(std::string_view ansi) { return FromWide(ToWide(ansi, CP_ACP), CP_UTF8); }

}  // namespace napwell
