#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/chat_sender.h"
#include "client/scanner_core.h"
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
  EXPECT_EQ(TakeRaised(),
            (std::vector<ChatLine>{{"Buddy", "hi"}, {"User1", "startidle lunch"}}));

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
    scanner.NoteLineSaid();
    client.Say(room, "User1", "adv");
    scanner.Poll();
    ASSERT_EQ(TakeRaised(), (std::vector<ChatLine>{{"User1", "answer"}, {"User1", "adv"}}))
        << "repeat " << n;
  }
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

  EXPECT_EQ(TakeRaised(), (std::vector<ChatLine>{{"Buddy", "one"},
                                                 {"Buddy", "two"},
                                                 {"User1", "reply"},
                                                 {"Buddy", "three"}}));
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
