#pragma once
// The practice room's text escaping, shared by the room and the end-to-end harness. Every byte is
// visible: printable ASCII stands as is, a backslash is "\\", a TAB is "\t", every other byte is
// "\xHH" (two lower-case hex digits). Unescaping also accepts "\r", "\n" and upper-case hex.
#include <optional>
#include <string>
#include <string_view>

namespace practice {

std::string EscapeBytes(std::string_view bytes);
// Empty when the text holds a broken escape (a lone backslash, an unknown letter, bad hex).
std::optional<std::string> UnescapeBytes(std::string_view text);

}  // namespace practice
