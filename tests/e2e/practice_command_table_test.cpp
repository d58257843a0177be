// The practice room's one table of commands: what a line may ask, the help it prints and which
// handler each verb runs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "practice/command.h"
#include "practice/command_table.h"

namespace practice {
namespace {

// Each handler records its verb and the arguments it was given.
class RecordingHandlers final : public CommandHandlers {
 public:
  std::vector<std::pair<std::string, Args>> calls;

#define PRACTICE_RECORD(handler, verb) \
  void handler(const Args& args) override { calls.emplace_back(verb, args); }
  PRACTICE_RECORD(OnSignOn, "signon")
  PRACTICE_RECORD(OnSignOff, "signoff")
  PRACTICE_RECORD(OnOpen, "open")
  PRACTICE_RECORD(OnClose, "close")
  PRACTICE_RECORD(OnFront, "front")
  PRACTICE_RECORD(OnSay, "say")
  PRACTICE_RECORD(OnSayIn, "sayin")
  PRACTICE_RECORD(OnType, "type")
  PRACTICE_RECORD(OnTypeIn, "typein")
  PRACTICE_RECORD(OnImDraft, "imdraft")
  PRACTICE_RECORD(OnImDrafts, "imdrafts")
  PRACTICE_RECORD(OnChild, "child")
  PRACTICE_RECORD(OnCloseChild, "closechild")
  PRACTICE_RECORD(OnFlood, "flood")
  PRACTICE_RECORD(OnPace, "pace")
  PRACTICE_RECORD(OnTranscript, "transcript")
  PRACTICE_RECORD(OnShown, "shown")
  PRACTICE_RECORD(OnStyleAt, "styleat")
  PRACTICE_RECORD(OnWindows, "windows")
  PRACTICE_RECORD(OnPing, "ping")
  PRACTICE_RECORD(OnFault, "fault")
  PRACTICE_RECORD(OnEcho, "echo")
  PRACTICE_RECORD(OnLose, "lose")
  PRACTICE_RECORD(OnSlowReads, "slowreads")
  PRACTICE_RECORD(OnReads, "reads")
  PRACTICE_RECORD(OnHang, "hang")
  PRACTICE_RECORD(OnReadsAs, "readsas")
  PRACTICE_RECORD(OnHelp, "help")
  PRACTICE_RECORD(OnQuit, "quit")
#undef PRACTICE_RECORD
};

// The help the room prints, byte for byte.
constexpr char kHelp[] =
    "signon NAME\nsignoff\nopen ROOM\nclose ROOM\nfront ROOM\nsay SPEAKER TEXT\n"
    "sayin ROOM SPEAKER TEXT\ntype TEXT\ntypein ROOM TEXT\nimdraft NAME TEXT\nimdrafts\n"
    "child CAPTION\n"
    "closechild CAPTION\n"
    "flood N SPEAKER PREFIX [EVERY MIXSPEAKER MIXTEXT]\n"
    "pace LINES_PER_SECOND\ntranscript [ROOM]\nshown [ROOM]\nstyleat INDEX [ROOM]\nwindows\n"
    "ping [TOKEN]\n"
    "fault none | im-window never|normal|behind|slow MS | im-box never|normal | quit-after-lines N "
    "| close-room-after-lines N | enter-late MS|normal\n"
    "echo MS | echo MIN MAX    (typed lines join after the host's echo; echo 0: at once)\n"
    "lose rate PERCENT [SEED] | lose next N | lose none    (typed lines the host drops)\n"
    "slowreads MS [SECONDS]    (transcripts answer reads MS ms late; slowreads 0: at once)\n"
    "reads    (how many WM_GETTEXTLENGTH and WM_GETTEXT the transcripts answered)\n"
    "hang SECONDS [AFTER]    (the client answers nothing for SECONDS seconds)\n"
    "readsas markup [whole] | readsas rendered [nbsp] [onespace] [cut N] [whole]    (what a "
    "transcript holds and reads get: the lines as said or rendered)\n"
    "help\nquit";

TEST(CommandTable, HelpIsEachRowsLineInTheTablesOrderUnchanged) {
  std::string help;
  for (std::string_view line : HelpLines()) help += std::string(line) + "\n";
  EXPECT_EQ(help, std::string(kHelp) + "\n");
}

TEST(CommandTable, HelpListsEveryVerbOnceAtTheHeadOfItsLine) {
  std::set<std::string_view> verbs;
  for (const CommandRow& row : CommandTable()) {
    EXPECT_TRUE(verbs.insert(row.verb).second) << row.verb;
    EXPECT_TRUE(row.help == row.verb || row.help.starts_with(std::string(row.verb) + " "))
        << row.help;
  }
  EXPECT_EQ(verbs.size(), HelpLines().size());
}

TEST(CommandTable, EachVerbRunsItsOwnHandlerWithItsArguments) {
  for (const CommandRow& row : CommandTable()) {
    RecordingHandlers handlers;
    const Command command{std::string(row.verb),
                          std::vector<std::string>(row.max_args, std::string("x"))};
    RunCommand(handlers, command);
    ASSERT_EQ(handlers.calls.size(), 1u) << row.verb;
    EXPECT_EQ(handlers.calls[0].first, row.verb);
    EXPECT_EQ(handlers.calls[0].second, command.args);
  }
}

TEST(CommandTable, AnUnknownVerbIsRefusedByNameAndRunsNothing) {
  EXPECT_EQ(FindCommand("shout"), nullptr);
  EXPECT_EQ(FindCommand("Say"), nullptr);
  EXPECT_EQ(std::get<std::string>(ParseCommand("shout Bob hi")), "unknown command: shout");
  EXPECT_EQ(std::get<std::string>(ParseCommand("")), "unknown command: ");
  RecordingHandlers handlers;
  RunCommand(handlers, Command{"shout", {"Bob", "hi"}});
  EXPECT_TRUE(handlers.calls.empty());
}

TEST(CommandTable, AWrongNumberOfArgumentsIsRefusedWithTheRowsBounds) {
  const std::pair<const char*, const char*> cases[] = {
      {"signoff now", "signoff takes 0 to 0 arguments"},
      {"signon", "signon takes 1 to 1 arguments"},
      {"say Bob", "say takes 2 to 2 arguments"},
      {"sayin Den Bob", "sayin takes 3 to 3 arguments"},
      {"flood 10 Bob", "flood takes 3 to 6 arguments"},
      {"fault", "fault takes 1 to 3 arguments"},
      {"readsas", "readsas takes 1 to 6 arguments"},
      {"help me", "help takes 0 to 0 arguments"},
  };
  for (const auto& [line, error] : cases) {
    const auto parsed = ParseCommand(line);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
    EXPECT_EQ(std::get<std::string>(parsed), error);
  }
}

TEST(CommandTable, EveryRowsBoundsAreWhatALineMayGive) {
  for (const CommandRow& row : CommandTable()) {
    EXPECT_LE(row.min_args, row.max_args) << row.verb;
    std::string line(row.verb);
    for (std::size_t i = 0; i < row.max_args; ++i) line += " a";
    EXPECT_TRUE(std::holds_alternative<Command>(ParseCommand(line))) << line;
  }
}

}  // namespace
}  // namespace practice
