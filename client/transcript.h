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

// Where the new lines of `current` begin, given the previous answered read of the same room. The
// client drops lines at the top, so the fewest top lines are dropped from `previous` such that the
// rest begins `current`; at least one line must remain, else the reads do not join up (nullopt).
// With no previous lines everything is new. Fewest dropped means fewest taken as new: where the
// room repeats itself, lines that came in whole periods between two reads cannot be told from no
// lines at all, and are taken for none rather than replaying lines already raised. Costs time
// linear in the size of both reads.
std::optional<std::size_t> FirstNewLine(const std::vector<std::string>& previous,
                                        const std::vector<std::string>& current);

}  // namespace napwell
