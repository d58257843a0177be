#include "practice/command.h"

#include "practice/command_table.h"
#include "practice/escaping.h"

namespace practice {

std::variant<Command, std::string> ParseCommand(std::string_view line) {
  const std::size_t verb_end = line.find(' ');
  const std::string_view verb = line.substr(0, verb_end);
  const CommandRow* shape = FindCommand(verb);
  if (shape == nullptr) return "unknown command: " + std::string(verb);

  std::vector<std::string_view> raw_args;
  if (verb_end != std::string_view::npos) {
    std::string_view rest = line.substr(verb_end + 1);
    while (raw_args.size() + 1 < shape->max_args) {
      const std::size_t space = rest.find(' ');
      if (space == std::string_view::npos) break;
      raw_args.push_back(rest.substr(0, space));
      rest = rest.substr(space + 1);
    }
    raw_args.push_back(rest);
  }
  if (raw_args.size() < shape->min_args || raw_args.size() > shape->max_args) {
    return std::string(verb) + " takes " + std::to_string(shape->min_args) + " to " +
           std::to_string(shape->max_args) + " arguments";
  }

  Command command{std::string(verb), {}};
  for (std::string_view raw : raw_args) {
    std::optional<std::string> arg = UnescapeBytes(raw);
    if (!arg) return "broken escape in: " + std::string(raw);
    command.args.push_back(std::move(*arg));
  }
  return command;
}

}  // namespace practice
