#pragma once
#include <string>
#include <string_view>

namespace napwell {

// Lower-cases a UTF-8 screen name: ASCII letters and the Latin-1 capitals (U+00C0 to U+00DE
// but U+00D7), the letters a Western code page can carry. Everything else is kept as it is.
std::string LowerScreenName(std::string_view name);

}  // namespace napwell
