/*
 * Checks that the away log holds the newest 100 lines in arrival order and counts those it pushed
 * out, using numbered lines to tell which ones are left.
 */
#include "core/away_log.h"

#include <gtest/gtest.h>

#include <string>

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
    const std::size_t left = c.kept - c.dropped;
    // Ends the test on a wrong size, since the loop below would index past the end of a shorter
    // log.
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
  for (std::size_t i = 0; i < 130; ++i) log.Keep(Numbered(i));
  log.Clear();
  EXPECT_TRUE(log.Empty());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(log.Dropped(), 0u);

  // The 130 lines before the clear had dropped 30; these 101 must report 1, not 31.
  for (std::size_t i = 0; i < 101; ++i) log.Keep(Numbered(i));
  EXPECT_EQ(log.Dropped(), 1u);
  EXPECT_EQ(log.Lines().front(), Numbered(1));
}

}  // namespace
}  // namespace napwell
