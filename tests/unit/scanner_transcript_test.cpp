#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/transcript.h"

namespace napwell {
namespace {

using Lines = std::vector<std::string>;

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

TEST(FirstNewLine, FindsWhereTheNewLinesBeginAfterLinesDroppedAtTheTop) {
  const struct {
    const char* name;
    Lines previous;
    Lines current;
    std::optional<std::size_t> first_new;
    std::size_t known_new = 0;
  } cases[] = {
      {"nothing read before: all new", {}, {"a", "b"}, 0},
      {"both empty", {}, {}, 0},
      {"unchanged", {"a", "b"}, {"a", "b"}, 2},
      {"lines added", {"a", "b"}, {"a", "b", "c", "d"}, 2},
      {"one dropped, one added", {"a", "b", "c"}, {"b", "c", "d"}, 2},
      {"two dropped, three added", {"a", "b", "c"}, {"c", "d", "e", "f"}, 1},
      {"dropped, nothing added", {"a", "b", "c"}, {"b", "c"}, 2},
      {"repeated line said again", {"x", "x", "x"}, {"x", "x", "x", "x"}, 3},
      {"repeats after a drop: smallest drop wins",
       {"a", "x", "x"}, {"x", "x", "x"}, 2},
      {"a lone repeat joins at the smallest drop", {"x", "y", "x"}, {"x", "y", "x", "y"}, 3},
      {"no common run", {"a", "b"}, {"c", "d"}, std::nullopt},
      {"everything dropped", {"a", "b"}, {}, std::nullopt},
      {"a line changed in the middle", {"a", "b", "c"}, {"a", "B", "c", "d"}, std::nullopt},
      {"a repeating full room reads the same: nothing new", {"c", "r", "c", "r"},
       {"c", "r", "c", "r"}, 4},
      {"the same read after a known line came: a whole period is new", {"c", "r", "c", "r"},
       {"c", "r", "c", "r"}, 2, 1},
      {"known lines beyond those that came: no join", {"a", "b"}, {"a", "b", "c"}, std::nullopt, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstNewLine(c.previous, c.current, c.known_new), c.first_new) << c.name;
  }
}

}  // namespace
}  // namespace napwell
