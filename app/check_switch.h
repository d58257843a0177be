#pragma once
// napwell's one command-line switch. "/check" reports what napwell can see of the chat client in a
// message box, "/check:PATH" writes the report to the file PATH, each instead of starting; "-" may
// stand for "/", and the word's case does not matter. Every other argument is ignored.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace napwell {

struct CheckSwitch {
  // The file the report goes to; none for a message box.
  std::optional<std::string> report_path;
  friend bool operator==(const CheckSwitch&, const CheckSwitch&) = default;
};

// The first check switch among the arguments (UTF-8, the program's name left out).
inline std::optional<CheckSwitch> FindCheckSwitch(const std::vector<std::string>& args) {
  constexpr std::string_view kWord = "check";
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (const std::string_view arg : args) {
    if (arg.size() <= kWord.size() || (arg[0] != '/' && arg[0] != '-')) continue;
    const std::string_view word = arg.substr(1, kWord.size());
    if (!std::equal(word.begin(), word.end(), kWord.begin(),
                    [&](char given, char expected) { return lower(given) == expected; })) {
      continue;
    }
    const std::string_view rest = arg.substr(1 + kWord.size());
    if (rest.empty()) return CheckSwitch{};
    if (rest.front() == ':') return CheckSwitch{std::string(rest.substr(1))};
  }
  return std::nullopt;
}

}  // namespace napwell
