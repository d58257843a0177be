// The commands window driven by hand: its list only selects, and its drag sources settle it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::NapwellWindow;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

// List1.
constexpr e2e::TwipRect kList{0, 240, 1815, 780};

class CommandsWindowByHand : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    NapwellByHand::SetUp();
    if (HasFatalFailure()) return;
    FindMainAndCommandsWindows();
  }

  // What list_rows prints of the window's list: its row count, top row and rows.
  std::string ListedRows() {
    const e2e::RunResult listed = session_.RunWin32(
        e2e::Session::Win32Exe("tests/win/list_rows.exe"), {std::to_string(commands_.handle)});
    EXPECT_EQ(listed.exit_status, 0);
    return listed.output;
  }
};

// A row chosen by a click, a double click and the keys is selected, and that is all: nothing is
// said, no window changes and the rows stay as they are.
TEST_F(CommandsWindowByHand, ChoosingARowOnlySelectsIt) {
  const std::string rows = ListedRows();
  const e2e::PixelRect list = e2e::ScreenRect(commands_, kList);
  const e2e::Pixels unselected = PaintedLook(list);

  ASSERT_TRUE(Click(commands_, {600, 420}));
  EXPECT_TRUE(ShowsSoon(list, [&](const e2e::Pixels& p) { return p != unselected; }))
      << "no row shows selected";
  ASSERT_TRUE(Key("Down"));
  ASSERT_TRUE(Key("Return"));
  ASSERT_TRUE(Click(commands_, {600, 420}));
  ASSERT_TRUE(Click(commands_, {600, 420}));
  KeepPictureOf(commands_.handle, "commands");

  ExpectNapwellAnswersNext();
  const auto windows = room_->Windows();
  for (const TopLevelWindow& before : {main_, commands_}) {
    const auto now = e2e::FindWindowByHandle(windows, before.handle);
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->visible);
    EXPECT_FALSE(now->minimized);
    EXPECT_EQ(std::vector<int>({now->left, now->top, now->width, now->height}),
              std::vector<int>({before.left, before.top, before.width, before.height}));
  }
  EXPECT_EQ(ListedRows(), rows);
}

// Both drag sources, the bare title picture and the title " commands", settle the window on a
// press that moves nothing.
TEST_F(CommandsWindowByHand, APressOnEitherDragSourceThatMovesNothingStillSnapsItToTheEdge) {
  const struct {
    const char* name;
    e2e::TwipPoint point;
  } drag_sources[] = {{"the title picture", layout::kCommandsBareTitleBar},
                      {"the title", e2e::Centre({0, 0, 735, 255})}};
  for (const auto& source : drag_sources) {
    SCOPED_TRACE(source.name);
    ExpectAClickThereSnapsItOntoTheLeftEdge(commands_, source.point);
  }
}

}  // namespace
