#pragma once
// The client's HTML-like markup on a room line, read as a person sees the line: its text and the
// style of each part.
//
// Tags: font (color as #RRGGBB, RRGGBB or one of the sixteen HTML colour names; face; size 1 to
// 7), b, i, u, s (no style of its own), sub, sup, a (href), br (one space, so that a line stays one
// line), and html, body and p (no text). Tag and attribute names are read in any letter case;
// attribute values are quoted with " or ' or unquoted, and their entities are decoded. A tag is
// '<', an optional '/', a name of letters followed by a space, '/' or '>', and it runs to the next
// '>' with no '<' before it; other tags of that form are dropped, and anything else stays as text
// ("a < b", "<3", "x<y", "<>"). A closing tag ends the innermost open tag of its name and every tag
// opened inside it; a closing tag with no open tag of its name is dropped; an unclosed tag runs to
// the end of the line.
//
// Entities: &amp; &lt; &gt; &quot; &apos;, &nbsp; as a plain space (so that a name spelled with it
// still reads as words), &#NN; and &#xHH; as the code point in UTF-8 (line feed and carriage return
// as a space). An unknown or unterminated entity, and a number that is zero, a surrogate or above
// U+10FFFF, stay as written.
//
// Both functions take time and memory in proportion to the markup's length: the runs' texts
// together hold at most its length, and their faces and links, each held once, at most its length
// again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace napwell {

enum class Script { Normal, Sub, Sup };

// A face or a link, held once however many runs carry it: a line that sets a long link around
// many short runs makes each run no bigger. Compares by its text.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}
  const std::string& str() const { return text_ ? *text_ : Empty(); }
  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.str() == b.str(); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::shared_ptr<const std::string> text_;
};

struct TextStyle {
  bool bold = false, italic = false, underline = false;
  Script script = Script::Normal;
  std::optional<std::uint32_t> colour{};  // 0xRRGGBB, none: the room's default
  SharedText face{};                      // none: empty
  int size = 0;                           // the font tag's size attribute (1..7); 0: default
  SharedText link{};                      // href of an enclosing <a>, else empty
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// A face longer than Windows' longest font face name (31 UTF-16 units, at most 93 bytes of
// UTF-8) and a link longer than the longest address the era's browsers took are not taken: the
// enclosing face or link holds.
inline constexpr std::size_t kLongestFace = 93;
inline constexpr std::size_t kLongestLink = 2083;

// The line as a person reads it, split where the style changes; adjacent runs differ in style.
std::vector<StyledRun> StyledRuns(std::string_view markup);
// The runs' texts joined: the line without its tags, entities decoded.
std::string DisplayedText(std::string_view markup);

}  // namespace napwell
