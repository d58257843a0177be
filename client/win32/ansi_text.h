#pragma once
// Text between napwell (UTF-8) and the chat client's windows (the system ANSI code page).
#include <string>
#include <string_view>

namespace napwell {

// Characters that the code page lacks become its default character.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace napwell
