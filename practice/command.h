#pragma once
// One line of the practice room's standard input: a verb and its arguments, separated by single
// spaces; the last argument takes the rest of the line, spaces included. Arguments are unescaped
// (see escaping.h), so a space inside an earlier argument is written "\x20".
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace practice {

struct Command {
  std::string verb;
  std::vector<std::string> args;
};

// The command, or a text that says what is wrong with the line.
std::variant<Command, std::string> ParseCommand(std::string_view line);

}  // namespace practice
