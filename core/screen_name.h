#pragma once
#include <string>
#include <string_view>

namespace napwell {

// Lower-cases a UTF-8 screen name: ASCII letters, the Latin-1 capitals (U+00C0 to U+00DE but
// U+00D7) and the Western code page's other capitals (U+0152, U+0160, U+0178, U+017D): the
// letters a Western code page can carry. Everything else is kept as it is.
std::string LowerScreenName(std::string_view name);

}  // namespace napwell
