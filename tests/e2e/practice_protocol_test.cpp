// The practice room's platform-free parts: what the end-to-end tests rely on to read its events
// byte for byte and to drive it.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "practice/command.h"
#include "practice/escaping.h"
#include "practice/event_line.h"
#include "practice/faults.h"
#include "practice/flood.h"
#include "practice/host_echo.h"
#include "practice/keywords.h"
#include "practice/network_commands.h"
#include "practice/number_argument.h"
#include "practice/options.h"
#include "practice/reads_as.h"
#include "practice/rendering.h"
#include "practice/room_transcript.h"

namespace practice {
namespace {

// Every count, delay and index the commands take: the whole word, in bounds, else nothing.
TEST(NumberArgument, TheWholeWordIsANumberWithinItsBounds) {
  const struct {
    const char* word;
    std::optional<int> in_0_to_100;
  } cases[] = {{"0", 0},
               {"100", 100},
               {"42", 42},
               {"101", std::nullopt},
               {"-1", std::nullopt},
               {"", std::nullopt},
               {"7x", std::nullopt},
               {" 7", std::nullopt},
               {"+7", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(NumberIn<int>(c.word, 0, 100), c.in_0_to_100) << c.word;
  EXPECT_EQ(PositiveNumber("1"), 1);
  EXPECT_EQ(PositiveNumber("0"), std::nullopt);
  EXPECT_EQ(PositiveNumber<std::size_t>("18446744073709551616"), std::nullopt);
}

// The round trip covers all 256 byte values, NUL among them, so a text can carry any byte through
// an event line and come back the same.
TEST(Escaping, EveryByteSurvivesTheRoundTripAndOnlyPrintableAsciiStandsAsIs) {
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  const std::string escaped = EscapeBytes(all_bytes);
  EXPECT_EQ(UnescapeBytes(escaped), all_bytes);
  for (char c : escaped) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second. Either way an unescaped high byte is caught.
    EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
  }
  // Backslash and tab have short escapes. CR, LF and 0x9b come out as \x with two lower-case hex
  // digits, so the writer has one fixed form for each byte.
  EXPECT_EQ(EscapeBytes("a\\b\tc\r\n\x9b"), "a\\\\b\\tc\\x0d\\x0a\\x9b");
}

TEST(Escaping, BrokenEscapesAreRefused) {
  // In turn: a backslash with nothing after it, alone and at the end of a text; an unknown escape
  // letter; no hex digits, then only one; and a wrong first or second digit. None is passed
  // through as literal text.
  for (const char* broken : {"\\", "ab\\", "\\q", "\\x", "\\x4", "\\xg0", "\\x0g"}) {
    EXPECT_FALSE(UnescapeBytes(broken)) << broken;
  }
  // The reader takes more than the writer produces: \r and \n as short forms, and hex digits in
  // either case.
  EXPECT_EQ(UnescapeBytes("\\r\\n\\x9B\\x9b"), "\r\n\x9b\x9b");
}

TEST(EventLine, FieldsWithTabsAndLineBreaksSplitBackExactly) {
  // The last field holds the very characters that structure an event line, the tab between fields
  // and the newline at its end. Unescaped, it would split into further fields and lines, one of
  // them looking as if Mallory had spoken.
  const std::string line = FormatEventLine({"said", "Lobby", "Bob", "a\tb\r\nMallory:\tc"});
  ASSERT_EQ(line.back(), '\n');
  // The only newline is the final one, so a reader can cut the stream at newlines before it undoes
  // any escape.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  // The parser takes the line without its newline, so the test cuts the last character off first.
  EXPECT_EQ(ParseEventLine(line.substr(0, line.size() - 1)),
            (std::vector<std::string>{"said", "Lobby", "Bob", "a\tb\r\nMallory:\tc"}));
  // A tab at the end means one more field that is empty; it is not dropped. A single bad escape
  // refuses the whole line, as the next check shows.
  EXPECT_EQ(ParseEventLine("pong\t"), (std::vector<std::string>{"pong", ""}));
  EXPECT_FALSE(ParseEventLine("said\tbad\\"));
}

// A command line with the verb and the decoded arguments it must give.
struct CommandCase {
  const char* line;
  const char* verb;
  std::vector<std::string> args;
};

TEST(Command, TheLastArgumentTakesTheRestOfTheLine) {
  const CommandCase cases[] = {
      {"signon Bob Smith", "signon", {"Bob Smith"}},
      {"signoff", "signoff", {}},
      {"say Bob hello  there ", "say", {"Bob", "hello  there "}},
      {"say Bob ", "say", {"Bob", ""}},
      {"say Big\\x20Bob \\x9b\\t", "say", {"Big Bob", "\x9b\t"}},
      {"sayin Den Bob hi all", "sayin", {"Den", "Bob", "hi all"}},
      {"flood 10 Bob line", "flood", {"10", "Bob", "line"}},
      {"flood 10 Bob line 3 Owner stop idle",
       "flood",
       {"10", "Bob", "line", "3", "Owner", "stop idle"}},
      {"transcript", "transcript", {}},
      {"fault im-window slow 200", "fault", {"im-window", "slow", "200"}},
      {"type hello  there", "type", {"hello  there"}},
      {"typein Big\\x20Den hi all", "typein", {"Big Den", "hi all"}},
      {"echo 50 1500", "echo", {"50", "1500"}},
      {"lose rate 30 7", "lose", {"rate", "30", "7"}},
      {"hang 3", "hang", {"3"}},
      {"shown", "shown", {}},
      {"readsas rendered", "readsas", {"rendered"}},
      {"readsas rendered nbsp onespace cut 60",
       "readsas",
       {"rendered", "nbsp", "onespace", "cut", "60"}},
      {"fault enter-late 2500", "fault", {"enter-late", "2500"}},
  };
  for (const CommandCase& c : cases) {
    const auto parsed = ParseCommand(c.line);
    ASSERT_TRUE(std::holds_alternative<Command>(parsed))
        << c.line << ": " << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Command>(parsed).verb, c.verb) << c.line;
    EXPECT_EQ(std::get<Command>(parsed).args, c.args) << c.line;
  }
}

TEST(Command, MalformedLinesAreRefusedWithAReason) {
  // "say Bob" lacks the space that would begin an empty text, so it is refused although "say Bob "
  // is accepted above. Verbs match by exact case, an argument too many is refused as well as one
  // too few, and a bad escape refuses the line.
  for (const char* line : {"shout Bob hi", "say Bob", "signon", "signoff now", "say Bob \\q",
                           "Say Bob hi", "type", "typein Den", "hang", "readsas"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseCommand(line))) << line;
  }
}

// The room's code page in these tests: Latin-1, whose bytes are the first 256 code points
// (Windows-1252 differs from it only from 0x80 to 0x9F).
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (const char c : latin1) {
    // Where char is signed, 0xE9 would be negative and pass the test below as if it were ASCII;
    // the cast keeps it at 233.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // The top two bits go into the first byte and the low six into the second: 0xE9 gives 0xC0 |
      // 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// A shown line as a read of the box returns it.
std::string LineText(const ShownLine& line) {
  std::string text = line.speaker + ":\t";
  for (const napwell::StyledRun& run : line.runs) text += run.text;
  return text + "\r\n";
}

constexpr ReadsAs kRendered{};
constexpr ReadsAs kMarkup{ReadsAs::Mode::Markup, {}};

std::string ShownText(const RoomTranscript& transcript, const ReadsAs& reads_as = kRendered) {
  std::string text;
  for (std::size_t index = 0; index < transcript.LineCount(); ++index) {
    text += LineText(transcript.Shown(index, reads_as, 1000));
  }
  return text;
}

TEST(RoomTranscript, KeepsTheNewest250LinesOldestFirstAsSaidAndRendered) {
  RoomTranscript transcript(Latin1ToUtf8);
  for (int n = 1; n <= 260; ++n) transcript.Add("Bob", "<b>line " + std::to_string(n) + "</b>");
  EXPECT_EQ(transcript.LineCount(), 250u);
  EXPECT_TRUE(transcript.Text().starts_with("Bob:\t<b>line 11</b>\r\nBob:\t<b>line 12</b>\r\n"));
  EXPECT_TRUE(transcript.Text().ends_with("Bob:\t<b>line 260</b>\r\n"));
  EXPECT_TRUE(ShownText(transcript).starts_with("Bob:\tline 11\r\nBob:\tline 12\r\n"));
  EXPECT_TRUE(ShownText(transcript).ends_with("Bob:\tline 260\r\n"));
  EXPECT_EQ(ShownText(transcript).size(), transcript.Text().size() - 250 * 7);
  EXPECT_EQ(ShownText(transcript, kMarkup), transcript.Text());
}

// Lines said in the room's code page, kept as said and shown in UTF-8, each run in its style.
TEST(RoomTranscript, EachLineIsShownFromTheRoomsCodePageInUtf8RunByRun) {
  RoomTranscript transcript(Latin1ToUtf8);
  transcript.Add("Ren\xe9", "<font face=arial>caf\xe9 &amp; <i>tea</i>&#x263A;</font>");
  transcript.Add("Bob", "a < b, <3 &bogus; &#0;");
  transcript.Add("Cy", "<font color=#ff0000></font>");
  EXPECT_EQ(transcript.Text(),
            "Ren\xe9:\t<font face=arial>caf\xe9 &amp; <i>tea</i>&#x263A;</font>\r\n"
            "Bob:\ta < b, <3 &bogus; &#0;\r\n"
            "Cy:\t<font color=#ff0000></font>\r\n");
  EXPECT_EQ(ShownText(transcript),
            "Ren\xC3\xA9:\tcaf\xC3\xA9 & tea\xE2\x98\xBA\r\n"
            "Bob:\ta < b, <3 &bogus; &#0;\r\n"
            "Cy:\t\r\n");
  const ShownLine first = transcript.Shown(0, kRendered, 1000);
  ASSERT_EQ(first.runs.size(), 3u);
  EXPECT_EQ(first.runs[0].style.face, "arial");
  EXPECT_FALSE(first.runs[0].style.italic);
  EXPECT_TRUE(first.runs[1].style.italic);
  EXPECT_EQ(first.runs[1].text, "tea");
  EXPECT_TRUE(transcript.Shown(2, kRendered, 1000).runs.empty());
  const ShownLine as_said = transcript.Shown(0, kMarkup, 1000);
  ASSERT_EQ(as_said.runs.size(), 1u);
  EXPECT_EQ(as_said.runs[0].style, napwell::TextStyle{});
}

// The box shows the lines rendered as the client does, the speaker whole.
TEST(RoomTranscript, ShowsEachLineAsTheClientRendersIt) {
  RoomTranscript transcript(Latin1ToUtf8);
  transcript.Add("Ann  Lee", "a&nbsp;&nbsp;b    c&#9829;d");
  transcript.Add("Bob", "<b>short</b>");
  const ReadsAs rendering{ReadsAs::Mode::Rendered,
                          {.no_break_space = true, .one_space = true, .cut_after = 7}};
  EXPECT_EQ(ShownText(transcript, rendering),
            "Ann  Lee:\ta\xC2\xA0\xC2\xA0"
            "b c\xE2\x99\xA5\r\nBob:\tshort\r\n");
  EXPECT_EQ(ShownText(transcript),
            "Ann  Lee:\ta  b    c\xE2\x99\xA5"
            "d\r\nBob:\tshort\r\n");
}

// The limit counts the name, colon and tab, but neither the "..." nor the line break. "Bob:" and
// its tab take 5 bytes, so a limit of 10 lets "12345" through whole, and a limit of 9 leaves
// "1234" and adds the dots.
struct ShownLineCase {
  const char* name;
  std::string text;   // said by "Bob"
  std::size_t limit;  // bytes of a shown line
  std::string shown;
};

TEST(RoomTranscript, ShownLinesAreRenderedThenCutAtTheLimitOnACharactersStart) {
  const ShownLineCase cases[] = {
      {"under the limit", "12345", 10, "Bob:\t12345\r\n"},
      {"cut", "12345", 9, "Bob:\t1234...\r\n"},
      {"markup past the limit, its text under it", "<b><i><u>12345</u></i></b>", 10,
       "Bob:\t<b>12345\r\n"},
      {"rendered text past the limit", "<b>12345</b>", 9, "Bob:\t<b>1234...\r\n"},
      {"a cut in a later run", "12<b>345</b>", 9, "Bob:\t12<b>34...\r\n"},
      // "ab\xC3\xA9" in UTF-8: a cut after 8 bytes would split the character.
      {"a two-byte character at the cut", "ab\xe9", 8, "Bob:\tab...\r\n"},
      {"a two-byte character just before the cut", "ab\xe9", 9, "Bob:\tab\xC3\xA9\r\n"},
      {"a three-byte character at the cut", "a&#x263A;", 8, "Bob:\ta...\r\n"},
      {"a NUL, which would end the text shown", std::string("a\0b", 3), 10, "Bob:\ta b\r\n"},
  };
  for (const ShownLineCase& c : cases) {
    RoomTranscript transcript(Latin1ToUtf8);
    transcript.Add("Bob", c.text);
    const ShownLine line = transcript.Shown(0, kRendered, c.limit);
    std::string shown = line.speaker + ":\t";
    for (const napwell::StyledRun& run : line.runs) {
      shown += run.style.bold ? "<b>" + run.text : run.text;
    }
    EXPECT_EQ(shown + "\r\n", c.shown) << c.name;
    EXPECT_EQ(transcript.Text(), "Bob:\t" + c.text + "\r\n") << c.name << ": kept whole";
  }
}

TEST(RoomTranscript, WholeLinesKeepTheirTextPastTheLimitInOnePlainRun) {
  RoomTranscript transcript(Latin1ToUtf8);
  transcript.Add("Bob", "12<b>345</b><i>6&amp;7</i>");
  ReadsAs whole;
  whole.whole_lines = true;
  const ShownLine line = transcript.Shown(0, whole, 8);  // "Bob:\t" and three bytes
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[0].text, "12");
  EXPECT_EQ(line.runs[1].text, "3");
  EXPECT_TRUE(line.runs[1].style.bold);
  EXPECT_EQ(line.runs[2].text, "456&7");
  EXPECT_EQ(line.runs[2].style, napwell::TextStyle{});
}

TEST(RoomTranscript, LinesAreNumberedSoThatADisplayFindsTheNewOnesAndTheDroppedOnes) {
  RoomTranscript transcript(Latin1ToUtf8);
  EXPECT_EQ(transcript.AddedCount(), 0u);
  for (int n = 1; n <= 260; ++n) transcript.Add("Bob", std::to_string(n));
  EXPECT_EQ(transcript.AddedCount(), 260u);
  EXPECT_EQ(transcript.AddedCount() - transcript.LineCount(), 10u);
  EXPECT_EQ(LineText(transcript.Shown(0, kRendered, 1000)), "Bob:\t11\r\n");
  EXPECT_EQ(LineText(transcript.Shown(249, kRendered, 1000)), "Bob:\t260\r\n");
}

TEST(RoomTranscript, LineBreaksAreRemovedFromWhatIsSaid) {
  // Transcript lines end in CR LF, so a break left in a text would let Bob produce a line that
  // seems to be Mallory's. Single CRs and LFs go too, in either order; the tab stays.
  EXPECT_EQ(RemoveLineBreaks("a\r\nMallory:\tb\n\rc"), "aMallory:\tbc");
  EXPECT_EQ(RemoveLineBreaks("\r\n\r"), "");
}

// A host echo on a clock of the test's own: lines typed at given moments, taken as they fall due.
class HostEchoClock : public ::testing::Test {
 protected:
  using Ms = std::chrono::milliseconds;

  // Moments are counted from the clock's zero point and handed to the echo, so no test here waits
  // for real time.
  static HostEcho::TimePoint At(int ms) { return HostEcho::TimePoint{} + Ms(ms); }
  void TypeAt(int ms, const std::string& text) {
    echo_.Type({7, "Lobby", "Tarvish", text}, At(ms));
  }
  // The lines due at that moment, "text" when shown and "-text" when lost.
  std::vector<std::string> TakeAt(int ms) {
    std::vector<std::string> taken;
    // Taking removes the lines: each comes out once, and the next call returns only what has
    // fallen due since.
    for (const EchoedLine& echoed : echo_.TakeDue(At(ms))) {
      taken.push_back((echoed.lost ? "-" : "") + echoed.line.text);
    }
    return taken;
  }
  // Types `count` lines 10 ms apart and takes them in 1 ms steps: the moment each one came out,
  // in the order they came, and which were lost.
  struct Echoed {
    std::vector<std::string> texts;
    std::vector<int> typed_ms;
    std::vector<int> out_ms;
    std::vector<bool> lost;
  };
  Echoed TypeAndTake(int count) {
    Echoed echoed;
    for (int n = 0; n < count; ++n) {
      echo_.Type({7, "Lobby", "Tarvish", std::to_string(n)}, At(10 * n));
      echoed.typed_ms.push_back(10 * n);
    }
    // All lines are typed before the first is taken, and the loop runs until none is pending.
    // Steps of 1 ms make each recorded moment the first whole millisecond at which the line was
    // due.
    for (int ms = 0; echo_.NextDue(); ++ms) {
      for (const EchoedLine& line : echo_.TakeDue(At(ms))) {
        echoed.texts.push_back(line.line.text);
        echoed.out_ms.push_back(ms);
        echoed.lost.push_back(line.lost);
      }
    }
    return echoed;
  }

  HostEcho echo_;
};

TEST_F(HostEchoClock, WithoutADelayALineIsDueTheMomentItIsTyped) {
  EXPECT_FALSE(echo_.NextDue());
  TypeAt(5, "hi");
  // The next due moment is what a caller can sleep until; it is empty while no line is pending.
  EXPECT_EQ(echo_.NextDue(), At(5));
  EXPECT_EQ(TakeAt(5), std::vector<std::string>{"hi"});
  EXPECT_FALSE(echo_.NextDue());
}

TEST_F(HostEchoClock, AFixedDelayHoldsEachLineExactlyThatLong) {
  echo_.SetDelay({Ms(300), Ms(300)});
  TypeAt(0, "one");
  TypeAt(50, "two");
  EXPECT_EQ(echo_.NextDue(), At(300));
  EXPECT_TRUE(TakeAt(299).empty());
  EXPECT_EQ(TakeAt(300), std::vector<std::string>{"one"});
  EXPECT_TRUE(TakeAt(349).empty());
  // "two" was due at 350 and is taken at 400: a take returns what is overdue, not just what is due
  // at that exact moment.
  EXPECT_EQ(TakeAt(400), std::vector<std::string>{"two"}) << "late takes get what fell due";
}

TEST_F(HostEchoClock, RandomDelaysNeverLetALineOvertakeAnEarlierOne) {
  echo_.SetDelay({Ms(50), Ms(1500)});
  const Echoed echoed = TypeAndTake(200);
  // The loop below indexes 200 entries, so a missing line must stop the test here.
  ASSERT_EQ(echoed.texts.size(), 200u);
  std::set<int> delays;
  for (int n = 0; n < 200; ++n) {
    EXPECT_EQ(echoed.texts[n], std::to_string(n)) << "out of the order typed";
    EXPECT_GE(echoed.out_ms[n], echoed.typed_ms[n] + 50) << n;
    // Holding a line behind an earlier one cannot break this bound. If the line typed at 0 draws
    // 1500 and the one typed at 10 draws 50, the second waits from 60 until 1500, which is 1490 ms
    // after it was typed.
    EXPECT_LE(echoed.out_ms[n], echoed.typed_ms[n] + 1500) << n;
    delays.insert(echoed.out_ms[n] - echoed.typed_ms[n]);
  }
  // One delay drawn once and used for all the lines would leave a single value in the set.
  EXPECT_GT(delays.size(), 20u) << "the delays are not drawn";
}

TEST_F(HostEchoClock, TheNextLinesAreLostBeforeAnyChanceAndKeepTheirPlace) {
  echo_.SetDelay({Ms(100), Ms(100)});
  echo_.LoseNext(2);
  // All four are typed at the same moment and fall due together, so this also checks that ties
  // keep the order typed. A lost line still comes out at its due moment, marked as lost, so that
  // the loss can be reported in its place.
  for (const char* text : {"a", "b", "c", "d"}) TypeAt(0, text);
  EXPECT_EQ(TakeAt(100), (std::vector<std::string>{"-a", "-b", "c", "d"}));
  echo_.LoseNext(3);
  // Cancels the three losses still pending, so "e" gets through.
  echo_.LoseNone();
  TypeAt(200, "e");
  EXPECT_EQ(TakeAt(300), std::vector<std::string>{"e"});
}

TEST_F(HostEchoClock, LossAtARateRepeatsForASeed) {
  const auto lost_lines = [](int percent, std::uint32_t seed, int count) {
    // A new echo for each call starts the draws from the seed again; draws left over from an
    // earlier call would break the comparison.
    HostEcho echo;
    echo.LoseAtRate(percent, seed);
    std::vector<int> lost;
    for (int n = 0; n < count; ++n) echo.Type({7, "Lobby", "Tarvish", "x"}, HostEcho::TimePoint{});
    // Without a delay everything typed at this moment is due at once, in the order typed, so index
    // n is the nth line.
    const std::vector<EchoedLine> out = echo.TakeDue(HostEcho::TimePoint{});
    for (int n = 0; n < count; ++n) {
      if (out[n].lost) lost.push_back(n);
    }
    return lost;
  };
  EXPECT_EQ(lost_lines(30, 7, 100), lost_lines(30, 7, 100));
  EXPECT_NE(lost_lines(30, 7, 100), lost_lines(30, 8, 100));
  const std::size_t lost_of_1000 = lost_lines(30, 7, 1000).size();
  // 30 percent of 1000 is 300, with a standard deviation of about 14.5; the bounds lie some four
  // deviations away on either side. The seed is fixed, so the count does not vary between runs.
  EXPECT_GT(lost_of_1000, 240u);
  EXPECT_LT(lost_of_1000, 360u);
  // Rates of 0 and 100 are exact: no line is lost, or every one is.
  EXPECT_TRUE(lost_lines(0, 7, 100).empty());
  EXPECT_EQ(lost_lines(100, 7, 100).size(), 100u);
}

struct NetworkCommandCase {
  std::vector<std::string> args;
  bool valid;
};

TEST(NetworkCommands, EchoTakesAFixedDelayOrARange) {
  // Values are milliseconds. Equal ends make a valid range, reversed ends do not, and 3600001, one
  // past an hour, is refused.
  const NetworkCommandCase cases[] = {
      {{"0"}, true},          {{"300"}, true},         {{"50", "1500"}, true},
      {{"300", "300"}, true}, {{"1500", "50"}, false}, {{"-1"}, false},
      {{"x"}, false},         {{"3600001"}, false},    {{"1", "2", "3"}, false},
  };
  for (const NetworkCommandCase& c : cases) {
    EXPECT_EQ(ParseEcho(c.args).has_value(), c.valid) << c.args[0];
  }
  const std::optional<EchoDelay> range = ParseEcho({"50", "1500"});
  ASSERT_TRUE(range);
  EXPECT_EQ(range->min, std::chrono::milliseconds(50));
  EXPECT_EQ(range->max, std::chrono::milliseconds(1500));
  // A single value also sets the upper end, which makes the delay fixed.
  EXPECT_EQ(ParseEcho({"300"})->max, std::chrono::milliseconds(300));
}

TEST(NetworkCommands, LoseTakesARateTheNextLinesOrNone) {
  // A rate runs from 0 to 100, both included, while a count of next lines must be at least 1.
  // "none" takes nothing after it.
  const NetworkCommandCase cases[] = {
      {{"rate", "30"}, true},       {{"rate", "30", "7"}, true}, {{"rate", "0"}, true},
      {{"rate", "100"}, true},      {{"next", "2"}, true},       {{"none"}, true},
      {{"rate", "101"}, false},     {{"rate", "-5"}, false},     {{"rate"}, false},
      {{"rate", "30", "x"}, false}, {{"next", "0"}, false},      {{"next"}, false},
      {{"none", "1"}, false},       {{"some", "1"}, false},
  };
  for (const NetworkCommandCase& c : cases) {
    EXPECT_EQ(ParseLoss(c.args).has_value(), c.valid) << c.args[0] << " " << c.args.size();
  }
  const std::optional<LineLoss> rate = ParseLoss({"rate", "30", "7"});
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->kind, LineLoss::Kind::Rate);
  // The amount depends on the kind: a percentage for a rate, a number of lines for "next".
  EXPECT_EQ(rate->amount, 30);
  EXPECT_EQ(rate->seed, 7u);
  // Without a seed the rate uses 1, so a run repeats even when none is given.
  EXPECT_EQ(ParseLoss({"rate", "30"})->seed, 1u);
  EXPECT_EQ(ParseLoss({"next", "2"})->amount, 2);
}

TEST(NetworkCommands, SlowReadsLastTheirPeriodOrUntilChanged) {
  using std::chrono::milliseconds;
  const auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  // The delay is in milliseconds and the period in seconds, counted from the moment passed in. The
  // end is exclusive: slow at 9999 ms, back to no delay at 10000 ms.
  const std::optional<SlowReads> period = ParseSlowReads({"1500", "10"}, now);
  ASSERT_TRUE(period);
  EXPECT_EQ(period->DelayAt(now), milliseconds(1500));
  EXPECT_EQ(period->DelayAt(now + milliseconds(9999)), milliseconds(1500));
  EXPECT_EQ(period->DelayAt(now + milliseconds(10000)), milliseconds(0));
  const std::optional<SlowReads> lasting = ParseSlowReads({"200"}, now);
  ASSERT_TRUE(lasting);
  EXPECT_EQ(lasting->DelayAt(now + std::chrono::hours(100)), milliseconds(200));
  // A delay of 0 is valid and turns slow reads off, whereas a period of 0 is refused below.
  EXPECT_EQ(ParseSlowReads({"0"}, now)->DelayAt(now), milliseconds(0));
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"1500", "0"}, {"x"}, {"1500", "10", "1"}, {"-1"}}) {
    EXPECT_FALSE(ParseSlowReads(bad, now)) << bad[0];
  }
}

TEST(NetworkCommands, HangTakesItsLengthAndWhenItStarts) {
  // Both values are in seconds. The start defaults to 0, which means at once; the length must be
  // at least 1, and 3601, one past an hour, is refused.
  const std::optional<Hang> now = ParseHang({"3"});
  ASSERT_TRUE(now);
  EXPECT_EQ(now->length, std::chrono::seconds(3));
  EXPECT_EQ(now->after, std::chrono::seconds(0));
  EXPECT_EQ(ParseHang({"3", "20"})->after, std::chrono::seconds(20));
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"0"}, {"x"}, {"3", "-1"}, {"3", "1", "2"}, {"3601"}}) {
    EXPECT_FALSE(ParseHang(bad)) << bad[0];
  }
}

TEST(Keywords, OnlyTheInstantMessageLinkOpensAMessageWindow) {
  EXPECT_EQ(InstantMessageRecipient("aol://9293:Bob"), "Bob");
  // Blanks and tabs after the name are trimmed, but the space inside "Big Bob" stays. The link
  // must begin at the first character, so a leading space makes it no link at all.
  EXPECT_EQ(InstantMessageRecipient("aol://9293:$IM_OFF \t "), "$IM_OFF");
  EXPECT_EQ(InstantMessageRecipient("aol://9293:Big Bob "), "Big Bob");
  EXPECT_FALSE(InstantMessageRecipient(" aol://9293:Bob"));
  EXPECT_FALSE(InstantMessageRecipient("aol://9294:Bob"));
  EXPECT_FALSE(InstantMessageRecipient("Chat "));
  EXPECT_EQ(ImSwitchFor("$IM_OFF"), ImSwitch::Off);
  EXPECT_EQ(ImSwitchFor("$IM_ON"), ImSwitch::On);
  // The switch names match by exact case.
  EXPECT_EQ(ImSwitchFor("$im_on"), ImSwitch::None);
}

TEST(Flood, MixedLinesReplaceEveryNthLine) {
  // Five lines of "x" by Bob, every second one replaced by the owner's. Lines count from 1 and
  // replaced ones use up their number, so the fifth says x5, not x3.
  const FloodPlan plan{5, "Bob", "x", 2, "Owner", "stopidle"};
  EXPECT_EQ(FloodLineAt(plan, 1).text, "x1");
  EXPECT_EQ(FloodLineAt(plan, 2).speaker, "Owner");
  EXPECT_EQ(FloodLineAt(plan, 2).text, "stopidle");
  EXPECT_EQ(FloodLineAt(plan, 5).text, "x5");
}

TEST(Flood, PaceNeverBurstsPastAFiftiethOfASecondsWorth) {
  // The arguments behave as milliseconds passed, lines per second, lines already said and the
  // total. One line is due at the very start, then the pace adds more: 100 ms at 500 a second
  // gives 50 + 1 = 51. With 1 said, 50 are outstanding, and the cap of 500 / 50 lets out 10.
  EXPECT_EQ(FloodLinesDue(0, 500, 0, 1000), 1);
  EXPECT_EQ(FloodLinesDue(100, 500, 1, 1000), 10);  // 51 due, at most 10 at once
  EXPECT_EQ(FloodLinesDue(100, 500, 51, 1000), 0);
  // Near the end the total is the limit: 995 of 1000 are said, so 5 remain.
  EXPECT_EQ(FloodLinesDue(100000, 500, 995, 1000), 5);
  EXPECT_EQ(FloodLinesDue(10, 10, 1, 5), 0);
  // Here 10 / 50 would round down to no lines at all; the cap is never below one, so slow floods
  // still move on.
  EXPECT_EQ(FloodLinesDue(100, 10, 1, 5), 1);  // slow paces still say one line at a time
}

TEST(Faults, CommandsSetAndResetTheFaults) {
  Faults faults;
  EXPECT_FALSE(ApplyFault(faults, {"im-window", "slow", "150"}));
  EXPECT_EQ(faults.im_child_delay_ms, 150u);
  EXPECT_FALSE(ApplyFault(faults, {"quit-after-lines", "2"}));
  EXPECT_FALSE(CountDown(faults.quit_after_lines));
  EXPECT_TRUE(CountDown(faults.quit_after_lines));
  EXPECT_FALSE(CountDown(faults.quit_after_lines)) << "a fault that fired stays off";
  EXPECT_FALSE(ApplyFault(faults, {"im-box", "never"}));
  EXPECT_TRUE(faults.im_box_never);
  EXPECT_FALSE(ApplyFault(faults, {"enter-late", "2500"}));
  EXPECT_EQ(faults.enter_late_ms, 2500u);
  EXPECT_FALSE(ApplyFault(faults, {"enter-late", "normal"}));
  EXPECT_EQ(faults.enter_late_ms, 0u);
  EXPECT_FALSE(ApplyFault(faults, {"enter-late", "10"}));
  EXPECT_FALSE(ApplyFault(faults, {"none"}));
  EXPECT_EQ(faults.im_child_delay_ms, 0u);
  EXPECT_FALSE(faults.im_box_never);
  EXPECT_EQ(faults.enter_late_ms, 0u);
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"im-window", "slow", "0"},
                                              {"quit-after-lines", "x"},
                                              {"im-window"},
                                              {"none", "now"},
                                              {"im-box", "slow", "10"},
                                              {"enter-late"},
                                              {"enter-late", "0"},
                                              {"enter-late", "2500", "more"}}) {
    EXPECT_TRUE(ApplyFault(faults, bad)) << bad[0];
  }
}

TEST(Options, PlaceSizeNameAndRooms) {
  // --room may be given more than once, and the rooms keep their order.
  const auto parsed = ParseOptions({"--at", "600,10", "--room", "Lobby", "--room", "Den",
                                    "--signon", "Tarvish", "--size", "400,500"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.x, 600);
  EXPECT_EQ(options.y, 10);
  EXPECT_EQ(options.width, 400);
  EXPECT_EQ(options.height, 500);
  EXPECT_EQ(options.signon, "Tarvish");
  EXPECT_EQ(options.rooms, (std::vector<std::string>{"Lobby", "Den"}));
  EXPECT_TRUE(options.behaviours.empty());
  // One coordinate, three coordinates, an option without its value and an unknown option: each
  // gives a reason in place of the options.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--at", "600"},
                                              {"--at", "6,7,8"},
                                              {"--room"},
                                              {"--colour", "red"}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseOptions(bad))) << bad[0];
  }
}

struct BehaviourOptionCase {
  std::vector<std::string> args;
  const char* verb;  // of the command the option stands for; nullptr: refused
  std::vector<std::string> command_args;
};

TEST(Options, BehaviourOptionsStandForTheirCommandsRunAtStart) {
  const BehaviourOptionCase cases[] = {
      {{"--echo", "300"}, "echo", {"300"}},
      {{"--echo", "50,1500"}, "echo", {"50", "1500"}},
      {{"--lose", "30"}, "lose", {"rate", "30"}},
      {{"--lose", "30,7"}, "lose", {"rate", "30", "7"}},
      {{"--lose-next", "2"}, "lose", {"next", "2"}},
      {{"--slowreads", "1500,20"}, "slowreads", {"1500", "20"}},
      {{"--slowreads", "1500"}, "slowreads", {"1500"}},
      {{"--hang", "5,30"}, "hang", {"5", "30"}},
      {{"--reads-as", "rendered"}, "readsas", {"rendered"}},
      {{"--reads-as", "markup"}, "readsas", {"markup"}},
      {{"--reads-as", "rendered,nbsp,cut,60"}, "readsas", {"rendered", "nbsp", "cut", "60"}},
      {{"--fault", "enter-late,2500"}, "fault", {"enter-late", "2500"}},
      {{"--fault", "im-window,slow,150"}, "fault", {"im-window", "slow", "150"}},
      {{"--fault", "enter-late"}, nullptr, {}},
      {{"--fault", "late,2500"}, nullptr, {}},
      {{"--fault", ""}, nullptr, {}},
      {{"--reads-as", "rendered,cut"}, nullptr, {}},
      {{"--echo", "1500,50"}, nullptr, {}},
      {{"--echo", "50,"}, nullptr, {}},
      {{"--lose", "130"}, nullptr, {}},
      {{"--lose-next", "0"}, nullptr, {}},
      {{"--slowreads", "1500,0"}, nullptr, {}},
      {{"--hang", "0"}, nullptr, {}},
      {{"--reads-as", "Rendered"}, nullptr, {}},
      {{"--reads-as", "markup,rendered"}, nullptr, {}},
      {{"--reads-as", ""}, nullptr, {}},
  };
  for (const BehaviourOptionCase& c : cases) {
    const auto parsed = ParseOptions(c.args);
    if (c.verb == nullptr) {
      EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0] << " " << c.args[1];
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.args[0] << " " << c.args[1];
    const std::vector<Command>& behaviours = std::get<Options>(parsed).behaviours;
    ASSERT_EQ(behaviours.size(), 1u) << c.args[0];
    EXPECT_EQ(behaviours[0].verb, c.verb) << c.args[1];
    EXPECT_EQ(behaviours[0].args, c.command_args) << c.args[1];
  }
  const auto three = ParseOptions(
      {"--lose-next", "1", "--reads-as", "rendered", "--echo", "400", "--room", "Lobby"});
  ASSERT_TRUE(std::holds_alternative<Options>(three));
  const std::vector<Command>& behaviours = std::get<Options>(three).behaviours;
  ASSERT_EQ(behaviours.size(), 3u);
  EXPECT_EQ(behaviours[0].verb, "lose") << "in the order given";
  EXPECT_EQ(behaviours[1].verb, "readsas");
  EXPECT_EQ(behaviours[2].verb, "echo");
}

TEST(ReadsAs, MarkupOrRenderedWithTheWordsOfWhatTheClientDoesInAnyOrder) {
  using Mode = ReadsAs::Mode;
  const struct {
    std::vector<std::string> args;
    ReadsAs reads_as;
  } cases[] = {
      {{"markup"}, {Mode::Markup, {}}},
      {{"rendered"}, {Mode::Rendered, {}}},
      {{"rendered", "nbsp"}, {Mode::Rendered, {.no_break_space = true}}},
      {{"rendered", "onespace"}, {Mode::Rendered, {.one_space = true}}},
      {{"rendered", "cut", "60"}, {Mode::Rendered, {.cut_after = 60}}},
      {{"rendered", "cut", "1", "onespace", "nbsp"}, {Mode::Rendered, {true, true, 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseReadsAs(c.args), c.reads_as) << c.args.size() << " " << c.args.back();
  }
  for (const std::vector<std::string>& bad : {std::vector<std::string>{},
                                              {"RENDERED"},
                                              {"html"},
                                              {"rendered", "markup"},
                                              {" markup"},
                                              {"markup", "nbsp"},
                                              {"nbsp"},
                                              {"rendered", "nbsp", "nbsp"},
                                              {"rendered", "cut"},
                                              {"rendered", "cut", "0"},
                                              {"rendered", "cut", "-3"},
                                              {"rendered", "cut", "6x"},
                                              {"rendered", "cut", "5", "cut", "6"},
                                              {"rendered", "60"}}) {
    EXPECT_FALSE(ParseReadsAs(bad)) << bad.size();
  }
}

// What a rendering client may do to a line beyond the markup module's reading, alone and together.
TEST(Rendering, NoBreakSpacesJoinedSpacesAndACutAsAClientShowsThem) {
  const std::string nbsp = "\xC2\xA0";
  const std::string heart = "\xE2\x99\xA5";
  const struct {
    const char* name;
    std::string markup;
    Rendering rendering;
    std::string shown;
  } cases[] = {
      {"the markup module alone",
       "<b>a&nbsp;b</b>  &#160;c&#9829;",
       {},
       "a b  " + nbsp + "c" + heart},
      {"&nbsp; as U+00A0",
       "a&nbsp;b&nbsp;&nbsp;c",
       {.no_break_space = true},
       "a" + nbsp + "b" + nbsp + nbsp + "c"},
      {"an entity that only ends in nbsp;",
       "&amp;nbsp; x&nbsp",
       {.no_break_space = true},
       "&nbsp; x&nbsp"},
      {"&nbsp; in a tag goes with the tag",
       "<font face=\"a&nbsp;b\">x</font>",
       {.no_break_space = true},
       "x"},
      {"runs of spaces as one", "  a   b &#32; c ", {.one_space = true}, " a b c "},
      {"spaces as one across runs", "a <b> <i> b</i></b>", {.one_space = true}, "a b"},
      {"no-break spaces are no run",
       "a &nbsp; &nbsp;b",
       {.no_break_space = true, .one_space = true},
       "a " + nbsp + " " + nbsp + "b"},
      {"cut after characters, not bytes",
       "&#9829;&#9829;abc",
       {.cut_after = 3},
       heart + heart + "a"},
      {"a text as long as the cut", "abc", {.cut_after = 3}, "abc"},
      {"a cut in a later run", "<b>ab</b>cd<i>e</i>", {.cut_after = 3}, "abc"},
      {"a shorter text", "ab", {.cut_after = 3}, "ab"},
      {"cut after the spaces are joined", "a     bcd", {.one_space = true, .cut_after = 3}, "a b"},
      {"everything",
       "<i>x&nbsp;</i>   y&#9829;zzz",
       {true, true, 6},
       "x" + nbsp + " y" + heart + "z"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderedText(c.markup, c.rendering), c.shown) << c.name;
}

}  // namespace
}  // namespace practice
