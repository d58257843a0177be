// The linker driven as a person drives it: real clicks on its label buttons and title bar, and
// the site's name and address typed into its boxes.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

constexpr char kEmptyLink[] = "< a href=></a>";

class Linker : public e2e::NapwellInRoom {
 protected:
  void SetUp() override {
    NapwellInRoom::SetUp();
    if (HasFatalFailure()) return;
    OwnerSays("linker");
    ExpectNapwellSays({Announcement(" napwell by tarvish, linker loaded.")});
    const auto linker = NapwellWindowNow(e2e::NapwellWindow::Linker);
    ASSERT_TRUE(linker && linker->visible) << "the linker is not shown";
    linker_ = *linker;
  }

  void ClickOn(e2e::TwipPoint point) { ASSERT_TRUE(Click(linker_, point)); }

  void TypeSite(const std::string& name, const std::string& url) {
    ClickOn(layout::kLinkerSiteNameBox);
    ASSERT_TRUE(e2e::TypeText(session_.display(), name));
    ClickOn(layout::kLinkerSiteUrlBox);
    ASSERT_TRUE(e2e::TypeText(session_.display(), url));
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
  ASSERT_TRUE(e2e::TypeText(session_.display(), "name"));
  ASSERT_TRUE(e2e::PressKey(session_.display(), "Tab"));
  ASSERT_TRUE(e2e::TypeText(session_.display(), "url"));
  ClickOn(layout::kLinkerSend);
  ExpectNapwellSays({"< a href=url>name</a>"});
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

}  // namespace
