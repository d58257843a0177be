#include "practice/options.h"

#include <charconv>

namespace practice {
namespace {

bool ParsePair(const std::string& text, int& first, int& second) {
  const char* end = text.data() + text.size();
  auto [comma, error] = std::from_chars(text.data(), end, first);
  if (error != std::errc() || comma == end || *comma != ',') return false;
  auto [rest, second_error] = std::from_chars(comma + 1, end, second);
  return second_error == std::errc() && rest == end;
}

}  // namespace

std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 == args.size()) return "missing value after " + name;
    const std::string& value = args[++i];
    if (name == "--at") {
      if (!ParsePair(value, options.x, options.y)) return "--at takes X,Y";
    } else if (name == "--size") {
      if (!ParsePair(value, options.width, options.height)) return "--size takes W,H";
    } else if (name == "--signon") {
      options.signon = value;
    } else if (name == "--room") {
      options.rooms.push_back(value);
    } else {
      return "unknown option " + name;
    }
  }
  return options;
}

}  // namespace practice
