/*
 * Checks the text made from kept away lines: a count of dropped lines if there are any, then each
 * line's time, speaker and words under its room in brackets.
 */
#include "ui/away_text.h"

#include <gtest/gtest.h>

namespace napwell {
namespace {

struct AwayTextCase {
  const char* name;
  std::vector<AwayLine> lines;
  std::size_t dropped;
  std::string text;
  // Lets GoogleTest print a failing case by its name instead of its raw bytes.
  friend void PrintTo(const AwayTextCase& c, std::ostream* os) { *os << c.name; }
};

class AwayTextTest : public ::testing::TestWithParam<AwayTextCase> {};

TEST_P(AwayTextTest, ShowsEachLineUnderItsRoomOldestFirst) {
  EXPECT_EQ(AwayText(GetParam().lines, GetParam().dropped), GetParam().text);
}

const AwayLine kLobby1{"09:05", "Lobby 1", "Buddy", "sam, lunch?"};
const AwayLine kLobby2{"09:07", "Lobby 1", "Pal", "SAM!"};
const AwayLine kGarden{"10:00", "Garden", "Buddy", "still out, sam?"};

// A room heading comes whenever the room differs from the line before, so Lobby 1, Garden, Lobby 1
// gives three headings for two rooms. Lines are joined by \r\n with none at the end.
INSTANTIATE_TEST_SUITE_P(
    Lines, AwayTextTest,
    ::testing::Values(
        AwayTextCase{"Nothing", {}, 0, ""},
        AwayTextCase{"OneRoom",
                     {kLobby1, kLobby2},
                     0,
                     "[Lobby 1]\r\n09:05  Buddy: sam, lunch?\r\n09:07  Pal: SAM!"},
        AwayTextCase{"RoomChangesAndBack",
                     {kLobby1, kGarden, kLobby2},
                     0,
                     "[Lobby 1]\r\n09:05  Buddy: sam, lunch?\r\n[Garden]\r\n10:00  Buddy: still "
                     "out, sam?\r\n[Lobby 1]\r\n09:07  Pal: SAM!"},
        AwayTextCase{"OneDropped",
                     {kGarden},
                     1,
                     "(1 earlier line not kept)\r\n[Garden]\r\n10:00  Buddy: still out, sam?"},
        AwayTextCase{"ManyDropped",
                     {kGarden},
                     250,
                     "(250 earlier lines not kept)\r\n[Garden]\r\n10:00  Buddy: still out, sam?"}),
    [](const ::testing::TestParamInfo<AwayTextCase>& info) {
      // GoogleTest needs these names to be unique and free of spaces and punctuation.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace napwell
