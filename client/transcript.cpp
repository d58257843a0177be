#include "client/transcript.h"

#include <algorithm>

namespace napwell {

std::vector<std::string> CompleteLines(std::string_view transcript) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::vector<std::string> lines;
  for (std::size_t end = transcript.find(kLineEnd); end != std::string_view::npos;
       end = transcript.find(kLineEnd)) {
    lines.emplace_back(transcript.substr(0, end));
    transcript.remove_prefix(end + kLineEnd.size());
  }
  return lines;
}

std::optional<ChatLine> ParseChatLine(std::string_view line) {
  const std::size_t separator = line.find(":\t");
  if (separator == 0 || separator == std::string_view::npos) return std::nullopt;
  return ChatLine{std::string(line.substr(0, separator)), std::string(line.substr(separator + 2))};
}

std::optional<std::size_t> FirstNewLine(const std::vector<std::string>& previous,
                                        const std::vector<std::string>& current,
                                        std::size_t known_new) {
  if (previous.empty()) return 0;
  for (std::size_t dropped = 0; dropped < previous.size(); ++dropped) {
    const std::size_t kept = previous.size() - dropped;
    if (kept + known_new <= current.size() &&
        std::equal(previous.begin() + dropped, previous.end(), current.begin())) {
      return kept;
    }
  }
  return std::nullopt;
}

}  // namespace napwell
