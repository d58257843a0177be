#include "client/echo_text.h"

#include <string_view>

#include "base/utf16.h"

namespace napwell {
namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\u00A0'; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsAsciiDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsAsciiAlnum(char16_t unit) {
  return IsAsciiDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// The text with every run of blanks (no-break spaces among them) as one space, none at either end.
std::u16string Normalized(std::string_view utf8) {
  std::u16string out;
  bool space_due = false;
  for (const char16_t unit : Utf8ToUtf16(utf8)) {
    if (IsBlank(unit)) {
      space_due = !out.empty();
      continue;
    }
    if (space_due) out.push_back(u' ');
    space_due = false;
    out.push_back(unit);
  }
  return out;
}

// The length of the entity written at `at` ("&name;", "&#123;", "&#x7B;"), or 0 when none is.
std::size_t EntityLength(std::u16string_view text, std::size_t at) {
  constexpr std::size_t kLongestEntity = 34;
  if (text[at] != u'&') return 0;
  std::size_t end = at + 1;
  while (end < text.size() && end - at < kLongestEntity &&
         (IsAsciiAlnum(text[end]) || (end == at + 1 && text[end] == u'#'))) {
    ++end;
  }
  const bool named_or_numbered = end > at + 1 && !(end == at + 2 && text[at + 1] == u'#');
  return named_or_numbered && end < text.size() && text[end] == u';' ? end + 1 - at : 0;
}

enum class Showing { Whole, Start, No };

// Walks both texts once. An entity that the shown text does not hold as written is taken as shown
// decoded, as the one character (or surrogate pair) there.
Showing Compare(std::u16string_view shown, std::u16string_view expected) {
  std::size_t s = 0;
  std::size_t e = 0;
  while (e < expected.size()) {
    if (s == shown.size()) return Showing::Start;
    if (const std::size_t length = EntityLength(expected, e)) {
      if (shown.substr(s, length) == expected.substr(e, length)) {
        s += length;
      } else {
        s += IsHighSurrogate(shown[s]) && s + 1 < shown.size() ? 2 : 1;
      }
      e += length;
      continue;
    }
    const char16_t unit = expected[e];
    if (shown[s] != unit && !(unit >= 0x80 && shown[s] == u'?')) return Showing::No;
    ++s;
    ++e;
  }
  return s == shown.size() ? Showing::Whole : Showing::No;
}

// The shown text without the mark a client may put where it cut a line.
std::u16string_view WithoutCutMark(std::u16string_view shown) {
  if (shown.ends_with(u"...")) {
    shown.remove_suffix(3);
  } else if (shown.ends_with(u"\u2026")) {
    shown.remove_suffix(1);
  }
  while (shown.ends_with(u' ')) shown.remove_suffix(1);
  return shown;
}

}  // namespace

EchoText::EchoText(std::string_view utf8) : text_(Normalized(utf8)) {}

bool EchoText::Shows(const EchoText& expected) const {
  if (Compare(text_, expected.text_) == Showing::Whole) return true;
  const std::u16string_view cut = WithoutCutMark(text_);
  return cut.size() >= kShortestCutLine && Compare(cut, expected.text_) == Showing::Start;
}

}  // namespace napwell
