#include "client/room_glance.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "client/scanner_poller.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_poll_timer.h"
#include "tests/unit/fakes/fake_window_tree.h"
#include "tests/unit/fakes/signed_on_speaker.h"

namespace napwell::testing {
namespace {

// The room as a scanner watching it has read it, then changed (or not) by the client: the question
// asked between polls must say "read" whenever the poll would raise a line or take another room.
struct RoomWatchFixture {
  RoomWatchFixture() {
    for (int i = 0; i < 5; ++i) client.Say(room, "Buddy", "line " + std::to_string(i));
    scanner.Start();
  }

  FakeWindowTree tree;
  FakeClientWindows client{tree};
  FakeRoom room = client.AddRoom("User1", 5);
  std::vector<ScannedLine> raised;
  FakePollTimer timer;
  ScannerPoller scanner{tree, [this](const ScannedLine& line) { raised.push_back(line); },
                        SignedOnSpeaker("User1"), timer};
};

// Each row: whether the whole question says "read", and whether a poll then finds more (a line,
// another room, a first answer). A poll finds more only where the question says "read"; a closed
// room or an unanswered read is worth a poll that then finds nothing. And whether the glance
// between whole questions, which asks the length alone, says "read" at once: all but a change that
// keeps the length, which the whole question a second later sees.
struct RoomChange {
  const char* name;
  std::function<void(RoomWatchFixture&)> change;
  bool poll_may_find_more;
  bool poll_finds_more;
  bool seen_at_once = poll_may_find_more;
  // The row's name stands for it in test names, which are so the same in every build.
  friend void PrintTo(const RoomChange& c, std::ostream* os) { *os << c.name; }
};

class PollMayFindMoreTest : public ::testing::TestWithParam<RoomChange> {};

TEST_P(PollMayFindMoreTest, SaysReadWheneverAPollWouldFindMore) {
  RoomWatchFixture room;
  GetParam().change(room);
  const LastRoomRead before = room.scanner.LastRead();
  RoomGlance first_question;
  EXPECT_EQ(first_question.PollMayFindMore(room.tree, before, 0), GetParam().poll_may_find_more);

  room.scanner.OnPollTimer();
  const LastRoomRead after = room.scanner.LastRead();
  const bool poll_found_more = !room.raised.empty() || after.room != before.room ||
                               after.text != before.text || after.answered != before.answered;
  EXPECT_EQ(poll_found_more, GetParam().poll_finds_more);
}

TEST_P(PollMayFindMoreTest, TheGlanceSeesAtOnceWhatChangesTheLengthAndTheRestWithinASecond) {
  RoomWatchFixture room;
  RoomGlance glance;
  const std::uint32_t start_ms = 0xFFFFFF00;  // the tick count wraps in the second that follows
  ASSERT_FALSE(glance.PollMayFindMore(room.tree, room.scanner.LastRead(), start_ms));
  GetParam().change(room);
  const LastRoomRead before = room.scanner.LastRead();
  EXPECT_EQ(glance.PollMayFindMore(room.tree, before, start_ms + 500), GetParam().seen_at_once);
  EXPECT_EQ(glance.PollMayFindMore(room.tree, before, start_ms + 1000),
            GetParam().poll_may_find_more);
}

// Between whole questions, one a second, the glance asks the length alone.
TEST(RoomGlance, AsksTheTextOnlyOnceASecondWhileTheRoomStaysAsItWas) {
  RoomWatchFixture room;
  RoomGlance glance;
  const LastRoomRead read = room.scanner.LastRead();
  const int texts_before = room.tree.TextReads();
  const int lengths_before = room.tree.LengthReads();
  for (std::uint32_t now_ms = 0; now_ms < 3000; now_ms += 100) {
    EXPECT_FALSE(glance.PollMayFindMore(room.tree, read, now_ms)) << now_ms;
  }
  EXPECT_EQ(room.tree.TextReads() - texts_before, 3);
  EXPECT_EQ(room.tree.LengthReads() - lengths_before, 30);
}

// What one question of the glance found and asked of the transcript.
struct Asked {
  bool may_find_more;
  int lengths;
  int texts;
  bool operator==(const Asked&) const = default;
};

Asked Ask(RoomGlance& glance, RoomWatchFixture& room, std::uint32_t now_ms) {
  const int lengths = room.tree.LengthReads();
  const int texts = room.tree.TextReads();
  const bool may_find_more = glance.PollMayFindMore(room.tree, room.scanner.LastRead(), now_ms);
  return {may_find_more, room.tree.LengthReads() - lengths, room.tree.TextReads() - texts};
}

// A room that changed within two seconds is asked its text every time, and its length not at all:
// a flood of lines as long as those they push out keeps the length.
TEST(RoomGlance, WhileTheRoomIsBusyAChangeThatKeepsTheLengthIsSeenAtOnce) {
  RoomWatchFixture room;
  RoomGlance glance;
  EXPECT_EQ(Ask(glance, room, 0), (Asked{false, 1, 1}));
  room.client.Say(room.room, "Buddy", "a longer line");
  EXPECT_EQ(Ask(glance, room, 100), (Asked{true, 1, 0}));
  room.scanner.OnPollTimer();
  EXPECT_EQ(Ask(glance, room, 200), (Asked{false, 0, 1}));

  room.client.Say(room.room, "Buddy", "line 9");  // "line 1" leaves: the length stays
  EXPECT_EQ(Ask(glance, room, 300), (Asked{true, 0, 1}));
  room.scanner.OnPollTimer();
  EXPECT_EQ(Ask(glance, room, 400), (Asked{false, 0, 1}));

  // Quiet for two seconds: the whole question once, then the length alone between whole questions.
  EXPECT_EQ(Ask(glance, room, 2350), (Asked{false, 1, 1}));
  EXPECT_EQ(Ask(glance, room, 2450), (Asked{false, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PollMayFindMoreTest,
    ::testing::Values(
        RoomChange{"Nothing", [](RoomWatchFixture&) {}, false, false},
        RoomChange{"ALineSaid", [](RoomWatchFixture& f) { f.client.Say(f.room, "Buddy", "hello"); },
                   true, true},
        // A full room cuts its first line and adds one of the same length: same length, same
        // number of lines.
        RoomChange{"AFullRoomCutsALineAndAddsOneOfTheSameLength",
                   [](RoomWatchFixture& f) { f.client.Say(f.room, "Buddy", "line 9"); }, true, true,
                   false},
        // The same line again: the first one goes, the text still differs.
        RoomChange{"AFullRoomRepeatsItsLastLine",
                   [](RoomWatchFixture& f) { f.client.Say(f.room, "Buddy", "line 4"); }, true, true,
                   false},
        RoomChange{"AnotherRoomComesToTheFront",
                   [](RoomWatchFixture& f) {
                     const FakeRoom other = f.client.AddRoom("User1");
                     f.tree.BringToFront(other.window);
                   },
                   true, true},
        RoomChange{"TheRoomCloses", [](RoomWatchFixture& f) { f.tree.Remove(f.room.window); }, true,
                   false},
        RoomChange{"TheTranscriptDoesNotAnswer",
                   [](RoomWatchFixture& f) { f.tree.SetAnswering(f.room.transcript, false); }, true,
                   false},
        // A scanner whose start found the room unanswering has no read to compare with.
        RoomChange{"TheRoomHasNotAnsweredYet",
                   [](RoomWatchFixture& f) {
                     f.tree.SetAnswering(f.room.transcript, false);
                     f.scanner.Start();
                     f.tree.SetAnswering(f.room.transcript, true);
                   },
                   true, true},
        RoomChange{"TheScannerStopped", [](RoomWatchFixture& f) { f.scanner.Stop(); }, true,
                   false}),
    [](const ::testing::TestParamInfo<RoomChange>& info) { return info.param.name; });

}  // namespace
}  // namespace napwell::testing
