#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "client/room_glance.h"
#include "client/scanner_poller.h"
#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_event_loop.h"
#include "tests/unit/fakes/fake_poll_timer.h"
#include "tests/unit/fakes/fake_window_tree.h"
#include "tests/unit/fakes/signed_on_speaker.h"

namespace napwell::testing {
namespace {

using std::chrono::milliseconds;

struct ScannerTest : ::testing::Test {
  std::vector<ChatLine> TakeRaised() { return std::exchange(raised, {}); }

  FakeWindowTree tree;
  FakeClientWindows client{tree};
  FakeRoom room = client.AddRoom("User1", 5);
  std::vector<ChatLine> raised;
  std::vector<ScannedLine> scanned;
  std::function<void(const ChatLine&)> on_line = [](const ChatLine&) {};
  FakePollTimer timer;
  ScannerPoller scanner{tree,
                        [this](const ScannedLine& line) {
                          scanned.push_back(line);
                          raised.push_back({line.speaker, line.text});
                          on_line(raised.back());
                        },
                        SignedOnSpeaker("User1"), timer};
};

TEST_F(ScannerTest, WhatTheRoomHeldAtStartIsHistoryAndNewLinesAreRaisedOnceInOrder) {
  client.Say(room, "Old", "before start");
  scanner.Start();
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(room, "Buddy", "hi");
  client.Say(room, "User1", "startidle lunch");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "hi"}, {"User1", "startidle lunch"}}));

  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());
}

TEST_F(ScannerTest, FollowsTheRoomAsTheClientDropsLinesAtTheTop) {
  for (int i = 0; i < 5; ++i) client.Say(room, "Old", std::to_string(i));
  scanner.Start();

  // The room keeps five lines: each poll sees some dropped at the top.
  for (int round = 0; round < 3; ++round) {
    client.Say(room, "Buddy", "a" + std::to_string(round));
    client.Say(room, "Buddy", "b" + std::to_string(round));
    scanner.OnPollTimer();
    EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "a" + std::to_string(round)},
                                                   {"Buddy", "b" + std::to_string(round)}}));
  }
}

TEST_F(ScannerTest, RepeatedIdenticalLinesAreEachRaised) {
  client.Say(room, "Buddy", "lol");
  scanner.Start();
  for (int i = 0; i < 3; ++i) client.Say(room, "Buddy", "lol");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), std::vector<ChatLine>(3, ChatLine{"Buddy", "lol"}));
}

// The owner says a command again and again, each time napwell has answered: once the room holds
// nothing else, the answer and the next command push out two equal lines and the read looks as
// before. Knowing that it said the answer, the scanner still finds the command.
TEST_F(ScannerTest, ACommandRepeatedUntilItFillsTheRoomIsRaisedEveryTime) {
  scanner.Start();
  client.Say(room, "User1", "adv");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "adv"}}));
  for (int n = 1; n < 6; ++n) {
    client.Say(room, "User1", "answer");
    scanner.NoteLineSaid("answer", "answer");
    client.Say(room, "User1", "adv");
    scanner.OnPollTimer();
    ASSERT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "answer"}, {"User1", "adv"}}))
        << "repeat " << n;
  }
}

// A client on a network: what its user types (napwell's lines and the owner's) shows only when the
// host echoes it, late or never, in the order typed; others' lines show at once; reads of the
// transcript may go unanswered. Each row is a script of steps and the lines it must raise.
struct EchoStep {
  enum Kind {
    kNapwellSays,  // napwell types a line and reads the room at once
    kOwnerTypes,   // the owner types a line into the same input box
    kBuddySays,    // someone else's line, shown at once
    kPoll,
    kEcho,       // the host echoes the next `count` typed lines
    kLoseEcho,   // the host drops the next typed line
    kReadsFail,  // the transcript stops answering reads
    kReadsAnswer,
  } kind;
  std::string text = {};
  std::size_t count = 1;
};

struct EchoCase {
  const char* name;
  std::size_t kept_lines;
  std::vector<std::string> history;  // texts the owner said before start
  bool hold_echoes;
  std::vector<EchoStep> steps;
  std::vector<std::string> raised;  // texts, all said as User1 but for "Buddy:" ones
  bool unanswered_at_start = false;
  friend void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }
};

class ScannerEchoTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(ScannerEchoTest, RaisesEveryLineSaidOnceInOrderAndNothingElse) {
  const EchoCase& c = GetParam();
  FakeWindowTree echo_tree;
  FakeClientWindows echo_client{echo_tree};
  const FakeRoom echo_room = echo_client.AddRoom("User1", c.kept_lines);
  std::vector<std::string> texts;
  FakePollTimer timer;
  ScannerPoller echo_scanner{
      echo_tree,
      [&](const ScannedLine& line) {
        texts.push_back(line.speaker == "User1" ? line.text : line.speaker + ": " + line.text);
      },
      SignedOnSpeaker("User1"), timer};
  for (const std::string& text : c.history) echo_client.Say(echo_room, "User1", text);
  if (c.hold_echoes) echo_client.HoldEchoes(echo_room);
  echo_tree.SetAnswering(echo_room.transcript, !c.unanswered_at_start);
  echo_scanner.Start();
  const auto type = [&](const std::string& text) {
    echo_tree.SendSetText(echo_room.input_box, text);
    echo_tree.SendMessageA(echo_room.input_box, wm::kChar, 13, 0);
  };
  for (const EchoStep& step : c.steps) {
    switch (step.kind) {
      case EchoStep::kNapwellSays:
        if (SendChatLine(echo_tree, step.text)) echo_scanner.NoteLineSaid(step.text, step.text);
        break;
      case EchoStep::kOwnerTypes:
        type(step.text);
        break;
      case EchoStep::kBuddySays:
        echo_client.Say(echo_room, "Buddy", step.text);
        break;
      case EchoStep::kPoll:
        echo_scanner.OnPollTimer();
        break;
      case EchoStep::kEcho:
        echo_client.ReleaseEchoes(echo_room, step.count);
        break;
      case EchoStep::kLoseEcho:
        echo_client.LoseEcho(echo_room);
        break;
      case EchoStep::kReadsFail:
        echo_tree.SetAnswering(echo_room.transcript, false);
        break;
      case EchoStep::kReadsAnswer:
        echo_tree.SetAnswering(echo_room.transcript, true);
        break;
    }
  }
  echo_scanner.OnPollTimer();
  EXPECT_EQ(texts, c.raised);
}

using S = EchoStep;
const std::vector<std::string> kFullOfAdv = {"adv", "ad 1", "ad 2", "adv", "ad 1", "ad 2"};

INSTANTIATE_TEST_SUITE_P(
    Echoes, ScannerEchoTest,
    ::testing::Values(
        EchoCase{"command typed right after napwell's lines, echoed at once",
                 250,
                 {},
                 false,
                 {{S::kNapwellSays, "one"},
                  {S::kNapwellSays, "two"},
                  {S::kOwnerTypes, "adv"},
                  {S::kPoll}},
                 {"one", "two", "adv"}},
        EchoCase{"command typed before the echo of napwell's lines, echo after one poll",
                 250,
                 {},
                 true,
                 {{S::kNapwellSays, "one"},
                  {S::kNapwellSays, "two"},
                  {S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kEcho, "", 3},
                  {S::kPoll}},
                 {"one", "two", "adv"}},
        EchoCase{"echo after three polls, one line at a time, others speaking meanwhile",
                 250,
                 {},
                 true,
                 {{S::kNapwellSays, "one"},
                  {S::kOwnerTypes, "adv"},
                  {S::kBuddySays, "hi"},
                  {S::kPoll},
                  {S::kPoll},
                  {S::kPoll},
                  {S::kEcho},
                  {S::kPoll},
                  {S::kEcho}},
                 {"Buddy: hi", "one", "adv"}},
        EchoCase{"napwell's lines never echoed: the command after them still counts",
                 250,
                 {},
                 true,
                 {{S::kNapwellSays, "one"},
                  {S::kNapwellSays, "two"},
                  {S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kLoseEcho},
                  {S::kLoseEcho},
                  {S::kPoll},
                  {S::kEcho}},
                 {"adv"}},
        EchoCase{"a full room of one command and its answer, echoes after a poll",
                 6,
                 kFullOfAdv,
                 true,
                 {{S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kEcho},
                  {S::kPoll},
                  {S::kNapwellSays, "ad 1"},
                  {S::kNapwellSays, "ad 2"},
                  {S::kPoll},
                  {S::kPoll},
                  {S::kEcho},
                  {S::kPoll},
                  {S::kEcho},
                  {S::kPoll},
                  {S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kEcho}},
                 {"adv", "ad 1", "ad 2", "adv"}},
        EchoCase{"a full room of one command and its answer, echoed at once, command at once",
                 6,
                 kFullOfAdv,
                 false,
                 {{S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kNapwellSays, "ad 1"},
                  {S::kNapwellSays, "ad 2"},
                  {S::kOwnerTypes, "adv"},
                  {S::kPoll},
                  {S::kNapwellSays, "ad 1"},
                  {S::kNapwellSays, "ad 2"}},
                 {"adv", "ad 1", "ad 2", "adv", "ad 1", "ad 2"}},
        EchoCase{"a full room whose answer never shows: nothing is raised twice",
                 6,
                 kFullOfAdv,
                 true,
                 {{S::kOwnerTypes, "adv"},
                  {S::kEcho},
                  {S::kPoll},
                  {S::kNapwellSays, "ad 1"},
                  {S::kNapwellSays, "ad 2"},
                  {S::kPoll},
                  {S::kLoseEcho},
                  {S::kLoseEcho},
                  {S::kPoll},
                  {S::kPoll}},
                 {"adv"}},
        EchoCase{"reads unanswered at start: history is the first answered read",
                 250,
                 {"exit", "adv"},
                 false,
                 {{S::kPoll},
                  {S::kBuddySays, "while unanswered"},
                  {S::kPoll},
                  {S::kReadsAnswer},
                  {S::kPoll},
                  {S::kBuddySays, "after"}},
                 {"Buddy: after"},
                 true},
        EchoCase{"reads unanswered in the middle: what came meanwhile is raised once",
                 5,
                 {},
                 false,
                 {{S::kBuddySays, "before"},
                  {S::kPoll},
                  {S::kReadsFail},
                  {S::kBuddySays, "a"},
                  {S::kPoll},
                  {S::kNapwellSays, "b"},
                  {S::kPoll},
                  {S::kReadsAnswer},
                  {S::kPoll},
                  {S::kPoll}},
                 {"Buddy: before", "Buddy: a", "b"}}),
    [](const ::testing::TestParamInfo<EchoCase>& info) {
      std::string name;
      for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

// Until a line napwell typed shows (a line of that text, or of the text a person reads), the room
// is read every 20 ms; lines typed before it and still awaited are taken as lost. The line that
// shows it is raised as an echo, whichever way the client shows it, and every line with its room.
TEST_F(ScannerTest, PollsFastUntilATypedLineShowsAndRaisesItAsAnEcho) {
  client.HoldEchoes(room);
  scanner.Start();
  EXPECT_EQ(timer.interval_ms(), ScannerPoller::kPollIntervalMs);

  for (const char* text : {"<b>one</b>", "<b>two</b>"}) {
    ASSERT_TRUE(SendChatLine(tree, text));
    scanner.NoteLineSaid(text, std::string(text).substr(3, 3));
  }
  client.Say(room, "Buddy", "hi");
  scanner.OnPollTimer();
  EXPECT_EQ(timer.interval_ms(), ScannerPoller::kAwaitingEchoPollIntervalMs);

  // The client loses both as typed, and shows "two" as a person reads it.
  client.LoseEcho(room);
  client.LoseEcho(room);
  tree.SetText(room.transcript, tree.Text(room.transcript) + "User1:\ttwo\r\n");
  scanner.OnPollTimer();
  EXPECT_EQ(timer.interval_ms(), ScannerPoller::kPollIntervalMs)
      << "\"two\" showed, so \"one\" was lost";
  ASSERT_EQ(scanned.size(), 2u);
  EXPECT_FALSE(scanned[0].echo);
  EXPECT_TRUE(scanned[1].echo);
  EXPECT_EQ(scanned[1].room, "Town Square - Lobby 1");
}

// What each tick of the poll timer leaves it set to, and how often it was set: the steps the
// program runs on every WM_TIMER. Each row starts from a started scanner whose timer was set once.
struct TimerCase {
  const char* name;
  std::function<void(ScannerTest& test)> before_tick;
  unsigned interval_ms;
  int arms;
  friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }
};

class ScannerTimerTest : public ScannerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(ScannerTimerTest, EachTickSetsTheNextOneBeforeRaisingLines) {
  const TimerCase& c = GetParam();
  scanner.Start();
  unsigned interval_at_raise = 0;
  on_line = [&](const ChatLine&) { interval_at_raise = timer.interval_ms(); };
  client.Say(room, "Buddy", "hi");
  c.before_tick(*this);
  scanner.OnPollTimer();
  EXPECT_EQ(timer.interval_ms(), c.interval_ms);
  EXPECT_EQ(timer.arms(), c.arms);
  if (!raised.empty()) {
    EXPECT_EQ(interval_at_raise, c.interval_ms);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, ScannerTimerTest,
    ::testing::Values(
        TimerCase{"AnsweredReadKeepsThePeriodWithoutSettingIt", [](ScannerTest&) {}, 100, 1},
        TimerCase{"UnansweredReadWaitsASecond",
                  [](ScannerTest& t) { t.tree.SetAnswering(t.room.transcript, false); }, 1000, 2},
        TimerCase{
            "ReadOfAWholePeriodStartsThePeriodAfresh",
            [](ScannerTest& t) { t.tree.OnFound(t.room.window, [&t] { t.timer.Advance(100); }); },
            100, 2},
        TimerCase{
            "ReadSpanningATickOfTheClockLeavesTheTimer",
            [](ScannerTest& t) { t.tree.OnFound(t.room.window, [&t] { t.timer.Advance(99); }); },
            100, 1},
        TimerCase{"TypedLineNotShownWithinTwoSecondsPollsFast",
                  [](ScannerTest& t) {
                    t.client.HoldEchoes(t.room);
                    ASSERT_TRUE(SendChatLine(t.tree, "typed"));
                    t.scanner.NoteLineSaid("typed", "typed");
                    t.timer.Advance(ScannerPoller::kAwaitEchoAtMostMs - 1);
                  },
                  20, 2},
        TimerCase{"TypedLineNotShownAfterTwoSecondsPollsAsUsual",
                  [](ScannerTest& t) {
                    t.client.HoldEchoes(t.room);
                    ASSERT_TRUE(SendChatLine(t.tree, "typed"));
                    t.scanner.NoteLineSaid("typed", "typed");
                    t.timer.Advance(ScannerPoller::kAwaitEchoAtMostMs);
                  },
                  100, 3},
        TimerCase{"HandlerThatStopsTheScannerLeavesTheTimerOff",
                  [](ScannerTest& t) { t.on_line = [&t](const ChatLine&) { t.scanner.Stop(); }; },
                  0, 1},
        TimerCase{"StoppedBeforeTheTickLeavesItOff", [](ScannerTest& t) { t.scanner.Stop(); }, 0,
                  1}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

// The owner's command shows just before napwell's minute line: the read at napwell's line finds
// both, and the question asked between polls, which compares with that read, finds nothing new.
// The next tick, 20 ms on, raises the command.
TEST_F(ScannerTest, ALineFoundByTheReadAtNapwellsOwnLineIsRaisedByTheNextTick) {
  scanner.Start();
  client.Say(room, "User1", "imsoff");
  ASSERT_TRUE(SendChatLine(tree, "idling"));
  scanner.NoteLineSaid("idling", "idling");
  EXPECT_TRUE(TakeRaised().empty()) << "nothing is raised outside a tick";
  EXPECT_FALSE(RoomGlance().PollMayFindMore(tree, scanner.LastRead(), 0));
  EXPECT_EQ(timer.interval_ms(), ScannerPoller::kAwaitingEchoPollIntervalMs);

  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "imsoff"}, {"User1", "idling"}}));
  EXPECT_EQ(timer.interval_ms(), ScannerPoller::kPollIntervalMs);
}

TEST_F(ScannerTest, ReadsUnansweredAfterARoomChangeReplayNeitherRoom) {
  scanner.Start();
  const FakeRoom other = client.AddRoom("User1", 5);
  client.Say(other, "User1", "exit");
  tree.BringToFront(other.window);
  tree.SetAnswering(other.transcript, false);
  scanner.OnPollTimer();
  client.Say(other, "User1", "adv");
  scanner.OnPollTimer();
  tree.SetAnswering(other.transcript, true);
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(other, "Buddy", "new");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, WhenTheReadsDoNotJoinUpItStartsFreshRatherThanGuess) {
  scanner.Start();
  client.Say(room, "Buddy", "seen");
  scanner.OnPollTimer();
  TakeRaised();

  // More lines than the room keeps arrive between two polls: nothing joins the reads up.
  for (int i = 0; i < 6; ++i) client.Say(room, "Flood", std::to_string(i));
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(room, "Buddy", "after");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "after"}}));
}

TEST_F(ScannerTest, UnparsableAndUnfinishedLinesRaiseNothing) {
  scanner.Start();
  tree.SetText(room.transcript, tree.Text(room.transcript) + "OnlineHost entered the room\r\n");
  client.Say(room, "Buddy", "hi");
  tree.SetText(room.transcript, tree.Text(room.transcript) + "Buddy:\thalf a li");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "hi"}}));

  tree.SetText(room.transcript, tree.Text(room.transcript) + "ne\r\n");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "half a line"}}));
}

TEST_F(ScannerTest, ARoomChangeStartsFreshWithoutReplayingEitherRoom) {
  client.Say(room, "Buddy", "in the first room");
  scanner.Start();

  const FakeRoom other = client.AddRoom("User1", 5);
  client.Say(other, "Stranger", "old line of the other room");
  tree.BringToFront(other.window);
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(other, "Stranger", "new line");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Stranger", "new line"}}));

  // The other room closes: back to the first one, whose lines are history again.
  tree.Remove(other.window);
  client.Say(room, "Buddy", "said while away");
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());
}

// Signing on again closes the welcome window in front of the room while a poll walks past it:
// the room is the same room, and the lines said meanwhile are new lines of it, whether the walk
// can start over (the window is gone) or finds no room at all (Wine has taken the window out of
// the child order and not yet destroyed it).
TEST_F(ScannerTest, AWindowClosedInFrontOfTheRoomDuringAPollLosesNoLineOfIt) {
  const struct {
    const char* name;
    void (FakeWindowTree::*close)(WindowHandle);
  } cases[] = {{"gone", &FakeWindowTree::Remove}, {"being destroyed", &FakeWindowTree::Unlink}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scanner.Start();
    const WindowHandle welcome = client.AddWelcome("User1");
    tree.BringToFront(welcome);
    tree.OnFound(welcome, [&] { (tree.*c.close)(welcome); });
    client.Say(room, "User1", "adv");
    scanner.OnPollTimer();
    tree.Remove(welcome);
    client.Say(room, "User1", "exit");
    scanner.OnPollTimer();
    EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "adv"}, {"User1", "exit"}}));
  }
}

TEST_F(ScannerTest, NoRoomThenARoomAgainReplaysNothing) {
  client.Say(room, "Buddy", "before");
  scanner.Start();
  tree.Remove(room.window);
  scanner.OnPollTimer();

  const FakeRoom reopened = client.AddRoom("User1", 5);
  client.Say(reopened, "Buddy", "history of the reopened room");
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(reopened, "Buddy", "new");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, AReadThatComesBackEmptyDoesNotReplayTheTranscript) {
  client.Say(room, "User1", "exit");
  scanner.Start();
  const std::string transcript = tree.Text(room.transcript);

  tree.SetText(room.transcript, "");
  scanner.OnPollTimer();
  tree.SetText(room.transcript, transcript);
  client.Say(room, "Buddy", "new");
  scanner.OnPollTimer();

  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, AnEmptyRoomRaisesItsFirstLines) {
  scanner.Start();
  scanner.OnPollTimer();
  client.Say(room, "Buddy", "first");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "first"}}));
}

TEST_F(ScannerTest, AScanInsideAHandlerNeitherRepeatsNorReordersLines) {
  FakeEventLoop loop;
  scanner.Start();
  on_line = [&](const ChatLine& line) {
    if (line.text != "one") return;
    // The handler answers and pauses; meanwhile someone speaks and the scanner's timer fires.
    SendChatLine(tree, "reply");
    loop.Schedule(milliseconds(200), [&] { client.Say(room, "Buddy", "three"); });
    loop.Schedule(milliseconds(300), [&] { scanner.OnPollTimer(); });
    WaitSeconds(loop, 1);
  };

  client.Say(room, "Buddy", "one");
  client.Say(room, "Buddy", "two");
  scanner.OnPollTimer();
  scanner.OnPollTimer();

  EXPECT_EQ(TakeRaised(),
            (std::vector<ChatLine>{
                {"Buddy", "one"}, {"Buddy", "two"}, {"User1", "reply"}, {"Buddy", "three"}}));
}

TEST_F(ScannerTest, StopForgetsEverythingIncludingLinesNotYetRaised) {
  scanner.Start();
  on_line = [&](const ChatLine& line) {
    if (line.text == "stop here") scanner.Stop();
  };
  client.Say(room, "User1", "stop here");
  client.Say(room, "Buddy", "after stop");
  scanner.OnPollTimer();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "stop here"}}));

  client.Say(room, "Buddy", "while stopped");
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());

  scanner.Start();
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());
}

TEST_F(ScannerTest, PollingBeforeStartRaisesNothing) {
  client.Say(room, "Buddy", "hi");
  scanner.OnPollTimer();
  EXPECT_TRUE(TakeRaised().empty());
}

}  // namespace
}  // namespace napwell::testing
