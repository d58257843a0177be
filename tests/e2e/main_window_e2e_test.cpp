// The main window driven by hand: the keyboard's way through its boxes, which mouse buttons its
// title-bar buttons answer, the hover help, and settling on a press that does not move it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/text_ink.h"

namespace {

using e2e::Announcement;
using e2e::kStarted;
using e2e::kStopped;
using e2e::MouseButton;
using e2e::NapwellWindow;
using e2e::TopLevelWindow;
using e2e::TwipPoint;
namespace layout = e2e::layout;

// What shows of the hint label Label8: the frames above it cover its top row, and its lower part
// lies below the client area.
constexpr e2e::TwipRect kHintInside{0, 1455, 1815, 165};
constexpr TwipPoint kHint{907, 1530};
// The counters Label1, Label5 and Label6 in Frame4 at 960, 720.
constexpr TwipPoint kMinutes = e2e::Centre({0, 240, 255, 135}, {960, 720});
constexpr TwipPoint kHours = e2e::Centre({0, 360, 255, 135}, {960, 720});
constexpr TwipPoint kDays = e2e::Centre({0, 480, 255, 135}, {960, 720});

struct HoverHelp {
  const char* control;
  TwipPoint point;
  std::string text;
};
// The hover-help table but "v": "v" shows only while the window is rolled up and the hint label
// out of sight, and once it has rolled the window down "^" lies under the pointer and takes the
// hint at the next move, which the system makes itself. Each text follows a different one, so that
// each control shows it anew.
const HoverHelp kHoverHelp[] = {
    {"the title picture", layout::kBareTitleBar, "napwell by tarvish"},
    {"^", layout::kRoll, "roll up"},
    {"the title", layout::kTitle, "napwell by tarvish"},
    {"-", layout::kMinimize, "minimize"},
    {"x", layout::kClose, "exit"},
    {"the handle box", layout::kMainHandleBox, "your handle"},
    {"the hint label", kHint, "napwell by tarvish"},
    {"the reason box", layout::kMainReasonBox, "reason to idle"},
    {"start", layout::kMainStart, "start idling"},
    {"stop", layout::kMainStop, "stop idling"},
    {"the minutes", kMinutes, "minute(s) idle"},
    {"the hours", kHours, "hour(s) idle"},
    {"the days", kDays, "day(s) idle"},
};
// Places with no hover help: Frame1 beside the handle box, " : min(s)" (Label2) in Frame4, and
// the window's background between the frames.
const TwipPoint kNoHoverHelp[] = {{60, 600}, {1660, 1020}, {907, 600}};

class MainWindowByHand : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    NapwellByHand::SetUp();
    if (HasFatalFailure()) return;
    FindMainAndCommandsWindows();
  }

  // The ink of each text in the main window's font, Arial 6.75, on this display.
  std::map<std::string, e2e::Ink> InkOfTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> args = {"Arial", "6.75"};
    args.insert(args.end(), texts.begin(), texts.end());
    const e2e::RunResult drawn =
        session_.RunWin32(e2e::Session::Win32Exe("tests/win/text_ink.exe"), args);
    EXPECT_EQ(drawn.exit_status, 0);
    return e2e::ParseTextInk(drawn.output);
  }

  // Whether the hint label comes to show the ink; a failure shows the ink it shows instead.
  void ExpectHintShowsSoon(const e2e::Ink& ink, const std::string& what) {
    const e2e::PixelRect hint = e2e::ScreenRect(main_, kHintInside);
    if (ShowsSoon(hint, [&](const e2e::Pixels& p) { return e2e::InkOf(p) == ink; })) return;
    std::string seen;
    for (const std::string& row : e2e::InkOf(PixelsNow(hint))) seen += row + "\n";
    std::string expected;
    for (const std::string& row : ink) expected += row + "\n";
    ADD_FAILURE() << what << ": the hint label shows\n"
                  << seen << "where the text's ink is\n"
                  << expected;
  }

  // Activates the commands window, then the main window again by a click on its title bar.
  void ComeBackByTheTitleBar() {
    ASSERT_TRUE(Click(commands_, layout::kCommandsBareTitleBar));
    ASSERT_TRUE(Click(main_, layout::kBareTitleBar));
  }
};

// The boxes' texts reach the room in the status lines of start, so they show where each key went.
TEST_F(MainWindowByHand, TheKeyboardGoesToTheBoxesInTabOrderAndComesBackToTheLastOne) {
  // Back from another window, the keyboard is in the handle box; Enter does nothing there.
  ComeBackByTheTitleBar();
  ASSERT_TRUE(Type("sam"));
  ASSERT_TRUE(Key("Return"));
  ASSERT_TRUE(Key("Tab"));
  ASSERT_TRUE(Type("lunch"));
  ASSERT_TRUE(Click(main_, layout::kMainStart));
  ExpectNapwellSays({kStarted, Announcement(" (u: sam) (r: lunch)")});
  ASSERT_TRUE(Click(main_, layout::kMainStop));
  ExpectNapwellSays({kStopped, Announcement(" (u: sam)")});

  // Back again, the keyboard is where it was left, at the end of "lunch"; Shift+Tab goes back to
  // the handle box with its text selected, so typing replaces it.
  ComeBackByTheTitleBar();
  ASSERT_TRUE(Type("2"));
  ASSERT_TRUE(Key("shift+Tab"));
  ASSERT_TRUE(Type("pat"));
  ASSERT_TRUE(Click(main_, layout::kMainStart));
  ExpectNapwellSays({kStarted, Announcement(" (u: pat) (r: lunch2)")});
}

// Click is the primary button's: a right or a middle click on a title-bar button does nothing,
// while the start button's MouseDown and MouseUp answer the right button too.
TEST_F(MainWindowByHand, OnlyThePrimaryButtonClicksTheTitleBarButtonsWhileStartAnswersAnyButton) {
  const struct {
    const char* name;
    TopLevelWindow window;
    e2e::TwipPoint point;
  } buttons[] = {{"commands -", commands_, layout::kMinimize},
                 {"commands x", commands_, layout::kClose},
                 {"main ^", main_, layout::kRoll},
                 {"main -", main_, layout::kMinimize},
                 {"main x", main_, layout::kClose}};
  for (const auto& button : buttons) {
    for (const MouseButton other : {MouseButton::Right, MouseButton::Middle}) {
      ASSERT_TRUE(ClickWith(button.window, button.point, other)) << button.name;
    }
  }
  ExpectNapwellAnswersNext();
  const auto windows = room_->Windows();
  for (const TopLevelWindow& before : {main_, commands_}) {
    const auto now = e2e::FindWindowByHandle(windows, before.handle);
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->visible);
    EXPECT_FALSE(now->minimized);
    EXPECT_EQ(now->height, before.height) << "rolled";
  }

  ASSERT_TRUE(PressAt(main_, layout::kMainStart, MouseButton::Right));
  ASSERT_TRUE(ReleaseButton(MouseButton::Right));
  ExpectNapwellSays({kStarted, Announcement(" (u: ) (r: )")});
}

// Moving over a control of the hover help puts its text into the hint label, which is empty until
// the first such move and keeps the last text over places without hover help.
TEST_F(MainWindowByHand, EachControlOfTheHoverHelpShowsItsTextInTheHintLabelUntilAnotherDoes) {
  std::set<std::string> texts;
  for (const HoverHelp& help : kHoverHelp) texts.insert(help.text);
  const std::map<std::string, e2e::Ink> ink = InkOfTexts({texts.begin(), texts.end()});
  ASSERT_EQ(ink.size(), texts.size());
  for (const auto& [text, rows] : ink) ASSERT_FALSE(rows.empty()) << "no ink for " << text;

  PaintedLook(e2e::ScreenRect(main_, {0, 0, 1815, 1620}));
  EXPECT_EQ(e2e::InkOf(PixelsNow(e2e::ScreenRect(main_, kHintInside))), e2e::Ink{})
      << "the hint label is not empty at start";

  for (const HoverHelp& help : kHoverHelp) {
    ASSERT_TRUE(MoveTo(main_, help.point));
    ExpectHintShowsSoon(ink.at(help.text), help.control);
  }
  for (const TwipPoint point : kNoHoverHelp) ASSERT_TRUE(MoveTo(main_, point));
  ExpectNapwellAnswersNext();
  EXPECT_EQ(e2e::InkOf(PixelsNow(e2e::ScreenRect(main_, kHintInside))), ink.at("day(s) idle"))
      << "a place without hover help changed the hint";
  KeepPictureOf(main_.handle, "main");
}

// A press on a drag source that moves nothing still settles the window: left 10 pixels from the
// screen's left edge by another program, it snaps onto the edge.
TEST_F(MainWindowByHand, APressOnEitherDragSourceThatMovesNothingStillSnapsTheWindowToTheEdge) {
  const struct {
    const char* name;
    TwipPoint point;
  } drag_sources[] = {{"the title picture", layout::kBareTitleBar}, {"the title", layout::kTitle}};
  for (const auto& source : drag_sources) {
    SCOPED_TRACE(source.name);
    ExpectAClickThereSnapsItOntoTheLeftEdge(main_, source.point);
  }
}

}  // namespace
