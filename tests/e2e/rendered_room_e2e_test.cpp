// napwell beside a client whose transcript answers a read with the lines as a person sees them,
// without their markup: napwell's own lines are never taken for commands, and it knows them for
// its own once they show.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/x_display.h"

namespace {

using e2e::Announcement;

class RenderedRoom : public e2e::NapwellInRoom {
 protected:
  RenderedRoom() : NapwellInRoom(e2e::kHarnessDpi, {"--reads-as", "rendered"}) {}

  // Nothing more is said for a while: a command napwell took from its own line would have been
  // answered by now.
  void ExpectNothingMoreSaid() {
    const std::optional<e2e::Event> line = NextLine(std::chrono::seconds(3));
    EXPECT_FALSE(line) << "said after the answer: " << line->line;
  }
};

// With its ascii "adv", every line napwell says reads "adv napwell by tarvish, ...": a command word
// at its start. Each command is answered once all the same.
TEST_F(RenderedRoom, EveryCommandIsAnsweredOnceThoughNapwellsLinesBeginWithACommandWord) {
  OwnerSays("setascii adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "adv")});
  ExpectNothingMoreSaid();

  OwnerSays("adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish.", "adv"),
                     Announcement(" a team kelvor production.", "adv")});
  ExpectNothingMoreSaid();

  const struct {
    const char* command;
    std::vector<std::string> answer;
  } commands[] = {
      {"setascii stopidle", {Announcement(" napwell by tarvish, ascii set.", "stopidle")}},
      {"startidle",
       {Announcement(" napwell by tarvish, started.", "stopidle"),
        Announcement(" (u: ) (r: )", "stopidle")}},
      {"stopidle",
       {Announcement(" napwell by tarvish, stopped.", "stopidle"),
        Announcement(" (u: )", "stopidle")}},
      {"setascii linker", {Announcement(" napwell by tarvish, ascii set.", "linker")}},
      {"exitlinker", {Announcement(" napwell by tarvish, linker unloaded.", "linker")}},
      {"resetascii", {Announcement(" napwell by tarvish, reset ascii.")}},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command);
    OwnerSays(c.command);
    ExpectNapwellSays(c.answer);
  }
  ExpectNothingMoreSaid();
}

// With the Russian keyboard layout set before Wine's first program on the display starts, xdotool
// types Cyrillic from keys that hold it rather than from keys remapped on the fly, which Wine can
// read after the mapping is gone (every letter lost under emulation).
class RenderedRoomOnRussianKeys : public RenderedRoom {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e2e::SetKeyboardLayout(session_.display(), "ru"));
    RenderedRoom::SetUp();
  }
};

// A handle the ANSI code page cannot carry shows in the room as "?"s: napwell knows its status line
// by that text, and its ascii "startidle" at the line's start starts nothing more.
TEST_F(RenderedRoomOnRussianKeys, ALineWithCharactersTheCodePageLacksIsStillKnownAsNapwells) {
  const std::optional<e2e::TopLevelWindow> main_window =
      ShownNapwellWindow(e2e::NapwellWindow::Main);
  ASSERT_TRUE(main_window);
  ASSERT_TRUE(Click(*main_window, e2e::layout::kMainHandleBox));
  ASSERT_TRUE(e2e::TypeText(session_.display(), "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0"));  // "Жора"
  OwnerSays("setascii startidle");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "startidle")});
  OwnerSays("startidle");
  ExpectNapwellSays({Announcement(" napwell by tarvish, started.", "startidle"),
                     Announcement(" (u: " + std::string(4, '?') + ") (r: )", "startidle")});
  ExpectNothingMoreSaid();
}

// After each line napwell says, it reads the room every 20 ms until the line shows; once its echo
// is seen there, it is back to its usual 100 ms.
TEST_F(RenderedRoom, FastReadsStopOnceNapwellsLineShows) {
  OwnerSays("adv");
  ExpectNapwellSays(
      {Announcement(" napwell by tarvish."), Announcement(" a team kelvor production.")});
  // The echo shows at once in this room; napwell reads it at its next read.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::optional<e2e::TranscriptReads> before = room_->ReadsAnswered();
  ASSERT_TRUE(before);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::optional<e2e::TranscriptReads> after = room_->ReadsAnswered();
  ASSERT_TRUE(after);
  // Every 20 ms would be 75 reads in that time, every 100 ms 15.
  EXPECT_LT(after->texts - before->texts, 40u);
}

}  // namespace
