/*
 * Checks the conversions between UTF-8 and UTF-16: valid text survives both ways, and malformed
 * input turns into U+FFFD instead of being dropped.
 */
#include "base/utf16.h"

#include <gtest/gtest.h>

namespace napwell {
namespace {

TEST(Utf16, ValidTextRoundTrips) {
  // The explicit length keeps the embedded NUL, which would otherwise end the string after "a".
  const std::string cases[] = {"", "napwell", "\xE2\x80\xBA", "caf\xC3\xA9 \xF0\x9F\x98\x80 x",
                               std::string("a\0b", 3)};
  for (const auto& text : cases) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf16("\xE2\x80\xBA"), u"\u203A");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(Utf16, InvalidInputBecomesReplacementCharacters) {
  // Each rejected byte gives its own U+FFFD, so the two bytes of a cut sequence give two.
  const std::pair<std::string, std::u16string> cases[] = {
      {"\x9B", u"\uFFFD"},                                // a lone Windows-1252 byte
      {"a\xE2\x80", u"a\uFFFD\uFFFD"},                    // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& [utf8, utf16] : cases) EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
  // An unpaired surrogate becomes U+FFFD, EF BF BD in UTF-8, and its neighbour stays.
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf16ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
}

}  // namespace
}  // namespace napwell
