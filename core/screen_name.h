#pragma once
#include <string>
#include <string_view>

namespace napwell {

// Lower-cases a UTF-8 screen name as Windows lower-cases text (CharLowerBuffW): every capital
// that a Windows ANSI code page (1250 to 1258: Central European, Cyrillic, Western, Greek,
// Turkish, Hebrew, Arabic, Baltic, Vietnamese) can carry becomes its small letter, but the
// Turkish dotted capital I (U+0130), which Windows keeps. Everything else, malformed UTF-8
// included, is kept as it is.
std::string LowerScreenName(std::string_view name);

}  // namespace napwell
