#pragma once
// What the practice room makes of a keyword and of an instant message's recipient.
#include <optional>
#include <string>
#include <string_view>

namespace practice {

// "aol://9293:NAME" opens an instant message to NAME; trailing blanks are ignored.
std::optional<std::string> InstantMessageRecipient(std::string_view keyword);

enum class ImSwitch { None, On, Off };
// A message to "$IM_ON" or "$IM_OFF" switches the signed-on user's instant messages.
ImSwitch ImSwitchFor(std::string_view recipient);

}  // namespace practice
