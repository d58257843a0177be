// The main window driven by hand: the keyboard's way through its boxes, which mouse buttons its
// title-bar buttons answer, the hover help, and settling on a press that does not move it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::MouseButton;
using e2e::NapwellWindow;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

const std::string kStarted = Announcement(" napwell by tarvish, started.");
const std::string kStopped = Announcement(" napwell by tarvish, stopped.");

class MainWindowByHand : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    NapwellByHand::SetUp();
    if (HasFatalFailure()) return;
    const auto main = ShownNapwellWindow(NapwellWindow::Main);
    const auto commands = ShownNapwellWindow(NapwellWindow::Commands);
    ASSERT_TRUE(main && commands) << "the main and the commands window are not both shown";
    main_ = *main;
    commands_ = *commands;
  }

  // Activates the commands window, then the main window again by a click on its title bar.
  void ComeBackByTheTitleBar() {
    ASSERT_TRUE(Click(commands_, layout::kCommandsBareTitleBar));
    ASSERT_TRUE(Click(main_, layout::kBareTitleBar));
  }

  TopLevelWindow main_;
  TopLevelWindow commands_;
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

}  // namespace
