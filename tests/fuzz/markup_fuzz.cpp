// Any room line read as markup: the displayed text is the runs' texts joined, no run is empty,
// adjacent runs differ in style, no face or link is longer than its bound, decoding never
// lengthens the line, and the runs hold no more bytes of text, face and link than the line has. A
// displayed line that is a screen name calls that name,
// and looking for a name made of its first half reads nothing outside it.
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat_markup.h"
#include "core/mention.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// The runs' texts are read from the line's text, each face and link from one attribute value of
// one of its tags, and neither gets longer by decoding: a face or a link is held once however many
// runs carry it, so all they hold together is no more than the line. Each run holds one byte of
// text at least, read from one byte of the line at least, and adjacent runs differ in style, so a
// tag of three bytes at least ("<b>") stands between them: n >= 4 * runs - 3.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const std::string displayed = napwell::DisplayedText(markup);
  const std::vector<napwell::StyledRun> runs = napwell::StyledRuns(markup);
  std::string joined;
  std::size_t held = 0;
  std::set<const char*> styles_held;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Require(!runs[i].text.empty());
    Require(i == 0 || !(runs[i].style == runs[i - 1].style));
    Require(runs[i].style.face.size() <= napwell::kLongestFace);
    Require(runs[i].style.link.size() <= napwell::kLongestLink);
    joined += runs[i].text;
    held += runs[i].text.size();
    for (const napwell::SharedText* style : {&runs[i].style.face, &runs[i].style.link}) {
      if (styles_held.insert(style->str().data()).second) held += style->size();
    }
  }
  Require(4 * runs.size() <= size + 3);
  Require(held <= size);
  Require(joined == displayed);
  Require(displayed.size() <= markup.size());
  if (markup.find_first_of("<&") == std::string_view::npos) Require(displayed == markup);
  if (displayed.find_first_not_of(' ') != std::string::npos) {
    Require(napwell::CallsOwner(displayed, displayed, ""));
  }
  const std::string_view half(displayed.data(), displayed.size() / 2);
  napwell::CallsOwner(displayed, half, half);
  return 0;
}
