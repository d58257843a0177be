/*
 * Checks the exact bytes of the lines napwell puts in the chat room. The composing functions are
 * tested alone against literal strings, then Announcer runs against a fake room and a fake main
 * window. The window is built from the room's event list and the Announcer tests compare that
 * whole list, so a missing, extra or misplaced line or pause fails them.
 */
#include "core/announcements.h"

#include <gtest/gtest.h>

#include "tests/unit/fakes/announcement_start.h"
#include "tests/unit/fakes/core_fakes.h"

namespace napwell {
namespace {

using testing::CoreEvents;
using testing::FakeChatRoom;
using testing::FakeMainWindow;
using testing::kAnnouncementHeader;
using testing::kAnnouncementStart;
using testing::Paused;
using testing::Said;

TEST(Announcement, FixedTextsHaveTheirExactBytes) {
  const std::pair<std::string_view, std::string> cases[] = {
      {text::kLoaded, " napwell by tarvish, loaded."},
      {text::kUnloaded, " napwell by tarvish, unloaded."},
      {text::kStarted, " napwell by tarvish, started."},
      {text::kStopped, " napwell by tarvish, stopped."},
      {text::kIdling, " napwell by tarvish, idling."},
      {text::kMinimized, " napwell by tarvish, minimized."},
      {text::kViewingCommands, " napwell by tarvish, viewing commands."},
      {text::kAsciiSet, " napwell by tarvish, ascii set."},
      {text::kResetAscii, " napwell by tarvish, reset ascii."},
      {text::kAdvFirst, " napwell by tarvish."},
      {text::kAdvSecond, " a team kelvor production."},
      {text::kLinkerLoaded, " napwell by tarvish, linker loaded."},
      {text::kLinkerUnloaded, " napwell by tarvish, linker unloaded."},
      {text::kImsOff, " napwell by tarvish, ims off."},
      {text::kImsOn, " napwell by tarvish, ims on."},
  };
  for (const auto& [text, expected_text] : cases) {
    EXPECT_EQ(ComposeAnnouncement(kDefaultAscii, text), kAnnouncementStart + expected_text);
  }
  // The header's length is pinned by itself: comparing composed strings would miss a change that
  // reached the expected start as well.
  EXPECT_EQ(kFontHeader.size(), 31u);
}

TEST(Announcement, AsciiIsInsertedVerbatimAndMayBeEmpty) {
  EXPECT_EQ(ComposeAnnouncement("", text::kLoaded),
            kAnnouncementHeader + " napwell by tarvish, loaded.");
  // The ascii ends in a space and the text starts with one, so two spaces stand before the name:
  // nothing is trimmed or merged.
  EXPECT_EQ(ComposeAnnouncement("  <b>(u: </b> ", text::kAdvFirst),
            kAnnouncementHeader + "  <b>(u: </b>  napwell by tarvish.");
}

struct StatusCase {
  StatusLine form;
  std::string handle, reason, hours, minutes, expected;
};

TEST(StatusText, ThreeFormsPieceByPiece) {
  const StatusCase cases[] = {
      {StatusLine::Short, "sam", "lunch", "1", "15", " (u: sam)"},
      {StatusLine::Long, "sam", "lunch", "1", "15", " (u: sam) (r: lunch)"},
      {StatusLine::Minute, "sam", "lunch", "1", "15", " (u: sam) (r: lunch) (t: 1/h:15/m)"},
      {StatusLine::Short, "", "", "0", "0", " (u: )"},
      {StatusLine::Minute, "", "", "0", "1", " (u: ) (r: ) (t: 0/h:1/m)"},
      // Markup and the pieces' own characters go in unescaped and untrimmed.
      {StatusLine::Long, " <i>a) (r: b</i> ", "x\xE2\x80\xBA", "0", "0",
       " (u:  <i>a) (r: b</i> ) (r: x\xE2\x80\xBA)"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, with events first because the window is constructed from it.
    CoreEvents events;
    FakeMainWindow window{events};
    window.handle = c.handle;
    window.reason = c.reason;
    window.counters[IdleCounter::Hours] = c.hours;
    window.counters[IdleCounter::Minutes] = c.minutes;
    window.counters[IdleCounter::Days] = "7";  // never part of a line
    EXPECT_EQ(ComposeStatusText(c.form, window), c.expected);
  }
}

// The callback runs inside the pause and changes what the second line is made from. The first line
// is out by then with the default ascii; the second must show the new ascii and "bob", which it
// could not do if it had been composed up front. The reason "lunch" is the fake window's own
// value, not set here.
TEST(Announcer, PairWaitsOneSecondAndComposesItsSecondLineAfterThePause) {
  FakeChatRoom room;
  FakeMainWindow window{room.events};
  room.inside_next_pause.push_back([&] {
    window.handle = "bob";
    window.ascii = "*";
    room.SendChatLine("nested line");
  });
  Announcer(room, window).AnnounceWithStatus(text::kStarted, StatusLine::Long);
  EXPECT_EQ(room.events,
            (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish, started."}, Paused{1},
                        Said{"nested line"}, Said{kAnnouncementHeader + "* (u: bob) (r: lunch)"}}));
}

TEST(Announcer, AdvSendsTwoLinesBackToBack) {
  FakeChatRoom room;
  FakeMainWindow window{room.events};
  Announcer(room, window).AnnounceAdv();
  // An equal list also proves that no Paused event lies between the two lines.
  EXPECT_EQ(room.events, (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish."},
                                     Said{kAnnouncementStart + " a team kelvor production."}}));
}

}  // namespace
}  // namespace napwell
