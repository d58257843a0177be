/*
 * Turns a command's arguments into a read setting, accepting exactly one word in its exact
 * lower-case spelling.
 */
#include "practice/reads_as.h"

namespace practice {

std::optional<ReadsAs> ParseReadsAs(const std::vector<std::string>& args) {
  if (args.size() != 1) return std::nullopt;
  if (args[0] == "markup") return ReadsAs::Markup;
  if (args[0] == "rendered") return ReadsAs::Rendered;
  return std::nullopt;
}

}  // namespace practice
