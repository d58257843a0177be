/*
 * Recognises instant message keywords and the switch recipients by exact, case-sensitive
 * comparison.
 */
#include "practice/keywords.h"

namespace practice {

std::optional<std::string> InstantMessageRecipient(std::string_view keyword) {
  static constexpr std::string_view kPrefix = "aol://9293:";
  const std::size_t end = keyword.find_last_not_of(" \t");
  // A keyword of blanks alone becomes empty and fails the prefix test. The bare prefix gives an
  // empty recipient, not nullopt.
  keyword = keyword.substr(0, end == std::string_view::npos ? 0 : end + 1);
  if (!keyword.starts_with(kPrefix)) return std::nullopt;
  return std::string(keyword.substr(kPrefix.size()));
}

ImSwitch ImSwitchFor(std::string_view recipient) {
  if (recipient == "$IM_ON") return ImSwitch::On;
  if (recipient == "$IM_OFF") return ImSwitch::Off;
  return ImSwitch::None;
}

}  // namespace practice
