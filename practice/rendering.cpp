#include "practice/rendering.h"

#include "core/chat_markup.h"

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
    out.append(markup.substr(at, found - at));
    if (found == std::string_view::npos) break;
    out.append(kNumberedNoBreakSpace);
    at = found + kNamedNoBreakSpace.size();
  }
  return out;
}

std::string JoinSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (ContinuesACharacter(text[at])) continue;
    if (characters++ == count) return text.substr(0, at);
  }
  return text;
}

}  // namespace

std::string RenderedText(std::string_view markup, const Rendering& rendering) {
  std::string text = rendering.no_break_space ? napwell::DisplayedText(NumberNoBreakSpaces(markup))
                                              : napwell::DisplayedText(markup);
  if (rendering.one_space) text = JoinSpaces(text);
  if (rendering.cut_after > 0) text = FirstCharacters(text, rendering.cut_after);
  return text;
}

}  // namespace practice
