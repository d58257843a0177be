#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "client/scanner_core.h"
#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_event_loop.h"
#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

using std::chrono::milliseconds;

class ScannerTest : public ::testing::Test {
 protected:
  std::vector<ChatLine> TakeRaised() { return std::exchange(raised, {}); }

  FakeWindowTree tree;
  FakeClientWindows client{tree};
  FakeRoom room = client.AddRoom("User1", 5);
  std::vector<ChatLine> raised;
  std::function<void(const ChatLine&)> on_line = [](const ChatLine&) {};
  ScannerCore scanner{tree, [this](const std::string& speaker, const std::string& text) {
                        raised.push_back({speaker, text});
                        on_line(raised.back());
                      }};
};

TEST_F(ScannerTest, WhatTheRoomHeldAtStartIsHistoryAndNewLinesAreRaisedOnceInOrder) {
  client.Say(room, "Old", "before start");
  scanner.Start();
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(room, "Buddy", "hi");
  client.Say(room, "User1", "startidle lunch");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "hi"}, {"User1", "startidle lunch"}}));

  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());
}

TEST_F(ScannerTest, FollowsTheRoomAsTheClientDropsLinesAtTheTop) {
  for (int i = 0; i < 5; ++i) client.Say(room, "Old", std::to_string(i));
  scanner.Start();

  // The room keeps five lines: each poll sees some dropped at the top.
  for (int round = 0; round < 3; ++round) {
    client.Say(room, "Buddy", "a" + std::to_string(round));
    client.Say(room, "Buddy", "b" + std::to_string(round));
    scanner.Poll();
    EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "a" + std::to_string(round)},
                                                   {"Buddy", "b" + std::to_string(round)}}));
  }
}

TEST_F(ScannerTest, RepeatedIdenticalLinesAreEachRaised) {
  client.Say(room, "Buddy", "lol");
  scanner.Start();
  for (int i = 0; i < 3; ++i) client.Say(room, "Buddy", "lol");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), std::vector<ChatLine>(3, ChatLine{"Buddy", "lol"}));
}

// The owner says a command again and again, each time napwell has answered: once the room holds
// nothing else, the answer and the next command push out two equal lines and the read looks as
// before. Knowing that it said the answer, the scanner still finds the command.
TEST_F(ScannerTest, ACommandRepeatedUntilItFillsTheRoomIsRaisedEveryTime) {
  scanner.Start();
  client.Say(room, "User1", "adv");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "adv"}}));
  for (int n = 1; n < 6; ++n) {
    client.Say(room, "User1", "answer");
    scanner.NoteLineSaid("answer");
    client.Say(room, "User1", "adv");
    scanner.Poll();
    ASSERT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "answer"}, {"User1", "adv"}}))
        << "repeat " << n;
  }
}

// A client on a network: what its user types (napwell's lines and the owner's) shows only when the
// host echoes it, late or never, in the order typed; others' lines show at once; reads of the
// transcript may go unanswered. Each row is a script of steps and the lines it must raise.
struct Step {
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
  std::vector<Step> steps;
  std::vector<std::string> raised;  // texts, all said as User1 but for "Buddy:" ones
  bool unanswered_at_start = false;
};

class ScannerEchoTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(ScannerEchoTest, RaisesEveryLineSaidOnceInOrderAndNothingElse) {
  const EchoCase& c = GetParam();
  FakeWindowTree echo_tree;
  FakeClientWindows echo_client{echo_tree};
  const FakeRoom echo_room = echo_client.AddRoom("User1", c.kept_lines);
  std::vector<std::string> texts;
  ScannerCore echo_scanner{echo_tree, [&](const std::string& speaker, const std::string& text) {
                             texts.push_back(speaker == "User1" ? text : speaker + ": " + text);
                           }};
  for (const std::string& text : c.history) echo_client.Say(echo_room, "User1", text);
  if (c.hold_echoes) echo_client.HoldEchoes(echo_room);
  echo_tree.SetAnswering(echo_room.transcript, !c.unanswered_at_start);
  echo_scanner.Start();
  const auto type = [&](const std::string& text) {
    echo_tree.SendSetText(echo_room.input_box, text);
    echo_tree.SendMessageA(echo_room.input_box, wm::kChar, 13, 0);
  };
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::kNapwellSays:
        if (SendChatLine(echo_tree, step.text)) echo_scanner.NoteLineSaid(step.text);
        break;
      case Step::kOwnerTypes:
        type(step.text);
        break;
      case Step::kBuddySays:
        echo_client.Say(echo_room, "Buddy", step.text);
        break;
      case Step::kPoll:
        echo_scanner.Poll();
        break;
      case Step::kEcho:
        echo_client.ReleaseEchoes(echo_room, step.count);
        break;
      case Step::kLoseEcho:
        echo_client.LoseEcho(echo_room);
        break;
      case Step::kReadsFail:
        echo_tree.SetAnswering(echo_room.transcript, false);
        break;
      case Step::kReadsAnswer:
        echo_tree.SetAnswering(echo_room.transcript, true);
        break;
    }
  }
  echo_scanner.Poll();
  EXPECT_EQ(texts, c.raised);
}

using S = Step;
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

// The scanner tells whether a line napwell typed is still to show, so that the room can be read
// more often meanwhile: until a line of that text shows, lines typed before it included.
TEST_F(ScannerTest, AwaitsTheEchoOfEachTypedLineUntilALineOfItsTextShows) {
  client.HoldEchoes(room);
  scanner.Start();
  EXPECT_FALSE(scanner.AwaitingEcho());

  for (const char* text : {"one", "two"}) {
    ASSERT_TRUE(SendChatLine(tree, text));
    scanner.NoteLineSaid(text);
  }
  client.Say(room, "Buddy", "hi");
  scanner.Poll();
  EXPECT_TRUE(scanner.AwaitingEcho());

  client.LoseEcho(room);
  client.ReleaseEchoes(room);
  scanner.Poll();
  EXPECT_FALSE(scanner.AwaitingEcho()) << "\"two\" showed, so \"one\" was lost";
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "hi"}, {"User1", "two"}}));

  ASSERT_TRUE(SendChatLine(tree, "three"));
  scanner.NoteLineSaid("three");
  scanner.Stop();
  EXPECT_FALSE(scanner.AwaitingEcho());
}

TEST_F(ScannerTest, ReadsUnansweredAfterARoomChangeReplayNeitherRoom) {
  scanner.Start();
  const FakeRoom other = client.AddRoom("User1", 5);
  client.Say(other, "User1", "exit");
  tree.BringToFront(other.window);
  tree.SetAnswering(other.transcript, false);
  scanner.Poll();
  client.Say(other, "User1", "adv");
  scanner.Poll();
  tree.SetAnswering(other.transcript, true);
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(other, "Buddy", "new");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, WhenTheReadsDoNotJoinUpItStartsFreshRatherThanGuess) {
  scanner.Start();
  client.Say(room, "Buddy", "seen");
  scanner.Poll();
  TakeRaised();

  // More lines than the room keeps arrive between two polls: nothing joins the reads up.
  for (int i = 0; i < 6; ++i) client.Say(room, "Flood", std::to_string(i));
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(room, "Buddy", "after");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "after"}}));
}

TEST_F(ScannerTest, UnparsableAndUnfinishedLinesRaiseNothing) {
  scanner.Start();
  tree.SetText(room.transcript, tree.Text(room.transcript) + "OnlineHost entered the room\r\n");
  client.Say(room, "Buddy", "hi");
  tree.SetText(room.transcript, tree.Text(room.transcript) + "Buddy:\thalf a li");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "hi"}}));

  tree.SetText(room.transcript, tree.Text(room.transcript) + "ne\r\n");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "half a line"}}));
}

TEST_F(ScannerTest, ARoomChangeStartsFreshWithoutReplayingEitherRoom) {
  client.Say(room, "Buddy", "in the first room");
  scanner.Start();

  const FakeRoom other = client.AddRoom("User1", 5);
  client.Say(other, "Stranger", "old line of the other room");
  tree.BringToFront(other.window);
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(other, "Stranger", "new line");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Stranger", "new line"}}));

  // The other room closes: back to the first one, whose lines are history again.
  tree.Remove(other.window);
  client.Say(room, "Buddy", "said while away");
  scanner.Poll();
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
    scanner.Poll();
    tree.Remove(welcome);
    client.Say(room, "User1", "exit");
    scanner.Poll();
    EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "adv"}, {"User1", "exit"}}));
  }
}

TEST_F(ScannerTest, NoRoomThenARoomAgainReplaysNothing) {
  client.Say(room, "Buddy", "before");
  scanner.Start();
  tree.Remove(room.window);
  scanner.Poll();

  const FakeRoom reopened = client.AddRoom("User1", 5);
  client.Say(reopened, "Buddy", "history of the reopened room");
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  client.Say(reopened, "Buddy", "new");
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, AReadThatComesBackEmptyDoesNotReplayTheTranscript) {
  client.Say(room, "User1", "exit");
  scanner.Start();
  const std::string transcript = tree.Text(room.transcript);

  tree.SetText(room.transcript, "");
  scanner.Poll();
  tree.SetText(room.transcript, transcript);
  client.Say(room, "Buddy", "new");
  scanner.Poll();

  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "new"}}));
}

TEST_F(ScannerTest, AnEmptyRoomRaisesItsFirstLines) {
  scanner.Start();
  scanner.Poll();
  client.Say(room, "Buddy", "first");
  scanner.Poll();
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
    loop.Schedule(milliseconds(300), [&] { scanner.Poll(); });
    WaitSeconds(loop, 1);
  };

  client.Say(room, "Buddy", "one");
  client.Say(room, "Buddy", "two");
  scanner.Poll();
  scanner.Poll();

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
  scanner.Poll();
  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "stop here"}}));

  client.Say(room, "Buddy", "while stopped");
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());

  scanner.Start();
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());
}

TEST_F(ScannerTest, PollingBeforeStartRaisesNothing) {
  client.Say(room, "Buddy", "hi");
  scanner.Poll();
  EXPECT_TRUE(TakeRaised().empty());
}

}  // namespace
}  // namespace napwell::testing
