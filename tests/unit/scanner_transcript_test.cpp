/*
 * Checks, from tables of rows, the pure text steps behind reading a chat room: cutting a
 * transcript into finished lines, splitting a line into speaker and text, and finding where the
 * new lines begin between two reads. Each step takes plain strings or lists of lines, so no
 * window, timer or scanner is needed. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/transcript.h"

namespace napwell {
namespace {

using Lines = std::vector<std::string>;

// Only the pair CR LF ends a line: a lone CR or LF stays inside its line, and a tail without the
// pair is left out until a later read shows it finished.
TEST(CompleteLines, TakesOnlyLinesEndedByCrLf) {
  const struct {
    const char* transcript;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"A:\thi", {}},
      {"A:\thi\r\nB:\tyo\r\n", {"A:\thi", "B:\tyo"}},
      {"A:\thi\r\nB:\tstill typ", {"A:\thi"}},
      {"A:\thi\r\nB:\tcut at CR\r", {"A:\thi"}},
      {"A:\ta\rb\nc\r\n", {"A:\ta\rb\nc"}},
      {"\r\n\r\n", {"", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompleteLines(c.transcript), c.lines) << c.transcript;
  }
}

TEST(ParseChatLine, SplitsAtTheFirstColonTabAndRejectsLinesWithoutASpeaker) {
  const struct {
    const char* line;
    // Empty text after the separator is still a parsed line, while an empty speaker gives nullopt.
    std::optional<ChatLine> parsed;
  } cases[] = {
      {"User1:\thello", ChatLine{"User1", "hello"}},
      {"Screen Name:\tstartidle lunch", ChatLine{"Screen Name", "startidle lunch"}},
      {"User1:\ttime:\t12:00", ChatLine{"User1", "time:\t12:00"}},
      {"User1:\t", ChatLine{"User1", ""}},
      {"User1:\t\tindented", ChatLine{"User1", "\tindented"}},
      {"Zoë:\tça va", ChatLine{"Zoë", "ça va"}},
      {":\tno speaker", std::nullopt},
      {"User1: hello", std::nullopt},
      {"User1\thello", std::nullopt},
      {"OnlineHost says the room is full", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseChatLine(c.line), c.parsed) << c.line;
  }
}

// The join is the smallest number of lines dropped from the top of `previous` that leaves a
// non-empty rest with which `current` begins. From a,b,c to c,d,e,f two are dropped, the rest is
// "c", and new lines start at index 1.
TEST(FirstNewLine, FindsWhereTheNewLinesBeginAfterLinesDroppedAtTheTop) {
  const struct {
    const char* name;
    Lines previous;
    Lines current;
    // An index equal to the size of `current` means nothing new; nullopt means the reads share no
    // join, which differs from 0, where every line is new.
    std::optional<std::size_t> first_new;
  } cases[] = {
      {"nothing read before: all new", {}, {"a", "b"}, 0},
      {"both empty", {}, {}, 0},
      {"unchanged", {"a", "b"}, {"a", "b"}, 2},
      {"lines added", {"a", "b"}, {"a", "b", "c", "d"}, 2},
      {"one dropped, one added", {"a", "b", "c"}, {"b", "c", "d"}, 2},
      {"two dropped, three added", {"a", "b", "c"}, {"c", "d", "e", "f"}, 1},
      {"dropped, nothing added", {"a", "b", "c"}, {"b", "c"}, 2},
      {"repeated line said again", {"x", "x", "x"}, {"x", "x", "x", "x"}, 3},
      {"repeats after a drop: smallest drop wins", {"a", "x", "x"}, {"x", "x", "x"}, 2},
      {"a lone repeat joins at the smallest drop", {"x", "y", "x"}, {"x", "y", "x", "y"}, 3},
      {"a partial match falls back to a shorter one",
       {"a", "b", "a", "b", "a"},
       {"a", "b", "a", "c"},
       3},
      {"a repeated first line is not taken for the join", {"a", "a", "b"}, {"a", "b", "c"}, 2},
      {"no common run", {"a", "b"}, {"c", "d"}, std::nullopt},
      {"everything dropped", {"a", "b"}, {}, std::nullopt},
      {"a line changed in the middle", {"a", "b", "c"}, {"a", "B", "c", "d"}, std::nullopt},
      {"a repeating full room that reads the same: nothing new",
       {"c", "r", "c", "r"},
       {"c", "r", "c", "r"},
       4},
      {"a repeating full room with one line more", {"c", "r", "c", "r"}, {"r", "c", "r", "x"}, 3},
      {"a full room of period three with two lines more",
       {"a", "b", "c", "a", "b", "c"},
       {"c", "a", "b", "c", "a", "b"},
       4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstNewLine(c.previous, c.current), c.first_new) << c.name;
  }
}

}  // namespace
}  // namespace napwell
