#pragma once
// Text between napwell's own UTF-8 and what Windows' calls take: UTF-16 for the wide calls of
// napwell's own windows, the system ANSI code page where text crosses into another program's
// window.
#include <string>
#include <string_view>

namespace napwell {

// Invalid UTF-8 becomes U+FFFD (base/utf16.h); an unpaired surrogate likewise.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// Characters that the code page lacks become its default character.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);

}  // namespace napwell
