#pragma once
// Whether a line read from the transcript shows a line napwell typed, whatever the client did to
// it on display. A client may show the line as typed or as a person reads it, and in either case:
// - a character its ANSI code page lacks reads as "?";
// - a no-break space (`&nbsp;`, `&#160;`) reads as U+00A0, where napwell reads a plain space;
// - spaces in a row show as one, and spaces at either end may go;
// - an entity napwell leaves as written (one it does not know) may show decoded, as one character;
// - a long line may be cut at the client's length limit, with or without "..." or "…" after it.
// Texts are UTF-8. A comparison costs time linear in the lengths of both texts.
#include <cstddef>
#include <string>
#include <string_view>

namespace napwell {

// A line cut shorter than this many characters is not taken for napwell's: a client's length
// limit is never that short, and the owner's short command may be the start of napwell's line
// (an ascii "adv" makes every line of napwell's begin with "adv").
inline constexpr std::size_t kShortestCutLine = 32;

// A text as the comparison takes it: blanks in a row as one space, none at either end, UTF-16.
class EchoText {
 public:
  explicit EchoText(std::string_view utf8);
  // True when this text, read from the room, is how a client may show `expected`.
  bool Shows(const EchoText& expected) const;

 private:
  std::u16string text_;
};

}  // namespace napwell
