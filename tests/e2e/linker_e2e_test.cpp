// The linker driven as a person drives it: real clicks on its label buttons and title bar, and
// the site's name and address typed into its boxes.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::TopLevelWindow;
using e2e::TwipsToPixels;
namespace layout = e2e::layout;

constexpr char kEmptyLink[] = "< a href=></a>";
const std::string kLinkerLoaded = Announcement(" napwell by tarvish, linker loaded.");
const std::string kLinkerUnloaded = Announcement(" napwell by tarvish, linker unloaded.");

class Linker : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    NapwellByHand::SetUp();
    if (HasFatalFailure()) return;
    OwnerSays("linker");
    ExpectNapwellSays({kLinkerLoaded});
    const auto linker = NapwellWindowNow(e2e::NapwellWindow::Linker);
    ASSERT_TRUE(linker && linker->visible) << "the linker is not shown";
    linker_ = *linker;
  }

  void ClickOn(e2e::TwipPoint point) { ASSERT_TRUE(Click(linker_, point)); }

  void TypeSite(const std::string& name, const std::string& url) {
    ClickOn(layout::kLinkerSiteNameBox);
    ASSERT_TRUE(Type(name));
    ClickOn(layout::kLinkerSiteUrlBox);
    ASSERT_TRUE(Type(url));
  }

  TopLevelWindow linker_;
};

TEST_F(Linker, SendPostsTheLinkLineAsTypedAndKeepsTheBoxesUntilClear) {
  TypeSite(" my home page ", "http://example.com/a?b=1&c=<2> ");
  const std::string link = "< a href=http://example.com/a?b=1&c=<2> > my home page </a>";
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({link});
  session_.Screenshot("linker-after-send");
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({link});

  ClickOn(layout::kLinkerClear);
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({kEmptyLink});
}

// A click on the bare title picture activates the linker and gives the keyboard to the site name
// box; Tab moves it to the site url box.
TEST_F(Linker, AfterAClickOnItsTitleBarTheKeysGoToTheSiteNameThenByTabToTheSiteUrl) {
  const auto main = NapwellWindowNow(e2e::NapwellWindow::Main);
  ASSERT_TRUE(main);
  ASSERT_TRUE(Click(*main, layout::kBareTitleBar));
  ClickOn(layout::kBareTitleBar);
  ASSERT_TRUE(Type("name"));
  ASSERT_TRUE(Key("Tab"));
  ASSERT_TRUE(Type("url"));
  KeepPictureOf(linker_.handle, "linker");
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({"< a href=url>name</a>"});
}

// The title picture is a tab stop before the site name box: Tab goes from it to the site name,
// then to the site url, then back to it. It shows that it has the keyboard, and a key pressed on
// it does nothing.
TEST_F(Linker, TabGoesFromTheTitlePictureToTheSiteNameThenTheSiteUrlAndBackToIt) {
  const e2e::PixelRect title_bar = e2e::ScreenRect(linker_, {0, 0, 1815, 255});
  ClickOn(layout::kLinkerSiteNameBox);
  const e2e::Pixels unfocused = PaintedLook(title_bar);
  ASSERT_TRUE(Key("shift+Tab"));
  ASSERT_TRUE(ShowsSoon(title_bar, [&](const e2e::Pixels& p) { return p != unfocused; }))
      << "the title picture does not show that it has the keyboard";
  const e2e::Pixels focused = PixelsNow(title_bar);
  KeepPictureOf(linker_.handle, "title-picture-focused");
  ASSERT_TRUE(Type("x"));
  for (const char* key : {"Return", "Escape", "space", "BackSpace", "Delete", "Left", "Right", "Up",
                          "Down", "Home", "End", "ctrl+v"}) {
    ASSERT_TRUE(Key(key)) << key;
  }

  ASSERT_TRUE(Key("Tab"));
  EXPECT_TRUE(ShowsSoon(title_bar, [&](const e2e::Pixels& p) { return p == unfocused; }))
      << "the title picture still shows the keyboard after Tab";
  ASSERT_TRUE(Type("name"));
  ASSERT_TRUE(Key("Tab"));
  ASSERT_TRUE(Type("url"));
  ASSERT_TRUE(Key("Tab"));
  EXPECT_TRUE(ShowsSoon(title_bar, [&](const e2e::Pixels& p) { return p == focused; }))
      << "Tab from the site url did not go back to the title picture";
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(Key("Tab"));
  ASSERT_TRUE(Key("End"));
  ASSERT_TRUE(Type("1"));
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({"< a href=url>name1</a>"});
}

// A site url three times as long as an edit control holds by default, copied and pasted into its
// box, is typed into the room whole and said whole. Its path segments count in letters ("a/",
// "b/", ... "ba/"), so that a piece cut out, doubled or moved shows: Wine lays out a line that
// alternates runs of digits and other characters in a time that grows with the square of the runs
// (tens of seconds at this length, in the room's box and napwell's alike), which says nothing of
// the lengths that napwell's boxes and the room take.
TEST_F(Linker, AHundredThousandCharacterUrlPastedIntoItsBoxIsSentWhole) {
  std::string url = "http://example.com/";
  for (int n = 0; url.size() < 100'000; ++n) {
    std::string segment = "/";
    for (int rest = n;; rest = rest / 26 - 1) {
      segment.insert(segment.begin(), static_cast<char>('a' + rest % 26));
      if (rest < 26) break;
    }
    url += segment;
  }
  url.resize(100'000);
  const std::string file = session_.artifacts_dir() + "/site-url.txt";
  std::ofstream(file, std::ios::binary) << url;
  const e2e::RunResult copied =
      session_.RunWin32(e2e::Session::Win32Exe("tests/win/clipboard_text.exe"), {"Z:" + file});
  ASSERT_EQ(copied.exit_status, 0) << "the url is not on the clipboard";

  ClickOn(layout::kLinkerSiteNameBox);
  ASSERT_TRUE(Type("long"));
  ClickOn(layout::kLinkerSiteUrlBox);
  ASSERT_TRUE(Key("ctrl+v"));
  ClickOn(layout::kLinkerSend);

  const std::string link = "< a href=" + url + ">long</a>";
  const std::optional<e2e::Event> typed = room_->WaitFor("typed");
  ASSERT_TRUE(typed) << "napwell typed nothing";
  EXPECT_EQ(typed->Text().size(), link.size());
  EXPECT_TRUE(typed->Text() == link) << "the line typed differs from the link of the url pasted";
  const std::optional<e2e::Event> said = NextLine();
  ASSERT_TRUE(said) << "napwell said nothing";
  EXPECT_EQ(said->Speaker(), e2e::kOwner);
  EXPECT_EQ(said->Text().size(), link.size());
  EXPECT_TRUE(said->Text() == link) << "the line said differs from the link of the url pasted";
}

TEST_F(Linker, SendReleasedAwayFromTheButtonStillSends) {
  TypeSite("a", "b");
  const e2e::ScreenPoint send = e2e::ToScreen(linker_, layout::kLinkerSend);
  e2e::Mouse& mouse = session_.mouse();
  ASSERT_TRUE(mouse.MoveTo(send.x, send.y));
  ASSERT_TRUE(mouse.Press());
  ASSERT_TRUE(mouse.MoveTo(send.x + 200, send.y + 150));
  ASSERT_TRUE(mouse.Release());
  ExpectNapwellSays({"< a href=b>a</a>"});
}

TEST_F(Linker, ItsXEmptiesTheBoxesAnnouncesWithTheCurrentAsciiAndHidesIt) {
  OwnerSays("setascii ~~");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "~~")});
  TypeSite("name", "url");
  ClickOn(layout::kClose);
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker unloaded.", "~~")});
  ASSERT_TRUE(WaitForWindows([&](const std::vector<TopLevelWindow>& windows) {
    const auto linker = e2e::FindWindowByHandle(windows, linker_.handle);
    return linker && !linker->visible;
  })) << "the linker is still shown";

  OwnerSays("linker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker loaded.", "~~")});
  const auto again = e2e::FindWindowByHandle(room_->Windows(), linker_.handle);
  ASSERT_TRUE(again && again->visible);
  EXPECT_EQ(std::vector<int>({again->left, again->top}),
            std::vector<int>({linker_.left, linker_.top}));
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({kEmptyLink});
}

// Rolled up to 340 twips and moved, the linker comes back after its "x" and the owner's linker
// where it was and still rolled up; "v" then rolls it down to 1430 twips.
TEST_F(Linker, ItsRollStateAndPlaceSurviveItsXAndTheOwnersLinker) {
  const e2e::ScreenPoint title = e2e::ToScreen(linker_, layout::kTitle);
  ASSERT_TRUE(session_.mouse().Drag(title.x, title.y, title.x + 60, title.y + 40));
  const auto moved = WaitForNapwellWindow(linker_.handle, [&](const TopLevelWindow& window) {
    return window.left == linker_.left + 60 && window.top == linker_.top + 40;
  });
  ASSERT_TRUE(moved) << "the drag by the title did not move the linker";

  ASSERT_TRUE(Click(*moved, layout::kRoll));
  const auto rolled = WaitForNapwellWindow(linker_.handle, [](const TopLevelWindow& window) {
    return window.height == TwipsToPixels(340);
  });
  ASSERT_TRUE(rolled) << "not rolled up to 340 twips";
  EXPECT_EQ(std::vector<int>({rolled->left, rolled->top, rolled->width}),
            std::vector<int>({moved->left, moved->top, moved->width}));

  ASSERT_TRUE(Click(*rolled, layout::kClose));
  ExpectNapwellSays({kLinkerUnloaded});
  ASSERT_TRUE(WaitForNapwellWindow(linker_.handle,
                                   [](const TopLevelWindow& window) { return !window.visible; }));
  OwnerSays("linker");
  ExpectNapwellSays({kLinkerLoaded});
  const auto again = WaitForNapwellWindow(
      linker_.handle, [](const TopLevelWindow& window) { return window.visible; });
  ASSERT_TRUE(again);
  EXPECT_EQ(std::vector<int>({again->left, again->top, again->height}),
            std::vector<int>({rolled->left, rolled->top, rolled->height}));

  ASSERT_TRUE(Click(*again, layout::kRoll));
  EXPECT_TRUE(WaitForNapwellWindow(linker_.handle, [](const TopLevelWindow& window) {
    return window.height == TwipsToPixels(1430);
  })) << "\"v\" did not roll it down to 1430 twips";
}

// The linker's title picture has no handler: a drag that begins on it moves nothing and settles
// nothing, where a press on the title settles the window onto a near edge.
TEST_F(Linker, ItsBareTitlePictureNeitherDragsNorSettlesItButItsTitleDoes) {
  ASSERT_TRUE(MoveFromOutside(linker_, 10, linker_.top));
  const auto near_edge = WaitForNapwellWindow(
      linker_.handle, [](const TopLevelWindow& window) { return window.left == 10; });
  ASSERT_TRUE(near_edge) << "the linker did not move to x = 10";

  const e2e::ScreenPoint bare = e2e::ToScreen(*near_edge, layout::kBareTitleBar);
  ASSERT_TRUE(session_.mouse().Drag(bare.x, bare.y, bare.x + 60, bare.y + 40));
  ExpectNapwellAnswersNext();
  const auto after_drag = NapwellWindowByHandle(linker_.handle);
  ASSERT_TRUE(after_drag);
  EXPECT_EQ(std::vector<int>({after_drag->left, after_drag->top}),
            std::vector<int>({10, linker_.top}));

  ASSERT_TRUE(Click(*after_drag, layout::kTitle));
  EXPECT_TRUE(WaitForNapwellWindow(linker_.handle, [&](const TopLevelWindow& window) {
    return window.left == 0 && window.top == linker_.top;
  })) << "a press on the title did not snap the linker onto the edge";
}

// Each button's pressed overlay shows from the press to the release, also while the pointer is
// away from the button, and is gone after a release away from it; send has sent by then.
TEST_F(Linker, SendAndClearShowTheirOverlaysWhileHeldAndHideThemAfterAReleaseAwayFromThem) {
  const struct {
    const char* name;
    e2e::TwipRect rect;
    std::vector<std::string> said;
  } buttons[] = {{"send", {120, 240, 735, 195}, {kEmptyLink}}, {"clear", {960, 240, 735, 195}, {}}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.name);
    const e2e::PixelRect rect = e2e::ScreenRect(linker_, button.rect, {0, 840});
    const e2e::Pixels released = PaintedLook(rect);
    ASSERT_TRUE(PressAt(linker_, e2e::Centre(button.rect, {0, 840})));
    EXPECT_TRUE(ShowsSoon(rect, [&](const e2e::Pixels& p) { return p != released; }))
        << "no pressed overlay while held";
    session_.Screenshot(std::string(button.name) + "-held");
    const e2e::ScreenPoint away = e2e::ToScreen(linker_, {907, 127});
    ASSERT_TRUE(session_.mouse().MoveTo(away.x, away.y + 200));
    EXPECT_NE(PixelsNow(rect), released) << "the overlay went before the release";
    ASSERT_TRUE(ReleaseButton());
    ExpectNapwellSays(button.said);
    EXPECT_TRUE(ShowsSoon(rect, [&](const e2e::Pixels& p) { return p == released; }))
        << "the overlay stayed after the release";
  }
  ExpectNapwellAnswersNext();
}

}  // namespace
