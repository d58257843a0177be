#include "practice/reads_as.h"

#include <charconv>

namespace practice {
namespace {

std::optional<std::size_t> PositiveNumber(const std::string& text) {
  std::size_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ReadsAs> ParseReadsAs(const std::vector<std::string>& args) {
  if (args.empty() || (args[0] != "markup" && args[0] != "rendered")) return std::nullopt;
  const bool markup = args[0] == "markup";
  ReadsAs reads_as{markup ? ReadsAs::Mode::Markup : ReadsAs::Mode::Rendered, {}};
  Rendering& rendering = reads_as.rendering;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "whole" && !reads_as.whole_lines) {
      reads_as.whole_lines = true;
    } else if (markup) {
      return std::nullopt;
    } else if (args[i] == "nbsp" && !rendering.no_break_space) {
      rendering.no_break_space = true;
    } else if (args[i] == "onespace" && !rendering.one_space) {
      rendering.one_space = true;
    } else if (args[i] == "cut" && rendering.cut_after == 0 && i + 1 < args.size() &&
               PositiveNumber(args[i + 1])) {
      rendering.cut_after = *PositiveNumber(args[++i]);
    } else {
      return std::nullopt;
    }
  }
  return reads_as;
}

}  // namespace practice
