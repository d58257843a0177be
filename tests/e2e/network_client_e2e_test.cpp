// napwell beside a client on a network, as a real one is: what its user types (napwell's lines and
// the owner's) shows only when the host echoes it, late or never; transcript reads go unanswered
// for a while; the client's window thread hangs. Every command runs exactly once, nothing of a
// room's history runs, and napwell ends within a few seconds when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/napwell_lines.h"
#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/session.h"

namespace {

using namespace std::chrono_literals;
using e2e::Announcement;
using e2e::Event;
using e2e::kLoaded;
using e2e::kOwner;
using e2e::kUnloaded;
using Clock = std::chrono::steady_clock;

std::string AsciiSet(const std::string& ascii) {
  return Announcement(" napwell by tarvish, ascii set.", ascii);
}
std::vector<std::string> AdvPairText(const std::string& ascii) {
  return {Announcement(" napwell by tarvish.", ascii),
          Announcement(" a team kelvor production.", ascii)};
}

bool IsNapwellLine(const Event& event, const std::string& kind) {
  return event.kind == kind && event.Speaker() == kOwner && e2e::IsAnnouncement(event.Text());
}

class NapwellBesideNetworkClient : public ::testing::Test {
 protected:
  void TearDown() override {
    if (napwell_ != nullptr && !asked_to_end_) {
      EXPECT_FALSE(napwell_->WaitForExit(0ms)) << "napwell's process ended";
    }
  }

  // The practice room with Lobby open and the owner signed on, behaving as the options say.
  e2e::PracticeRoomDriver& StartClient(const std::vector<std::string>& network_options = {}) {
    std::vector<std::string> args = {"--room", "Lobby", "--signon", kOwner};
    args.insert(args.end(), network_options.begin(), network_options.end());
    return session_.StartPracticeRoom(args);
  }
  e2e::PracticeRoomDriver& room() { return session_.room(); }

  void StartNapwell() {
    napwell_ = &session_.StartNapwell();
    ASSERT_TRUE(room().WaitFor("said", {"Lobby", kOwner, kLoaded}, 90s)) << "napwell did not load";
    from_ = room().Events().size();
  }

  // The announcements napwell got shown (or typed) since it loaded, in order.
  std::vector<std::string> NapwellLines(const std::string& kind = "said") {
    std::vector<std::string> lines;
    const std::vector<Event> events = room().Events();
    for (std::size_t i = from_; i < events.size(); ++i) {
      if (IsNapwellLine(events[i], kind)) lines.push_back(events[i].Text());
    }
    return lines;
  }

  // napwell's lines once `count` have been shown and then nothing more for `quiet`: a line said
  // twice shows up here.
  std::vector<std::string> NapwellLinesSettled(std::size_t count, Clock::duration timeout = 60s,
                                               Clock::duration quiet = 3s,
                                               const std::string& kind = "said") {
    const auto deadline = Clock::now() + timeout;
    while (NapwellLines(kind).size() < count && Clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(quiet);
    return NapwellLines(kind);
  }

  // The next event that is napwell typing this line.
  bool AwaitTyped(const std::string& line, std::chrono::milliseconds timeout = 20s) {
    return room()
        .WaitFor([&](const Event& e) { return IsNapwellLine(e, "typed") && e.Text() == line; },
                 timeout)
        .has_value();
  }

  e2e::Session session_;
  e2e::ChildProcess* napwell_ = nullptr;
  std::size_t from_ = 0;
  bool asked_to_end_ = false;
};

struct EchoSetting {
  const char* name;
  std::chrono::milliseconds least;
  std::chrono::milliseconds most;
  friend void PrintTo(const EchoSetting& s, std::ostream* os) { *os << s.name; }
};

class CommandsRightAfterNapwellsLines : public NapwellBesideNetworkClient,
                                        public ::testing::WithParamInterface<EchoSetting> {};

// The owner's next command comes the moment napwell has typed its answer, before the host has
// echoed it: typed through the same host it shows after napwell's lines; said where it shows at
// once (rounds 1 and 3) it shows before them.
TEST_P(CommandsRightAfterNapwellsLines, RunOnceEachInTheOrderTyped) {
  StartClient();
  StartNapwell();
  ASSERT_TRUE(room().SetEchoDelay(GetParam().least, GetParam().most));

  std::vector<std::string> expected;
  std::string ascii(e2e::kDefaultAscii);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(room().Type("adv"));
    const std::vector<std::string> adv = AdvPairText(ascii);
    expected.insert(expected.end(), adv.begin(), adv.end());
    ASSERT_TRUE(AwaitTyped(adv.back())) << "napwell did not answer adv";
    ascii = "r" + std::to_string(round);
    if (round % 2 == 1) {
      ASSERT_TRUE(room().Command("say Tarvish setascii " + ascii));
    } else {
      ASSERT_TRUE(room().Type("setascii " + ascii));
    }
    expected.push_back(AsciiSet(ascii));
    ASSERT_TRUE(AwaitTyped(expected.back())) << "napwell did not answer setascii";
  }
  EXPECT_EQ(NapwellLinesSettled(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Echo, CommandsRightAfterNapwellsLines,
                         ::testing::Values(EchoSetting{"AtOnce", 0ms, 0ms},
                                           EchoSetting{"After300ms", 300ms, 300ms},
                                           EchoSetting{"After50To1500ms", 50ms, 1500ms}),
                         [](const ::testing::TestParamInfo<EchoSetting>& info) {
                           return info.param.name;
                         });

// A room that holds nothing but one command and its answer, 250 lines of them: the owner says the
// command again as soon as a person can after each answer shows, through a host that echoes late.
TEST_F(NapwellBesideNetworkClient, AFullRoomOfOneCommandAndItsAnswerHasEachNewCommandRunOnce) {
  StartClient({"--echo", "50,300"});
  for (int i = 0; i < 125; ++i) {
    room().Send("say Tarvish setascii x");
    room().Send("say Tarvish " + AsciiSet("x"));
  }
  ASSERT_TRUE(room().Command("ping full"));
  StartNapwell();

  constexpr int kRepeats = 15;
  for (int n = 1; n <= kRepeats; ++n) {
    SCOPED_TRACE("repeat " + std::to_string(n));
    ASSERT_TRUE(room().Type("setascii x"));
    ASSERT_TRUE(room().WaitFor(
        [](const Event& e) { return IsNapwellLine(e, "said") && e.Text() == AsciiSet("x"); }, 10s))
        << "napwell did not answer";
    std::this_thread::sleep_for(250ms);
  }
  EXPECT_EQ(NapwellLinesSettled(kRepeats), std::vector<std::string>(kRepeats, AsciiSet("x")));
}

// napwell starts while the client answers no transcript read in time: the room's history, exit and
// adv among it, stays history once the client answers again.
TEST_F(NapwellBesideNetworkClient, ReadsUnansweredAtStartReplayNothingOfTheHistory) {
  StartClient();
  for (const char* line : {"adv", "setascii old", "exit"}) {
    ASSERT_TRUE(room().Command(std::string("say Tarvish ") + line));
  }
  ASSERT_TRUE(room().SlowReads(1500ms, 60s));
  StartNapwell();
  // napwell has asked twice for the transcript's length, and each time the room answered 1.5 s
  // late, after napwell's bound: no text was asked for.
  ASSERT_TRUE(room().WaitForReadsAnswered([](const e2e::TranscriptReads& reads) {
    return reads.lengths >= 2;
  })) << "napwell did not ask twice";
  ASSERT_TRUE(room().Command("slowreads 0"));
  const std::optional<e2e::TranscriptReads> late = room().ReadsAnswered();
  ASSERT_TRUE(late);
  // napwell asks a client that did not answer again a second later; its first answered read is
  // the room's history. Every text answered from now on belongs to a read answered at once, and
  // a read asks for its text once or (through Wine's ANSI translation) twice: two texts, and at
  // least one such read is whole.
  ASSERT_TRUE(room().WaitForReadsAnswered([&](const e2e::TranscriptReads& reads) {
    return reads.texts >= late->texts + 2;
  })) << "napwell did not read the room again";

  ASSERT_TRUE(room().Type("setascii new"));
  EXPECT_EQ(NapwellLinesSettled(1), std::vector<std::string>{AsciiSet("new")});
}

// The client hangs over a minute tick: napwell types nothing it could not finish, goes on counting
// and says the next tick's pair once the client answers again.
TEST_F(NapwellBesideNetworkClient, AHangOverTheMinuteTickLosesThatTickAndTheCountGoesOn) {
  StartClient();
  StartNapwell();
  ASSERT_TRUE(room().Type("startidle"));
  const std::vector<std::string> started = {Announcement(" napwell by tarvish, started."),
                                            Announcement(" (u: ) (r: )")};
  ASSERT_EQ(NapwellLinesSettled(2, 30s, 0s), started);
  // The first tick comes 60 s after the timer started, a little before the started pair showed.
  ASSERT_TRUE(room().Command("hang 14 52"));
  ASSERT_TRUE(room().WaitFor("unhung", {}, 90s));

  std::vector<std::string> expected = started;
  expected.insert(expected.end(), {Announcement(" napwell by tarvish, idling."),
                                   Announcement(" (u: ) (r: ) (t: 0/h:2/m)")});
  EXPECT_EQ(NapwellLinesSettled(4, 75s, 1s), expected);
}

// "x" while the client hangs: napwell ends within a few seconds; its unloaded line is skipped.
TEST_F(NapwellBesideNetworkClient, XEndsNapwellWithinSecondsWhileTheClientHangs) {
  StartClient();
  StartNapwell();
  // napwell shows its main window after its loaded line, and a window that shows active tells the
  // window it takes the place of, the client's frame, which does not answer while it hangs. The
  // hang begins once napwell has answered a command said after its window showed.
  room().Send("say Tarvish adv");
  ASSERT_TRUE(room().WaitFor(
      "said", {"Lobby", kOwner, AdvPairText(std::string(e2e::kDefaultAscii))[1]}, 30s))
      << "napwell did not answer adv";
  from_ = room().Events().size();
  const std::optional<e2e::TopLevelWindow> main =
      e2e::FindNapwellWindow(room().Windows(), e2e::NapwellWindow::Main);
  ASSERT_TRUE(main && main->visible);
  ASSERT_TRUE(room().Hang(20s));

  const e2e::ScreenPoint x = e2e::ToScreen(*main, e2e::layout::kClose);
  const auto clicked = Clock::now();
  ASSERT_TRUE(session_.mouse().Click(x.x, x.y));
  asked_to_end_ = true;
  EXPECT_TRUE(napwell_->WaitForExit(10s)) << "napwell is still running";
  const auto seconds = std::chrono::duration<double>(Clock::now() - clicked).count();
  std::cout << "napwell ended " << seconds << " s after the click on x, the client hung\n";

  ASSERT_TRUE(room().WaitFor("unhung", {}, 30s));
  ASSERT_TRUE(room().Command("ping after"));
  EXPECT_TRUE(NapwellLines().empty()) << "a line reached the room after x";
}

// The owner's exit and a hang of the client right after it: napwell ends within a few seconds of
// reading it, and says its unloaded line at most once.
TEST_F(NapwellBesideNetworkClient, ExitEndsNapwellWithinSecondsOfReadingItWhileTheClientHangs) {
  StartClient();
  StartNapwell();
  room().Send("say Tarvish exit");
  room().Send("hang 10");
  asked_to_end_ = true;
  ASSERT_TRUE(room().WaitFor("hung", {}, 10s));
  const auto hung = Clock::now();
  EXPECT_TRUE(napwell_->WaitForExit(20s)) << "napwell is still running";
  const auto seconds = std::chrono::duration<double>(Clock::now() - hung).count();
  std::cout << "napwell ended " << seconds << " s after the client hung\n";
  ASSERT_TRUE(room().WaitFor("unhung", {}, 30s));
  ASSERT_TRUE(room().Command("ping after"));
  EXPECT_LE(NapwellLines().size(), 1u);
  for (const std::string& line : NapwellLines()) EXPECT_EQ(line, kUnloaded);
}

}  // namespace
