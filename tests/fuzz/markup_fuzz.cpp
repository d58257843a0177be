// Any room line read as markup: the displayed text is the runs' texts joined, no run is empty,
// adjacent runs differ in style, no face or link is longer than its bound, decoding never
// lengthens the line, and the runs hold no more than kHeldPerByte bytes of text, face and link per
// byte of the line, and kHeldBeyond more. A displayed line that is a screen name calls that name,
// and looking for a name made of its first half reads nothing outside it.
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

// Every run copies its face and link. Each run holds one byte of text at least, read from one
// byte of the line at least (a character, an entity, a <br>), and adjacent runs differ in style, so
// a tag of three bytes at least ("<b>") stands between them: n >= 4 * runs - 3 for a line of n
// bytes. The runs' texts together are the displayed text, n bytes at most, and each run's face and
// link add kLongestFace + kLongestLink = 2176 bytes at most: 545 * n + 1632 in all.
constexpr std::size_t kLongestStyle = napwell::kLongestFace + napwell::kLongestLink;
constexpr std::size_t kHeldPerByte = 1 + kLongestStyle / 4;
constexpr std::size_t kHeldBeyond = kLongestStyle * 3 / 4;
static_assert(kLongestStyle % 4 == 0, "the bound above divides by four exactly");
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const std::string displayed = napwell::DisplayedText(markup);
  const std::vector<napwell::StyledRun> runs = napwell::StyledRuns(markup);
  std::string joined;
  std::size_t held = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Require(!runs[i].text.empty());
    Require(i == 0 || !(runs[i].style == runs[i - 1].style));
    Require(runs[i].style.face.size() <= napwell::kLongestFace);
    Require(runs[i].style.link.size() <= napwell::kLongestLink);
    joined += runs[i].text;
    held += runs[i].text.size() + runs[i].style.face.size() + runs[i].style.link.size();
  }
  Require(4 * runs.size() <= size + 3);
  Require(held <= kHeldPerByte * size + kHeldBeyond);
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
