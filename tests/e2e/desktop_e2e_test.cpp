// napwell on a person's desktop: their own message windows open beside the room, presses that the
// system cuts before their release, windows captioned like the welcome window, and windows
// minimized and brought back the way a taskbar does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/napwell_screen.h"

namespace {

using namespace std::chrono_literals;
using e2e::Announcement;
using e2e::Event;
using e2e::kStarted;
using e2e::kStopped;
using e2e::MouseButton;
using e2e::NapwellWindow;
using e2e::TopLevelWindow;
using e2e::TwipPoint;
using e2e::TwipRect;
namespace layout = e2e::layout;

const std::string kLinkerLoaded = Announcement(" napwell by tarvish, linker loaded.");
const std::string kLinkerUnloaded = Announcement(" napwell by tarvish, linker unloaded.");

class Desktop : public e2e::NapwellByHand {
 protected:
  // Sends the window what the system or the shell sends it (tests/win/window_message.cpp).
  void SendFromOutside(const std::string& what, const TopLevelWindow& window) {
    const e2e::RunResult sent =
        session_.RunWin32(e2e::Session::Win32Exe("tests/win/window_message.exe"),
                          {what, std::to_string(window.handle)});
    ASSERT_EQ(sent.exit_status, 0) << what << " did not reach the window";
  }

  // A press on the button, cut by the system before its release: WM_CANCELMODE to the button's
  // window, as when another window takes the foreground, then the release away from napwell.
  // The button shows unpressed again, and nothing of its release has run.
  void PressAndCut(const TopLevelWindow& window, const TwipRect& button, TwipPoint frame) {
    const e2e::PixelRect rect = e2e::ScreenRect(window, button, frame);
    const e2e::Pixels released = PaintedLook(rect);
    ASSERT_TRUE(PressAt(window, e2e::Centre(button, frame)));
    ASSERT_TRUE(ShowsSoon(rect, [&](const e2e::Pixels& p) { return p != released; }))
        << "no pressed overlay while held";
    SendFromOutside("cancelmode", window);
    EXPECT_TRUE(ShowsSoon(rect, [&](const e2e::Pixels& p) { return p == released; }))
        << "the pressed overlay stayed after the press was cut";
    ASSERT_TRUE(session_.mouse().MoveTo(1000, 740));
    ASSERT_TRUE(ReleaseButton());
  }

  TopLevelWindow ShownWindow(NapwellWindow which) {
    const auto window = ShownNapwellWindow(which);
    EXPECT_TRUE(window) << "not shown";
    return window.value_or(TopLevelWindow{});
  }
};

constexpr TwipPoint kStartStopFrame{0, 720};
constexpr TwipRect kStartButton{120, 240, 615, 200};
constexpr TwipRect kStopButton{120, 480, 615, 195};
constexpr TwipPoint kSendClearFrame{0, 840};
constexpr TwipRect kSendButton{120, 240, 735, 195};
constexpr TwipRect kClearButton{960, 240, 735, 195};

// A press on start or stop that the system cuts runs nothing, and the next click on the button
// works: its overlay no longer stands in front of it.
TEST_F(Desktop, APressOnStartOrStopThatTheSystemCutsRunsNothingAndTheNextClickWorks) {
  const TopLevelWindow main = ShownWindow(NapwellWindow::Main);
  PressAndCut(main, kStartButton, kStartStopFrame);
  ExpectNapwellAnswersNext();
  ASSERT_TRUE(Click(main, e2e::Centre(kStartButton, kStartStopFrame)));
  ExpectNapwellSays({kStarted, Announcement(" (u: ) (r: )")});

  PressAndCut(main, kStopButton, kStartStopFrame);
  ExpectNapwellAnswersNext();
  ASSERT_TRUE(Click(main, e2e::Centre(kStopButton, kStartStopFrame)));
  ExpectNapwellSays({kStopped, Announcement(" (u: )")});
}

// The same for the linker's send and clear: a cut press on clear leaves the boxes as typed, and
// one on send sends nothing.
TEST_F(Desktop, APressOnSendOrClearThatTheSystemCutsRunsNothingAndTheNextClickWorks) {
  OwnerSays("linker");
  ExpectNapwellSays({kLinkerLoaded});
  const TopLevelWindow linker = ShownWindow(NapwellWindow::Linker);
  ASSERT_TRUE(Click(linker, layout::kLinkerSiteNameBox));
  ASSERT_TRUE(Type("home"));
  ASSERT_TRUE(Click(linker, layout::kLinkerSiteUrlBox));
  ASSERT_TRUE(Type("http://example.com"));

  PressAndCut(linker, kSendButton, kSendClearFrame);
  PressAndCut(linker, kClearButton, kSendClearFrame);
  ExpectNapwellAnswersNext();
  ASSERT_TRUE(Click(linker, layout::kLinkerSend));
  ExpectNapwellSays({"< a href=http://example.com>home</a>"});
  ASSERT_TRUE(Click(linker, layout::kLinkerClear));
  ASSERT_TRUE(Click(linker, layout::kLinkerSend));
  ExpectNapwellSays({"< a href=></a>"});
}

// The person writes to a friend in their own message window while napwell switches instant
// messages off and on: napwell's "=)" goes only into the window its keyword opened, in front of
// the friend's window or behind it; the friend's keeps its draft, is not sent and stays open.
TEST_F(Desktop, TheOwnersOwnMessageWindowKeepsItsDraftWhileNapwellSwitchesInstantMessages) {
  const std::string draft = "see you at eight?";
  ASSERT_TRUE(room_->Command("imdraft Friend " + practice::EscapeBytes(draft)));
  const struct {
    const char* name;
    const char* command;
    const char* recipient;
    const char* setting;
    std::vector<std::string> said;
  } switches[] = {
      {"new windows behind the friend's",
       "imsoff",
       "$IM_OFF",
       "off",
       {Announcement(" napwell by tarvish, ims off."), Announcement(" (u: )")}},
      {"new windows in front of the friend's",
       "imson",
       "$IM_ON",
       "on",
       {Announcement(" napwell by tarvish, ims on."), Announcement(" (u: )")}},
  };
  ASSERT_TRUE(room_->Command("fault im-window behind"));
  for (const auto& each : switches) {
    SCOPED_TRACE(each.name);
    OwnerSays(each.command);
    ExpectNapwellSays(each.said);
    const std::optional<Event> sent = room_->WaitFor("im");
    ASSERT_TRUE(sent) << "no instant message was sent";
    EXPECT_EQ(sent->Field("to"), each.recipient);
    EXPECT_EQ(sent->Text(), "=)");
    const std::optional<Event> setting = room_->WaitFor("ims");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->Field("setting"), each.setting);
    // napwell closes its own window once the client's box is dismissed.
    EXPECT_TRUE(room_->WaitFor([](const Event& event) {
      return event.kind == "closed" && event.Caption() == "Send Instant Message";
    })) << "napwell's instant message window stayed open";
    ASSERT_TRUE(room_->Command("fault im-window normal"));
  }
  ExpectNapwellAnswersNext();

  for (const Event& event : room_->Events()) {
    EXPECT_FALSE(event.kind == "im" && event.Field("to") == "Friend") << "sent to the friend";
  }
  const std::size_t before_drafts = room_->Events().size();
  ASSERT_TRUE(room_->Command("imdrafts"));
  std::vector<std::string> drafts;
  const std::vector<Event> events = room_->Events();
  for (std::size_t i = before_drafts; i < events.size(); ++i) {
    if (events[i].kind == "draft")
      drafts.push_back(events[i].Field("to") + ": " + events[i].Text());
  }
  EXPECT_EQ(drafts, std::vector<std::string>{"Friend: " + draft});
}

// A window captioned "Welcome, new members" names no one: the owner is still obeyed, and /check
// says it passed over that caption. A second name ("Welcome, Night Owl!") leaves no owner.
TEST_F(Desktop, ACaptionThatNamesNoOneIsNoSecondOwnerButASecondNameLeavesNone) {
  ASSERT_TRUE(room_->Command("child Welcome,\\x20new\\x20members"));
  OwnerSays("adv");
  ExpectNapwellSays(
      {Announcement(" napwell by tarvish."), Announcement(" a team kelvor production.")});

  const std::string report = session_.artifacts_dir() + "/check-report.txt";
  std::string wine_report = "Z:" + report;
  for (char& c : wine_report) c = c == '/' ? '\\' : c;
  const e2e::RunResult check =
      session_.RunWin32(e2e::Session::Win32Exe("app/napwell.exe"), {"/check:" + wine_report}, 90s);
  EXPECT_EQ(check.exit_status, 0) << "napwell /check did not find everything it needs";
  std::ifstream file(report, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(text.find("signed-on name: found, \"Tarvish\"; passed over the welcome caption "
                      "\"Welcome, new members\", which has no \"!\""),
            std::string::npos)
      << text;

  ASSERT_TRUE(room_->Command("closechild Welcome,\\x20new\\x20members"));
  ASSERT_TRUE(room_->Command("child Welcome,\\x20Night\\x20Owl!"));
  OwnerSays("setascii [obeyed beside a second name]");
  // Whoever signs on now is the one name of both captions; were the setascii obeyed, its ascii
  // would stand in front of the advertisement.
  ASSERT_TRUE(room_->Command("signon Night\\x20Owl"));
  Say("Night Owl", "adv");
  const std::vector<Event> adv = [&] {
    std::vector<Event> lines;
    for (int i = 0; i < 2; ++i) {
      std::optional<Event> line = NextLine();
      if (line) lines.push_back(std::move(*line));
    }
    return lines;
  }();
  ASSERT_EQ(adv.size(), 2u) << "the new owner's adv went unanswered";
  EXPECT_EQ(adv[0].Speaker(), "Night Owl");
  EXPECT_EQ(adv[0].Text(), Announcement(" napwell by tarvish."));
  EXPECT_EQ(adv[1].Text(), Announcement(" a team kelvor production."));
}

// "-" gives the window a taskbar button with its name while it is minimized; a restore from
// outside, as a taskbar does it, brings it back at its place and roll state, a tool window again.
TEST_F(Desktop, AMinimizedWindowComesBackThroughItsTaskbarButtonAsItWas) {
  const TopLevelWindow main = ShownWindow(NapwellWindow::Main);
  ASSERT_TRUE(Click(main, layout::kRoll));
  const auto rolled = WaitForNapwellWindow(
      main.handle, [&](const TopLevelWindow& now) { return now.height < main.height; });
  ASSERT_TRUE(rolled) << "^ did not roll the main window up";
  ASSERT_TRUE(Click(*rolled, layout::kMinimize));
  ExpectMinimizedWithTaskbarButton(*rolled, "napwell");
  session_.Screenshot("main-minimized");

  const auto minimized = NapwellWindowByHandle(main.handle);
  ASSERT_TRUE(minimized);
  SendFromOutside("restore", *minimized);
  ExpectBackAsBefore(*rolled);
  EXPECT_EQ(Foreground(), main.handle) << "the person's own restore did not activate the window";
  ExpectNapwellAnswersNext();
}

// The chat commands commands and linker bring their window back when it is minimized, and the
// window the person is using keeps the activation.
TEST_F(Desktop, CommandsAndLinkerBringTheirMinimizedWindowBackWithoutTakingTheActivation) {
  OwnerSays("linker");
  ExpectNapwellSays({kLinkerLoaded});
  const struct {
    NapwellWindow which;
    const char* name;
    const char* command;
    std::vector<std::string> said;
  } windows[] = {
      {NapwellWindow::Commands,
       "commands",
       "commands",
       {Announcement(" napwell by tarvish, viewing commands.")}},
      {NapwellWindow::Linker, "linker", "linker", {kLinkerLoaded}},
  };
  for (const auto& each : windows) {
    SCOPED_TRACE(each.name);
    const TopLevelWindow window = ShownWindow(each.which);
    ASSERT_TRUE(Click(window, layout::kMinimize));
    ExpectMinimizedWithTaskbarButton(window, each.name);
    const std::uint32_t frame = UseTheClientsFrame();
    OwnerSays(each.command);
    ExpectNapwellSays(each.said);
    ExpectBackAsBefore(window);
    EXPECT_EQ(Foreground(), frame) << "the restore took the activation from the client";
  }
}

// The away window, minimized and hidden when idling starts again, comes back when the next away
// has calls without taking the activation from the window the person is using.
TEST_F(Desktop, TheAwayWindowComesBackWithoutTakingTheActivation) {
  const std::vector<std::string> started = {kStarted, Announcement(" (u: ) (r: )")};
  const std::vector<std::string> stopped = {kStopped, Announcement(" (u: )")};
  OwnerSays("startidle");
  ExpectNapwellSays(started);
  Say("Buddy", "tarvish?");
  OwnerSays("stopidle");
  ExpectNapwellSays(stopped);
  const TopLevelWindow away = ShownWindow(NapwellWindow::Away);
  ASSERT_TRUE(Click(away, layout::kMinimize));
  ExpectMinimizedWithTaskbarButton(away, "away");

  OwnerSays("startidle");
  ExpectNapwellSays(started);
  ASSERT_TRUE(WaitForNapwellWindow(away.handle, [](const TopLevelWindow& now) {
    return !now.visible;
  })) << "the minimized away window of the last away stayed";
  Say("Buddy", "tarvish, again?");
  const std::uint32_t frame = UseTheClientsFrame();
  OwnerSays("stopidle");
  ExpectNapwellSays(stopped);
  ExpectBackAsBefore(away);
  EXPECT_EQ(Foreground(), frame) << "the away window took the activation from the client";
}

}  // namespace
