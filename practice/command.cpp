#include "practice/command.h"

#include <array>

#include "practice/escaping.h"

namespace practice {
namespace {

struct VerbShape {
  std::string_view verb;
  std::size_t min_args;
  std::size_t max_args;
};

constexpr std::array<VerbShape, 29> kVerbs{{
    {"signon", 1, 1},     {"signoff", 0, 0}, {"open", 1, 1},      {"close", 1, 1},
    {"front", 1, 1},      {"say", 2, 2},     {"sayin", 3, 3},     {"type", 1, 1},
    {"typein", 2, 2},     {"imdraft", 2, 2}, {"imdrafts", 0, 0},  {"child", 1, 1},
    {"closechild", 1, 1}, {"flood", 3, 6},   {"pace", 1, 1},      {"transcript", 0, 1},
    {"shown", 0, 1},      {"windows", 0, 0}, {"ping", 0, 1},      {"fault", 1, 3},
    {"echo", 1, 2},       {"lose", 1, 3},    {"slowreads", 1, 2}, {"reads", 0, 0},
    {"hang", 1, 2},       {"readsas", 1, 5}, {"quit", 0, 0},      {"help", 0, 0},
    {"styleat", 1, 2},
}};

const VerbShape* FindVerb(std::string_view verb) {
  for (const VerbShape& shape : kVerbs) {
    if (shape.verb == verb) return &shape;
  }
  return nullptr;
}

}  // namespace

std::variant<Command, std::string> ParseCommand(std::string_view line) {
  const std::size_t verb_end = line.find(' ');
  const std::string_view verb = line.substr(0, verb_end);
  const VerbShape* shape = FindVerb(verb);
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
