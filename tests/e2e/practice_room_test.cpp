// The practice room itself, as the other end-to-end tests rely on it: its transcript under a
// flood, its faults, its report of the display's windows, and real pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/session.h"

namespace {

using e2e::Session;

class PracticeRoom : public ::testing::Test {
 protected:
  void SetUp() override { room_ = &session_.StartPracticeRoom({"--room", "Lobby"}); }

  // Runs client_probe; its output line without the operation's name in front.
  std::string Probe(const std::vector<std::string>& args) {
    const e2e::RunResult run =
        session_.RunWin32(Session::Win32Exe("tests/win/client_probe.exe"), args);
    EXPECT_EQ(run.exit_status, 0) << "client_probe " << args.front();
    const std::string line = run.output.substr(0, run.output.find('\n'));
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? "" : *practice::UnescapeBytes(line.substr(space + 1));
  }

  Session session_;
  e2e::PracticeRoomDriver* room_ = nullptr;
};

TEST_F(PracticeRoom, FloodLeavesTheNewest250LinesWhichAnotherProcessReadsAtOnce) {
  ASSERT_TRUE(room_->Command("flood 300 Bob line 100 Tarvish owner line"));
  ASSERT_TRUE(room_->WaitFor("flooded", {"300"}));
  std::string expected;
  for (int n = 51; n <= 300; ++n) {
    expected += n % 100 == 0 ? "Tarvish:\towner line\r\n" : "Bob:\tline" + std::to_string(n) + "\r\n";
  }
  EXPECT_EQ(Probe({"transcript"}), expected);
  EXPECT_EQ(room_->Transcript(), expected);
}

TEST_F(PracticeRoom, FaultsCloseTheRoomOrEndTheClientAfterLinesFromItsInput) {
  ASSERT_TRUE(room_->Command("signon Tarvish"));
  ASSERT_TRUE(room_->Command("fault close-room-after-lines 2"));
  Probe({"say", "one"});
  Probe({"say", "two"});
  EXPECT_TRUE(room_->WaitFor("closed", {}, std::chrono::seconds(10)));
  EXPECT_EQ(Probe({"room"}), "0");

  ASSERT_TRUE(room_->Command("open Den"));
  ASSERT_TRUE(room_->Command("fault quit-after-lines 1"));
  Probe({"say", "last words"});
  EXPECT_TRUE(room_->WaitFor("said", {"Den", "Tarvish", "last words"}));
  EXPECT_TRUE(room_->WaitFor("fault", {"quit"}));
  EXPECT_TRUE(room_->process().WaitForExit(std::chrono::seconds(10)));
}

TEST_F(PracticeRoom, ReportsTheDisplaysWindowsAndTakesRealClicks) {
  const std::vector<e2e::TopLevelWindow> windows = room_->Windows();
  const auto frame = std::find_if(windows.begin(), windows.end(), [](const auto& window) {
    return window.class_name == "AOL Frame25";
  });
  ASSERT_NE(frame, windows.end());
  EXPECT_EQ(frame->caption, "Practice Room");
  EXPECT_EQ(std::vector<int>({frame->left, frame->top, frame->width, frame->height}),
            std::vector<int>({520, 0, 500, 740}));
  EXPECT_TRUE(frame->visible);
  EXPECT_FALSE(frame->minimized);
  EXPECT_FALSE(frame->topmost);
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
    return window.process_id != frame->process_id;
  })) << "only the room's own windows were listed";

  // The panel's "Sign on" button, 282 px from the frame's left and 80 px above its foot.
  ASSERT_TRUE(session_.mouse().Click(frame->left + 282, frame->top + frame->height - 80));
  EXPECT_TRUE(room_->WaitFor("opened", {}));
  EXPECT_EQ(Probe({"name"}), "Tarvish");
  session_.Screenshot("signed-on-by-click");
}

}  // namespace
