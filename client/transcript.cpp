#include "client/transcript.h"

#include <string_view>
#include <unordered_map>
#include <utility>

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

namespace {

// Each distinct line of both reads as a small number, so that the reads compare line by line in
// constant time.
std::pair<std::vector<std::size_t>, std::vector<std::size_t>> LineIds(
    const std::vector<std::string>& previous, const std::vector<std::string>& current) {
  std::unordered_map<std::string_view, std::size_t> ids;
  ids.reserve(previous.size() + current.size());
  const auto to_ids = [&ids](const std::vector<std::string>& lines) {
    std::vector<std::size_t> result;
    result.reserve(lines.size());
    for (const std::string& line : lines)
      result.push_back(ids.try_emplace(line, ids.size()).first->second);
    return result;
  };
  auto previous_ids = to_ids(previous);
  return {std::move(previous_ids), to_ids(current)};
}

}  // namespace

// The longest run of lines that ends `previous` and begins `current`, found with the prefix
// function of `current` (Knuth, Morris, Pratt) run over `previous`.
std::optional<std::size_t> FirstNewLine(const std::vector<std::string>& previous,
                                        const std::vector<std::string>& current) {
  if (previous.empty()) return 0;
  if (current.empty()) return std::nullopt;
  const auto [old_ids, new_ids] = LineIds(previous, current);
  std::vector<std::size_t> border(new_ids.size(), 0);
  for (std::size_t i = 1, k = 0; i < new_ids.size(); ++i) {
    while (k > 0 && new_ids[i] != new_ids[k]) k = border[k - 1];
    if (new_ids[i] == new_ids[k]) ++k;
    border[i] = k;
  }
  std::size_t matched = 0;
  for (const std::size_t id : old_ids) {
    if (matched == new_ids.size()) matched = border[matched - 1];
    while (matched > 0 && id != new_ids[matched]) matched = border[matched - 1];
    if (id == new_ids[matched]) ++matched;
  }
  if (matched == 0) return std::nullopt;
  return matched;
}

}  // namespace napwell
