#pragma once
// napwell's own windows take UTF-16; the program's text is UTF-8.
#include <string>
#include <string_view>

namespace napwell {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace napwell
