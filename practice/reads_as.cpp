/*
 * Reads the words after readsas from left to right into a ReadsAs, refusing the command at the
 * first word that is unknown, repeated or out of place.
 */
#include "practice/reads_as.h"

#include "practice/number_argument.h"

namespace practice {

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
               PositiveNumber<std::size_t>(args[i + 1])) {
      // The increment steps over the number, so the loop does not take it for a word. Zero is
      // refused as a count, which lets a zero cut_after mean that no cut was given yet.
      rendering.cut_after = *PositiveNumber<std::size_t>(args[++i]);
    } else {
      return std::nullopt;
    }
  }
  return reads_as;
}

}  // namespace practice
