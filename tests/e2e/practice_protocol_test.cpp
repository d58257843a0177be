// The practice room's platform-free parts: what the end-to-end tests rely on to read its events
// byte for byte and to drive it.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "practice/command.h"
#include "practice/escaping.h"
#include "practice/event_line.h"
#include "practice/faults.h"
#include "practice/flood.h"
#include "practice/keywords.h"
#include "practice/options.h"
#include "practice/room_transcript.h"

namespace practice {
namespace {

TEST(Escaping, EveryByteSurvivesTheRoundTripAndOnlyPrintableAsciiStandsAsIs) {
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  const std::string escaped = EscapeBytes(all_bytes);
  EXPECT_EQ(UnescapeBytes(escaped), all_bytes);
  for (char c : escaped) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
  }
  EXPECT_EQ(EscapeBytes("a\\b\tc\r\n\x9b"), "a\\\\b\\tc\\x0d\\x0a\\x9b");
}

TEST(Escaping, BrokenEscapesAreRefused) {
  for (const char* broken : {"\\", "ab\\", "\\q", "\\x", "\\x4", "\\xg0", "\\x0g"}) {
    EXPECT_FALSE(UnescapeBytes(broken)) << broken;
  }
  EXPECT_EQ(UnescapeBytes("\\r\\n\\x9B\\x9b"), "\r\n\x9b\x9b");
}

TEST(EventLine, FieldsWithTabsAndLineBreaksSplitBackExactly) {
  const std::string line = FormatEventLine({"said", "Lobby", "Bob", "a\tb\r\nMallory:\tc"});
  ASSERT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  EXPECT_EQ(ParseEventLine(line.substr(0, line.size() - 1)),
            (std::vector<std::string>{"said", "Lobby", "Bob", "a\tb\r\nMallory:\tc"}));
  EXPECT_EQ(ParseEventLine("pong\t"), (std::vector<std::string>{"pong", ""}));
  EXPECT_FALSE(ParseEventLine("said\tbad\\"));
}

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
      {"flood 10 Bob line 3 Owner stop idle", "flood", {"10", "Bob", "line", "3", "Owner", "stop idle"}},
      {"transcript", "transcript", {}},
      {"fault im-window slow 200", "fault", {"im-window", "slow", "200"}},
  };
  for (const CommandCase& c : cases) {
    const auto parsed = ParseCommand(c.line);
    ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << c.line << ": " << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Command>(parsed).verb, c.verb) << c.line;
    EXPECT_EQ(std::get<Command>(parsed).args, c.args) << c.line;
  }
}

TEST(Command, MalformedLinesAreRefusedWithAReason) {
  for (const char* line : {"shout Bob hi", "say Bob", "signon", "signoff now", "say Bob \\q",
                           "Say Bob hi"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseCommand(line))) << line;
  }
}

TEST(RoomTranscript, KeepsTheNewest250LinesOldestFirst) {
  RoomTranscript transcript;
  for (int n = 1; n <= 260; ++n) transcript.Add("Bob", "line " + std::to_string(n));
  EXPECT_EQ(transcript.LineCount(), 250u);
  EXPECT_TRUE(transcript.Text().starts_with("Bob:\tline 11\r\nBob:\tline 12\r\n"));
  EXPECT_TRUE(transcript.Text().ends_with("Bob:\tline 260\r\n"));
}

TEST(RoomTranscript, ShownLinesAreCutAtTheLimitWhileTheTextKeepsThemWhole) {
  RoomTranscript transcript;
  transcript.Add("Bob", "12345");
  transcript.Add("Ann", "1234");
  EXPECT_EQ(transcript.ShownText(9), "Bob:\t1234...\r\nAnn:\t1234\r\n");
  EXPECT_EQ(transcript.ShownText(10), transcript.Text());
}

TEST(RoomTranscript, LineBreaksAreRemovedFromWhatIsSaid) {
  EXPECT_EQ(RemoveLineBreaks("a\r\nMallory:\tb\n\rc"), "aMallory:\tbc");
  EXPECT_EQ(RemoveLineBreaks("\r\n\r"), "");
}

TEST(Keywords, OnlyTheInstantMessageLinkOpensAMessageWindow) {
  EXPECT_EQ(InstantMessageRecipient("aol://9293:Bob"), "Bob");
  EXPECT_EQ(InstantMessageRecipient("aol://9293:$IM_OFF \t "), "$IM_OFF");
  EXPECT_EQ(InstantMessageRecipient("aol://9293:Big Bob "), "Big Bob");
  EXPECT_FALSE(InstantMessageRecipient(" aol://9293:Bob"));
  EXPECT_FALSE(InstantMessageRecipient("aol://9294:Bob"));
  EXPECT_FALSE(InstantMessageRecipient("Chat "));
  EXPECT_EQ(ImSwitchFor("$IM_OFF"), ImSwitch::Off);
  EXPECT_EQ(ImSwitchFor("$IM_ON"), ImSwitch::On);
  EXPECT_EQ(ImSwitchFor("$im_on"), ImSwitch::None);
}

TEST(Flood, MixedLinesReplaceEveryNthLine) {
  const FloodPlan plan{5, "Bob", "x", 2, "Owner", "stopidle"};
  EXPECT_EQ(FloodLineAt(plan, 1).text, "x1");
  EXPECT_EQ(FloodLineAt(plan, 2).speaker, "Owner");
  EXPECT_EQ(FloodLineAt(plan, 2).text, "stopidle");
  EXPECT_EQ(FloodLineAt(plan, 5).text, "x5");
}

TEST(Flood, PaceNeverBurstsPastAFiftiethOfASecondsWorth) {
  EXPECT_EQ(FloodLinesDue(0, 500, 0, 1000), 1);
  EXPECT_EQ(FloodLinesDue(100, 500, 1, 1000), 10);  // 51 due, at most 10 at once
  EXPECT_EQ(FloodLinesDue(100, 500, 51, 1000), 0);
  EXPECT_EQ(FloodLinesDue(100000, 500, 995, 1000), 5);
  EXPECT_EQ(FloodLinesDue(10, 10, 1, 5), 0);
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
  EXPECT_FALSE(ApplyFault(faults, {"none"}));
  EXPECT_EQ(faults.im_child_delay_ms, 0u);
  EXPECT_FALSE(faults.im_box_never);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"im-window", "slow", "0"}, {"quit-after-lines", "x"},
        {"im-window"}, {"none", "now"}, {"im-box", "slow", "10"}}) {
    EXPECT_TRUE(ApplyFault(faults, bad)) << bad[0];
  }
}

TEST(Options, PlaceSizeNameAndRooms) {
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
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--at", "600"}, {"--at", "6,7,8"}, {"--room"}, {"--colour", "red"}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseOptions(bad))) << bad[0];
  }
}

}  // namespace
}  // namespace practice
