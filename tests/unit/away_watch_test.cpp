/*
 * Tests how chat lines that call the owner are collected while idling is on and handed to the away
 * window when it stops. Most tests drive the watch directly with IdlingStarted, OnChatLine and
 * IdlingStopped; the last two connect it to a real Idling and Announcer to check the order around
 * the pauses. Results are read from what the fake window was shown, and from the event log, which
 * also records reads of the signed-on name.
 */
#include "core/away_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tests/unit/fakes/core_fakes.h"

namespace napwell {

namespace testing {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace that holds
// FakeAwayWindow. The leading colons on PrintToString matter: in here, plain "testing" would mean
// napwell's own namespace.
void PrintTo(const FakeAwayWindow::Shown& shown, std::ostream* out) {
  *out << ::testing::PrintToString(shown.lines) << ", " << shown.dropped << " dropped";
}
}  // namespace testing

namespace {

using testing::CoreEvents;
using testing::FakeAwayWindow;
using testing::FakeChatRoom;
using testing::FakeClient;
using testing::FakeLocalClock;
using testing::FakeMainWindow;
using testing::SignedOnNameRead;
using Shown = FakeAwayWindow::Shown;

// Gives each test a fresh watch over fakes, with an owner who can be called by two names: the
// signed-on "Sleepy Sam" and the handle "snooze".
class AwayWatchTest : public ::testing::Test {
 protected:
  AwayWatchTest() {
    client.signed_on = "Sleepy Sam";
    main_window.handle = "snooze";
  }

  // A line typed by a person in the Lobby: the false says that napwell did not type it.
  void Say(const std::string& speaker, const std::string& text) {
    watch.OnChatLine(speaker, text, false, "Lobby");
  }
  // Reads of the name are counted from the event log, so a test can show that a line was turned
  // away before the client was asked at all.
  std::size_t NameReads() const {
    return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const auto& event) {
      return std::holds_alternative<SignedOnNameRead>(event);
    }));
  }
  // Takes the clock's time at the moment of this call, so it matches a kept line only in tests
  // that leave the clock alone.
  AwayLine Line(const std::string& speaker, const std::string& text) const {
    return {clock.time, "Lobby", speaker, text};
  }

  // Members are constructed in this order: the log comes first because two fakes are built from
  // it, and the watch last because it is built from the four fakes above it.
  CoreEvents log;
  FakeMainWindow main_window{log};
  FakeClient client{log};
  FakeLocalClock clock;
  FakeAwayWindow away;
  AwayWatch watch{main_window, client, clock, away};
};

// The name is sought in the displayed text, not the markup: a tag inside the name does not hide
// it, and a name inside a font attribute does not count. Letter case and the space in "Sleepy Sam"
// make no difference, but the match must end where the word ends, so "snoozed" and "sammy" are not
// calls.
TEST_F(AwayWatchTest, KeepsEachLineThatCallsTheOwnerInOrderAsDisplayedWithItsTimeRoomAndSpeaker) {
  const struct {
    const char* speaker;
    const char* room;
    std::string markup;
    std::optional<std::string> kept;  // as displayed; none: not kept
  } lines[] = {
      {"Ann", "Lobby", "hi Sleepy Sam", "hi Sleepy Sam"},
      {"Bob", "Lobby", "hello all", std::nullopt},
      {"Bob", "Lobby", "<font color=red>sleepysam</font>?", "sleepysam?"},
      {"Cy", "Lobby", "SLEEPY SAM!!", "SLEEPY SAM!!"},
      {"Cy", "Town Square", "where is SleepySam", "where is SleepySam"},
      {"Dee", "Lobby", "<b>Sleepy</b> Sam wake up", "Sleepy Sam wake up"},
      {"Dee", "Lobby", "sleepy<i>sam</i>", "sleepysam"},
      {"Eve", "Lobby", "sleepy<br>sam", "sleepy sam"},
      {"Eve", "Lobby", "sleepy&nbsp;sam", "sleepy sam"},
      {"Eve", "Lobby", "<i>Snooze</i>, lunch?", "Snooze, lunch?"},
      {"Fay", "Lobby", "&lt;snooze&gt;", "<snooze>"},
      {"Fay", "Lobby", "<b>snooze</b>d through it", std::nullopt},
      {"Fay", "Lobby", "sleepy sammy", std::nullopt},
      {"Fay", "Lobby", "<font face=sleepysam>hi</font>", std::nullopt},
      {"Gus", "Lobby", "snooze " + std::string(70000, 'z'),
       "snooze " + std::string(AwayLog::kLongestText - 8, 'z') + "\u2026"},
  };
  watch.IdlingStarted();
  std::vector<AwayLine> expected;
  int minute = 0;
  for (const auto& line : lines) {
    // The minute moves on for lines that are not kept too, so a time taken from the wrong line
    // shows up. It wraps at ten to stay one digit: the eleventh line is at 10:00 again.
    clock.time = "10:0" + std::to_string(minute++ % 10);
    watch.OnChatLine(line.speaker, line.markup, false, line.room);
    // For the last line, "snooze " is 7 characters, the z's are the limit less 8, and the ellipsis
    // is 1, which together make exactly the limit.
    if (line.kept) expected.push_back({clock.time, line.room, line.speaker, *line.kept});
  }
  watch.IdlingStopped();
  EXPECT_EQ(away.shown, (std::vector<Shown>{{expected, 0}}));
}

TEST_F(AwayWatchTest, LeavesOutTheOwnersOwnLinesAndWhatNapwellTyped) {
  watch.IdlingStarted();
  Say("Sleepy Sam", "sleepy sam is away");
  // Speakers are compared with letter case ignored but spaces counted: "SLEEPY SAM" is the owner,
  // "sleepysam" is somebody else. This is stricter than the search for a call, where the space may
  // be left out.
  Say("sleepysam", "hi sleepy sam, from a name written together");
  Say("SLEEPY SAM", "snooze");
  const std::size_t reads = NameReads();
  watch.OnChatLine("Sleepy Sam", "napwell by tarvish, idling. (u: snooze)", true, "Lobby");
  // Calls the owner and comes from another speaker, so only the typed-by-napwell flag can keep it
  // out.
  watch.OnChatLine("Ann", "sleepy sam", true, "Lobby");
  EXPECT_EQ(NameReads(), reads) << "a line napwell typed needs no owner";
  watch.IdlingStopped();
  EXPECT_EQ(away.shown,
            (std::vector<Shown>{
                {{Line("sleepysam", "hi sleepy sam, from a name written together")}, 0}}));
}

TEST_F(AwayWatchTest, WithNobodySignedOnTheHandleStillCalls) {
  client.signed_on = "";
  watch.IdlingStarted();
  // The empty speaker must not be taken for the owner merely because the signed-on name is empty
  // too. With no name to look for, "sleepy sam" below is no call.
  Say("", "snooze?");
  Say("Ann", "sleepy sam");
  Say("Ann", "snooze!");
  watch.IdlingStopped();
  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("", "snooze?"), Line("Ann", "snooze!")}, 0}}));
}

TEST_F(AwayWatchTest, KeepsNothingAndReadsNoNameWhileNotIdling) {
  Say("Ann", "sleepy sam, before");
  watch.IdlingStarted();
  Say("Ann", "sleepy sam, during");
  watch.IdlingStopped();
  const std::size_t reads = NameReads();
  Say("Ann", "sleepy sam, after");
  EXPECT_EQ(NameReads(), reads);
  // Exactly one read in the whole test: the line during idling. Neither the start, the stop nor
  // the lines outside them ask for the name.
  EXPECT_EQ(reads, 1u);
  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("Ann", "sleepy sam, during")}, 0}}));
}

TEST_F(AwayWatchTest, AStopWithoutCallsShowsNothing) {
  watch.IdlingStarted();
  Say("Ann", "hello all");
  watch.IdlingStopped();
  watch.IdlingStopped();
  EXPECT_TRUE(away.shown.empty());
}

TEST_F(AwayWatchTest, TheLogStaysUntilClearedAndAnotherStopThenShowsNothing) {
  watch.IdlingStarted();
  Say("Ann", "sleepy sam");
  watch.IdlingStopped();
  // A second stop with no start between them shows the same log again, because showing does not
  // empty it.
  watch.IdlingStopped();
  ASSERT_EQ(away.shown.size(), 2u);
  EXPECT_EQ(away.shown[1], away.shown[0]);

  watch.Clear();
  watch.IdlingStopped();
  EXPECT_EQ(away.shown.size(), 2u);
}

TEST_F(AwayWatchTest, ClosingTheWindowOfTheLastAwayWhileIdlingAgainLosesNoNewLine) {
  watch.IdlingStarted();
  Say("Ann", "sleepy sam, first time");
  watch.IdlingStopped();
  watch.IdlingStarted();
  Say("Bob", "sleepy sam, second time");
  // Comes while idling is on with Bob's line not yet shown. Clear must leave that line in place,
  // or the next stop would have nothing to show.
  watch.Clear();
  watch.IdlingStopped();
  ASSERT_EQ(away.shown.size(), 2u);
  EXPECT_EQ(away.shown[1], (Shown{{Line("Bob", "sleepy sam, second time")}, 0}));
}

TEST_F(AwayWatchTest, AStartFromOffBeginsANewLogAndAStartWhileIdlingKeepsIt) {
  watch.IdlingStarted();
  Say("Ann", "sleepy sam, first time");
  watch.IdlingStopped();
  watch.IdlingStarted();
  Say("Bob", "sleepy sam, second time");
  // Idling is already on, so this start must not begin a new log: Bob's line and Cy's have to come
  // out together.
  watch.IdlingStarted();
  Say("Cy", "sleepy sam, still the second time");
  watch.IdlingStopped();
  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("Ann", "sleepy sam, first time")}, 0},
                                            {{Line("Bob", "sleepy sam, second time"),
                                              Line("Cy", "sleepy sam, still the second time")},
                                             0}}));
}

// The window still shows the first away's lines when idling starts again: they are not new, so it
// goes, and a second away without calls brings it back with nothing.
TEST_F(AwayWatchTest, AStartFromOffHidesTheWindowOfTheLastAway) {
  watch.IdlingStarted();
  Say("Ann", "sleepy sam, first time");
  watch.IdlingStopped();
  ASSERT_TRUE(away.visible);

  watch.IdlingStarted();
  EXPECT_FALSE(away.visible);
  // A repeated start must not bring the window back either.
  watch.IdlingStarted();
  Say("Bob", "hello all");
  watch.IdlingStopped();
  EXPECT_FALSE(away.visible);
  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("Ann", "sleepy sam, first time")}, 0}}));
}

TEST_F(AwayWatchTest, ShowsTheNewestHundredAndHowManyWent) {
  watch.IdlingStarted();
  for (int i = 0; i < 130; ++i) Say("Ann", "snooze " + std::to_string(i));
  watch.IdlingStopped();
  ASSERT_EQ(away.shown.size(), 1u);
  // Stops here on a wrong size, because front and back need lines to look at. Numbers 0 to 29 are
  // the thirty that went.
  ASSERT_EQ(away.shown[0].lines.size(), AwayLog::kKeptLines);
  EXPECT_EQ(away.shown[0].lines.front(), Line("Ann", "snooze 30"));
  EXPECT_EQ(away.shown[0].lines.back(), Line("Ann", "snooze 129"));
  EXPECT_EQ(away.shown[0].dropped, 30u);
}

// Idling tells the watch itself: a start is told before its announcement's pause, a stop after
// its own, so that lines read inside either pause are kept and the stop shows them.
TEST_F(AwayWatchTest, IdlingTellsTheWatchSoThatLinesInsideItsPausesAreKept) {
  FakeChatRoom room;
  Announcer announcer{room, main_window};
  Idling idling{main_window, announcer};
  idling.SetListener(&watch);

  // The callback runs in the middle of StartIdling, during its announcement. Ann's line is kept
  // only if the watch was told before that pause began.
  room.inside_next_pause.push_back([&] { Say("Ann", "sleepy sam, inside the start"); });
  idling.StartIdling(Trigger::MainWindowButton);
  // Still idling as far as the watch knows: Bob's line must be in the log before the stop is told
  // and the window shown. Cy's line comes after that and is left out.
  room.inside_next_pause.push_back([&] { Say("Bob", "sleepy sam, inside the stop"); });
  idling.StopIdling(Trigger::MainWindowButton);
  Say("Cy", "sleepy sam, after the stop");

  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("Ann", "sleepy sam, inside the start"),
                                              Line("Bob", "sleepy sam, inside the stop")},
                                             0}}));
}

// Stop pressed, then start within the stop's one-second pause: idling is on again when the stop
// ends, so the watch goes on keeping lines, and the next stop shows them all.
TEST_F(AwayWatchTest, AStartInsideAStopsPauseKeepsTheWatchGoing) {
  FakeChatRoom room;
  Announcer announcer{room, main_window};
  Idling idling{main_window, announcer};
  idling.SetListener(&watch);

  idling.StartIdling(Trigger::MainWindowButton);
  Say("Ann", "sleepy sam, before the stop");
  // This start runs while StopIdling has not yet returned. If the outer stop went on to tell the
  // watch, Ann's line would be shown too early and Bob's would be lost.
  room.inside_next_pause.push_back([&] { idling.StartIdling(Trigger::MainWindowButton); });
  idling.StopIdling(Trigger::MainWindowButton);
  EXPECT_TRUE(away.shown.empty()) << "idling is on again: nothing to show yet";
  Say("Bob", "sleepy sam, after the stop");
  idling.StopIdling(Trigger::MainWindowButton);

  EXPECT_EQ(away.shown, (std::vector<Shown>{{{Line("Ann", "sleepy sam, before the stop"),
                                              Line("Bob", "sleepy sam, after the stop")},
                                             0}}));
}

}  // namespace
}  // namespace napwell
