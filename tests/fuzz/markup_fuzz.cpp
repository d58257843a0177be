// Any room line read as markup: the displayed text is the runs' texts joined, no run is empty,
// adjacent runs differ in style, no face or link is longer than its bound, and decoding never
// lengthens the line. A displayed line that is a screen name calls that name, and looking for
// a name made of its first half reads nothing outside it.
#include <cstdlib>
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const std::string displayed = napwell::DisplayedText(markup);
  const std::vector<napwell::StyledRun> runs = napwell::StyledRuns(markup);
  std::string joined;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Require(!runs[i].text.empty());
    Require(i == 0 || !(runs[i].style == runs[i - 1].style));
    Require(runs[i].style.face.size() <= napwell::kLongestFace);
    Require(runs[i].style.link.size() <= napwell::kLongestLink);
    joined += runs[i].text;
  }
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
