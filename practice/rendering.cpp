/*
 * Produces a line's visible text by letting napwell::StyledRuns parse the markup and then editing
 * the runs in place. RenderedRuns fixes the order of the steps, and RenderedText joins its runs,
 * so both give the same characters.
 */
#include "practice/rendering.h"

#include <utility>

namespace practice {
namespace {

constexpr std::string_view kNamedNoBreakSpace = "&nbsp;";
constexpr std::string_view kNumberedNoBreakSpace = "&#160;";

// An entity holds no '&', so every "&nbsp;" in the markup is one the markup module decodes.
std::string NumberNoBreakSpaces(std::string_view markup) {
  std::string out;
  out.reserve(markup.size());
  for (std::size_t at = 0; at < markup.size();) {
    const std::size_t found = markup.find(kNamedNoBreakSpace, at);
    // When no further match exists, found is npos and substr clamps the length to the rest of the
    // text.
    out.append(markup.substr(at, found - at));
    if (found == std::string_view::npos) break;
    out.append(kNumberedNoBreakSpace);
    at = found + kNamedNoBreakSpace.size();
  }
  return out;
}

// A space that follows a space, in this run or the one before, goes.
void JoinSpaces(std::vector<napwell::StyledRun>& runs) {
  bool after_space = false;
  for (napwell::StyledRun& run : runs) {
    std::string joined;
    joined.reserve(run.text.size());
    for (char c : run.text) {
      if (c == ' ' && after_space) continue;
      joined += c;
      after_space = c == ' ';
    }
    run.text = std::move(joined);
  }
}

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

void KeepFirstCharacters(std::vector<napwell::StyledRun>& runs, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    std::string& text = runs[index].text;
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (ContinuesACharacter(text[at])) continue;
      // The cut waits for the first byte of the character after the last one kept, so a multi-byte
      // character stays whole: with count 2, "aéb" is cut at the b, keeping three bytes. A shorter
      // text is left alone.
      if (characters++ == count) {
        text.resize(at);
        runs.resize(index + 1);
        return;
      }
    }
  }
}

}  // namespace

std::vector<napwell::StyledRun> RenderedRuns(std::string_view markup, const Rendering& rendering) {
  // The swap must come before parsing, since afterwards a decoded "&nbsp;" is a plain space like
  // the others; as U+00A0 it is also left alone by JoinSpaces.
  std::vector<napwell::StyledRun> runs = rendering.no_break_space
                                             ? napwell::StyledRuns(NumberNoBreakSpaces(markup))
                                             : napwell::StyledRuns(markup);
  if (rendering.one_space) JoinSpaces(runs);
  if (rendering.cut_after > 0) KeepFirstCharacters(runs, rendering.cut_after);
  // Joining can empty a run, such as a lone space after a run that ends in one, and so can a cut
  // that falls on a run's first character.
  std::erase_if(runs, [](const napwell::StyledRun& run) { return run.text.empty(); });
  return runs;
}

std::string RenderedText(std::string_view markup, const Rendering& rendering) {
  std::string text;
  for (const napwell::StyledRun& run : RenderedRuns(markup, rendering)) text += run.text;
  return text;
}

}  // namespace practice
