// The away log beside the practice room: what others said to the owner while napwell idled, shown
// in the away window when idling stops.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "practice/event_line.h"
#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::NapwellWindow;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

const std::vector<std::string> kStartedPair = {e2e::kStarted, Announcement(" (u: nap) (r: )")};
const std::vector<std::string> kStoppedPair = {e2e::kStopped, Announcement(" (u: nap)")};

class AwayLog : public e2e::NapwellInRoom {
 protected:
  void SetUp() override {
    NapwellInRoom::SetUp();
    if (HasFatalFailure()) return;
    const std::optional<TopLevelWindow> main_window = ShownNapwellWindow(NapwellWindow::Main);
    ASSERT_TRUE(main_window);
    main_ = *main_window;
    ASSERT_TRUE(Click(main_, layout::kMainHandleBox));
    ASSERT_TRUE(e2e::TypeText(session_.display(), "nap"));
  }

  // The away window once it shows; none when it does not within the time.
  std::optional<TopLevelWindow> ShownAwayWindow() {
    return ShownNapwellWindow(NapwellWindow::Away);
  }

  // The lines its text view holds, read by another program with WM_GETTEXT, each line's time of day
  // ("HH:MM  ") taken off.
  std::vector<std::string> AwayLines(const TopLevelWindow& away) {
    const e2e::RunResult read = session_.RunWin32(e2e::Session::Win32Exe("tests/win/edit_text.exe"),
                                                  {std::to_string(away.handle)});
    EXPECT_EQ(read.exit_status, 0);
    const std::optional<std::vector<std::string>> fields =
        practice::ParseEventLine(read.output.substr(0, read.output.find('\n')));
    if (!fields || fields->size() != 2 || (*fields)[0] != "text") {
      ADD_FAILURE() << "edit_text printed: " << read.output;
      return {};
    }
    std::vector<std::string> lines;
    static const std::regex time_of_day("^[0-2][0-9]:[0-5][0-9]  ");
    const std::string& text = (*fields)[1];
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      if (line.starts_with("[")) {
        lines.push_back(line);
      } else {
        EXPECT_TRUE(std::regex_search(line, time_of_day)) << line;
        lines.push_back(std::regex_replace(line, time_of_day, ""));
      }
      start = end + 2;
    }
    return lines;
  }

  // Whether napwell shows no away window for a while after idling stopped: the window would show
  // right after the stopped pair.
  bool NoAwayWindowShows() {
    return !WaitForWindows(
        [&](const std::vector<TopLevelWindow>& list) {
          const auto away = e2e::FindNapwellWindow(list, NapwellWindow::Away, session_.dpi());
          return away && away->visible;
        },
        std::chrono::seconds(2));
  }

  TopLevelWindow main_;
};

// Idling started and stopped by the buttons, then by the chat commands: the window lists exactly
// the lines that called the owner by the signed-on name (any case, with or without its spaces,
// markup in between) or by the handle, with their speakers and in order; never the owner's own
// lines nor napwell's, never a name inside a longer word. "x" hides it, and a stop without calls
// shows nothing.
TEST_F(AwayLog, ListsTheLinesThatCalledTheOwnerWhenIdlingStops) {
  ASSERT_TRUE(Click(main_, layout::kMainStart));
  ExpectNapwellSays(kStartedPair);
  Say("Buddy", "hey tarvish, you there?");
  Say("Pal", "Tarvishes everywhere");
  Say("Pal", "<b>TAR</b>VISH!");
  Say("Buddy", "unrelated chatter");
  Say("Buddy", "nap: ping");
  OwnerSays("adv");
  ExpectNapwellSays(
      {Announcement(" napwell by tarvish."), Announcement(" a team kelvor production.")});
  OwnerSays("tarvish is me");
  Say("Pal", "snap");
  ASSERT_TRUE(Click(main_, layout::kMainStop));
  ExpectNapwellSays(kStoppedPair);

  const std::optional<TopLevelWindow> away = ShownAwayWindow();
  ASSERT_TRUE(away) << "no away window";
  EXPECT_TRUE(away->topmost);
  EXPECT_TRUE(away->left + away->width <= main_.left || away->top + away->height <= main_.top)
      << "the away window covers the main window";
  EXPECT_EQ(AwayLines(*away), (std::vector<std::string>{"[Lobby]", "Buddy: hey tarvish, you there?",
                                                        "Pal: TARVISH!", "Buddy: nap: ping"}));

  // Its title bar rolls it up and down, and a drag by the bare picture settles it on the edge.
  ASSERT_TRUE(Click(*away, layout::kRoll));
  EXPECT_TRUE(WaitForNapwellWindow(away->handle, [](const TopLevelWindow& window) {
    return window.height == e2e::TwipsToPixels(340);
  })) << "not rolled up";
  ASSERT_TRUE(Click(*away, layout::kRoll));
  EXPECT_TRUE(WaitForNapwellWindow(away->handle, [](const TopLevelWindow& window) {
    return window.height == e2e::TwipsToPixels(2790);
  })) << "not rolled down";
  const e2e::ScreenPoint grip = e2e::ToScreen(*away, layout::kBareTitleBar);
  ASSERT_TRUE(session_.mouse().Drag(grip.x, grip.y, grip.x + 10 - away->left, grip.y));
  const std::optional<TopLevelWindow> settled = WaitForNapwellWindow(
      away->handle, [](const TopLevelWindow& window) { return window.left == 0; });
  ASSERT_TRUE(settled) << "did not snap to the left edge";
  EXPECT_EQ(settled->top, away->top);

  ASSERT_TRUE(Click(*settled, layout::kClose));
  ASSERT_TRUE(WaitForNapwellWindow(away->handle, [](const TopLevelWindow& window) {
    return !window.visible;
  })) << "\"x\" did not hide the away window";

  OwnerSays("startidle");
  ExpectNapwellSays(kStartedPair);
  Say("Buddy", "nothing for anybody");
  OwnerSays("stopidle");
  ExpectNapwellSays(kStoppedPair);
  EXPECT_TRUE(NoAwayWindowShows()) << "a stop without calls showed the away window";

  OwnerSays("startidle");
  ExpectNapwellSays(kStartedPair);
  Say("Pal", "tarvish, back yet?");
  OwnerSays("stopidle");
  ExpectNapwellSays(kStoppedPair);
  const std::optional<TopLevelWindow> again = ShownAwayWindow();
  ASSERT_TRUE(again) << "stopidle showed no away window";
  EXPECT_EQ(AwayLines(*again), (std::vector<std::string>{"[Lobby]", "Pal: tarvish, back yet?"}));
}

// A calling line of 64 KiB, with markup: the window shows it at once after the stop, cut to a
// thousand characters as displayed, the last of them "…" (the window's text read as UTF-8). The
// room shows the line whole (it is of words, which its rich-text control lays out at once).
TEST_F(AwayLog, ShowsACallingLineOfSixtyFourKibibytesCutAtOnce) {
  ASSERT_TRUE(room_->SetReadsAs("rendered whole"));
  // In the room's code page (Windows-1252), displayed "z&é ": four characters.
  const std::string piece = "<b>z</b>&amp;\xE9 ";
  std::string line = "tarvish ";
  while (line.size() + piece.size() <= 64 * 1024) line += piece;
  std::string displayed_cut = "tarvish ";  // 8 characters, then 247 pieces and "z&é": 999
  for (int i = 0; i < 247; ++i) displayed_cut += "z&\xC3\xA9 ";
  displayed_cut += "z&\xC3\xA9\xE2\x80\xA6";

  OwnerSays("startidle");
  ExpectNapwellSays(kStartedPair);
  Say("Buddy", line);
  OwnerSays("stopidle");
  ExpectNapwellSays(kStoppedPair);
  const std::optional<TopLevelWindow> away = ShownAwayWindow();
  ASSERT_TRUE(away) << "no away window";
  EXPECT_EQ(AwayLines(*away), (std::vector<std::string>{"[Lobby]", "Buddy: " + displayed_cut}));
}

// An away with a call, then one without: starting to idle again hides the first away's window, and
// the second stop shows nothing, so no earlier line shows as new.
TEST_F(AwayLog, AStartHidesTheLastAwaysLinesAndAStopWithoutCallsShowsNone) {
  OwnerSays("startidle");
  ExpectNapwellSays(kStartedPair);
  Say("Buddy", "tarvish, lunch?");
  OwnerSays("stopidle");
  ExpectNapwellSays(kStoppedPair);
  const std::optional<TopLevelWindow> away = ShownAwayWindow();
  ASSERT_TRUE(away) << "no away window";

  OwnerSays("startidle");
  ExpectNapwellSays(kStartedPair);
  EXPECT_TRUE(WaitForNapwellWindow(away->handle, [](const TopLevelWindow& window) {
    return !window.visible;
  })) << "the first away's window stayed when idling started again";
  Say("Buddy", "nothing for anybody");
  OwnerSays("stopidle");
  ExpectNapwellSays(kStoppedPair);
  EXPECT_TRUE(NoAwayWindowShows()) << "the first away's lines showed again";
}

}  // namespace
