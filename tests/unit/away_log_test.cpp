/*
 * Tests the bounded log of lines kept while the owner is away: which lines stay, how many are
 * counted as gone, and how a long text is cut. The lines of the first two tests carry their own
 * number as text, so the content tells which ones were dropped.
 */
#include "core/away_log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/unit/fakes/away_line_printer.h"

namespace napwell {
namespace {

AwayLine Numbered(std::size_t number) { return {"10:00", "Lobby", "Ann", std::to_string(number)}; }

TEST(AwayLog, KeepsTheNewestHundredOldestFirstAndCountsTheOnesThatWent) {
  const struct {
    std::size_t kept;
    std::size_t first;  // the number of the oldest line left
    std::size_t dropped;
  } cases[] = {{1, 0, 0}, {99, 0, 0}, {100, 0, 0}, {101, 1, 1}, {250, 150, 150}};
  for (const auto& c : cases) {
    AwayLog log;
    for (std::size_t i = 0; i < c.kept; ++i) log.Keep(Numbered(i));
    // With 250 lines kept, 150 go and 100 are left: numbers 150 to 249, so index 0 must hold
    // number 150.
    const std::size_t left = c.kept - c.dropped;
    // Stops the test on a wrong size, since the loop below indexes up to left.
    ASSERT_EQ(log.Lines().size(), left) << c.kept;
    for (std::size_t i = 0; i < left; ++i) {
      EXPECT_EQ(log.Lines()[i], Numbered(c.first + i)) << c.kept << " kept, line " << i;
    }
    EXPECT_EQ(log.Dropped(), c.dropped) << c.kept;
    EXPECT_FALSE(log.Empty()) << c.kept;
  }
}

TEST(AwayLog, ClearEmptiesItAndRestartsTheCount) {
  AwayLog log;
  EXPECT_TRUE(log.Empty());
  // 130 lines leave a count of 30, so Clear has both lines and a count to reset.
  for (std::size_t i = 0; i < 130; ++i) log.Keep(Numbered(i));
  log.Clear();
  EXPECT_TRUE(log.Empty());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(log.Dropped(), 0u);

  for (std::size_t i = 0; i < 101; ++i) log.Keep(Numbered(i));
  // One line past the limit after the clear: a count that had gone on from before would be 31.
  EXPECT_EQ(log.Dropped(), 1u);
  EXPECT_EQ(log.Lines().front(), Numbered(1));
}

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The cut counts characters, not bytes, and never splits one: "é" is two bytes, "€" three, "😀"
// four.
TEST(AwayLog, CutsAKeptTextAtAThousandCharactersEndingInAnEllipsis) {
  const std::string kEllipsis = "\u2026";
  // The ellipsis takes one of the thousand places: 1001 characters become 999 and the ellipsis,
  // while exactly 1000 stay whole. 1000 two-byte characters are 2000 bytes and still uncut, which
  // a limit in bytes would not allow.
  const struct {
    const char* name;
    std::string text;
    std::string kept;
  } cases[] = {
      {"999 characters", Repeat("a", 999), Repeat("a", 999)},
      {"1000 characters", Repeat("a", 1000), Repeat("a", 1000)},
      {"1000 characters ending in an ellipsis", Repeat("a", 999) + kEllipsis,
       Repeat("a", 999) + kEllipsis},
      {"1001 characters", Repeat("a", 1001), Repeat("a", 999) + kEllipsis},
      {"64 KiB", Repeat("a", 64 * 1024), Repeat("a", 999) + kEllipsis},
      {"1000 two-byte characters", Repeat("\u00E9", 1000), Repeat("\u00E9", 1000)},
      {"1001 two-byte characters", Repeat("\u00E9", 1001), Repeat("\u00E9", 999) + kEllipsis},
      {"1000 bytes of two-byte characters", Repeat("\u00E9", 500), Repeat("\u00E9", 500)},
      {"a three-byte character where the cut falls", Repeat("a", 998) + "\u20AC\u20ACb",
       Repeat("a", 998) + "\u20AC" + kEllipsis},
      {"four-byte characters", Repeat("\U0001F600", 1500), Repeat("\U0001F600", 999) + kEllipsis},
  };
  for (const auto& c : cases) {
    AwayLog log;
    log.Keep({"10:00", "Lobby", "Ann", c.text});
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Lines()[0], (AwayLine{"10:00", "Lobby", "Ann", c.kept})) << c.name;
  }
}

}  // namespace
}  // namespace napwell
