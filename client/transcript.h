#pragma once
// Reading a room's transcript: its complete lines, what each says, and which lines are new since
// the previous read.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace napwell {

struct ChatLine {
  std::string speaker;
  std::string text;
  friend bool operator==(const ChatLine&, const ChatLine&) = default;
};

// The transcript's complete lines, oldest first, each without its CR LF. Text after the last
// CR LF is a line still being written and is left out.
std::vector<std::string> CompleteLines(std::string_view transcript);

// "NAME:\tTEXT": the speaker is everything before the first colon-TAB and must not be empty.
std::optional<ChatLine> ParseChatLine(std::string_view line);

// Where the new lines of `current` begin, given the previous read of the same room and how many
// lines are known to have come since (those napwell said itself). The client drops lines at the
// top, so the smallest number d of top lines is dropped from `previous` such that the rest begins
// `current` (at least one line must remain) and at least `known_new` lines follow that rest; the
// new lines follow it. With no previous lines everything is new; nullopt when no d joins the
// reads up.
std::optional<std::size_t> FirstNewLine(const std::vector<std::string>& previous,
                                        const std::vector<std::string>& current,
                                        std::size_t known_new = 0);

}  // namespace napwell
