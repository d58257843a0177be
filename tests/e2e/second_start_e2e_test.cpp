// napwell started again while it runs: the second start brings the running napwell's main window
// to the front, restored when minimized, and ends with exit code 0, having made no window and said
// nothing. A start after napwell has ended, by "x" or killed, starts normally; "/check" still runs
// beside a running napwell.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/x_display.h"

namespace {

using namespace std::chrono_literals;
using e2e::Announcement;
using e2e::kLoaded;
using e2e::kOwner;
using e2e::kUnloaded;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

// A second start ends by itself; one that ran a napwell of its own would run until stopped. The
// bound leaves room for Wine to start the process.
constexpr auto kSecondStartBound = 60s;

const std::vector<std::string> kAdvertisement = {Announcement(" napwell by tarvish."),
                                                 Announcement(" a team kelvor production.")};

// napwell's top-level windows: handle and process.
using WindowsOfNapwell = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

WindowsOfNapwell NapwellWindowIdsIn(const std::vector<TopLevelWindow>& windows) {
  WindowsOfNapwell napwell;
  for (const TopLevelWindow& window : windows) {
    if (window.class_name == "napwell") napwell.emplace_back(window.handle, window.process_id);
  }
  std::sort(napwell.begin(), napwell.end());
  return napwell;
}

class SecondStart : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    NapwellByHand::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(FindMainAndCommandsWindows());
  }

  // Starts napwell.exe again beside the running one and waits, within the bound, for it to end;
  // prints how long it ran, as the test sees it from here, Wine's start of the process included.
  void StartAgainAndExpectItEndsWithZero() {
    const auto start = std::chrono::steady_clock::now();
    e2e::ChildProcess& again = session_.StartNapwell();
    const std::optional<int> exit_status = again.WaitForExit(kSecondStartBound);
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(exit_status) << "the second start did not end";
    EXPECT_EQ(*exit_status, 0);
    std::cout << "second start: ended after " << ran.count() << " ms under Wine\n";
  }

  // napwell loads again: its loaded line, then its windows shown.
  void StartAndExpectItLoads() {
    napwell_ = &session_.StartNapwell();
    const std::optional<e2e::Event> loaded = NextLine(e2e::kNapwellStartTimeout);
    ASSERT_TRUE(loaded) << "the new start said nothing";
    EXPECT_EQ(loaded->Text(), kLoaded);
    ASSERT_NO_FATAL_FAILURE(FindMainAndCommandsWindows());
  }

  // Whether the window is the system's foreground window, or becomes it within a few looks.
  bool ComesToTheForeground(std::uint32_t handle) {
    for (int look = 0; look < 10; ++look) {
      if (Foreground() == handle) return true;
    }
    return false;
  }

  // Nothing was said since the last line awaited (a second loaded line would have been), and the
  // owner's adv has one answer: the next lines said, and nothing after it.
  void ExpectOneAnswerToAdv() {
    OwnerSays("adv");
    ExpectNapwellSays(kAdvertisement);
    ExpectNapwellAnswersNext();
  }
};

// The person works in the chat client and starts napwell again: the main window comes to the
// foreground. The time a Windows program that does nothing but start and end takes under Wine here
// is printed beside the second start's.
TEST_F(SecondStart, BesideARunningNapwellItEndsWithZeroAndBringsTheMainWindowToTheFront) {
  const auto start = std::chrono::steady_clock::now();
  session_.RunWin32(e2e::Session::Win32Exe("tests/win/window_message.exe"), {});
  std::cout << "a Windows program that only starts and ends: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
                   .count()
            << " ms under Wine\n";

  const std::optional<TopLevelWindow> client = ClientFrame();
  ASSERT_TRUE(client) << "no client frame";
  ASSERT_TRUE(
      session_.mouse().Click(client->left + client->width / 2, client->top + client->height / 2));
  ASSERT_TRUE(ComesToTheForeground(client->handle)) << "a click did not activate the client";
  const WindowsOfNapwell before = NapwellWindowIdsIn(room_->Windows());

  StartAgainAndExpectItEndsWithZero();
  EXPECT_TRUE(ComesToTheForeground(main_.handle)) << "the main window did not come to the front";
  EXPECT_EQ(NapwellWindowIdsIn(room_->Windows()), before) << "the second start made windows";
  ExpectOneAnswerToAdv();
}

TEST_F(SecondStart, BringsBackAMainWindowMinimizedByMinusAtItsPlaceAndRollState) {
  ASSERT_TRUE(Click(main_, layout::kRoll));
  const auto rolled = WaitForNapwellWindow(
      main_.handle, [&](const TopLevelWindow& now) { return now.height < main_.height; });
  ASSERT_TRUE(rolled) << "^ did not roll the main window up";
  ASSERT_TRUE(Click(*rolled, layout::kMinimize));
  ExpectMinimizedWithTaskbarButton(*rolled, "napwell");

  StartAgainAndExpectItEndsWithZero();
  ExpectBackAsBefore(*rolled);
  ExpectOneAnswerToAdv();
}

TEST_F(SecondStart, AStartAfterNapwellEndedByXOrKilledStartsNormally) {
  ASSERT_TRUE(Click(main_, layout::kClose));
  ExpectNapwellSays({kUnloaded});
  ASSERT_EQ(napwell_->WaitForExit(30s), std::optional<int>(0)) << "x did not end napwell";
  ASSERT_NO_FATAL_FAILURE(StartAndExpectItLoads());
  ExpectOneAnswerToAdv();

  // Killed, as a crash ends it: nothing of napwell runs at its end.
  ASSERT_EQ(kill(-napwell_->pid(), SIGKILL), 0);
  ASSERT_TRUE(napwell_->WaitForExit(30s)) << "napwell was not killed";
  ASSERT_NO_FATAL_FAILURE(StartAndExpectItLoads());
  ExpectOneAnswerToAdv();
}

TEST_F(SecondStart, CheckStillReportsBesideARunningNapwell) {
  const std::filesystem::path report = session_.artifacts_dir() + "/check-report.txt";
  std::string wine_report = "Z:" + report.string();
  std::replace(wine_report.begin(), wine_report.end(), '/', '\\');
  const WindowsOfNapwell before = NapwellWindowIdsIn(room_->Windows());

  const e2e::RunResult check = session_.RunWin32(e2e::Session::Win32Exe("app/napwell.exe"),
                                                 {"/check:" + wine_report}, kSecondStartBound);
  EXPECT_FALSE(check.timed_out);
  EXPECT_EQ(check.exit_status, 0) << "napwell /check did not find everything it needs";
  std::ifstream file(report, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(text.find("napwell can idle and obey commands: yes\r\n"), std::string::npos) << text;
  EXPECT_EQ(NapwellWindowIdsIn(room_->Windows()), before);
  ExpectOneAnswerToAdv();
}

// Two starts at once: whichever claims napwell first runs, the other ends with 0 within the bound,
// whether the one that runs has shown its main window by then or is still in its load (its windows
// made, the main window not yet shown, or none made yet); which it was is printed.
class TwoStartsAtOnce : public e2e::NapwellByHand {
 protected:
  void SetUp() override {
    room_ = &session_.StartPracticeRoom({"--room", "Lobby", "--signon", kOwner});
  }
};

TEST_F(TwoStartsAtOnce, OneRunsAndTheOtherEndsWithZero) {
  e2e::ChildProcess* starts[] = {&session_.StartNapwell(), &session_.StartNapwell()};
  e2e::ChildProcess* ended = nullptr;
  std::optional<int> exit_status;
  const auto deadline = std::chrono::steady_clock::now() + e2e::kNapwellStartTimeout;
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    for (e2e::ChildProcess* start : starts) {
      if ((exit_status = start->WaitForExit(20ms))) {
        ended = start;
        break;
      }
    }
  }
  ASSERT_TRUE(ended) << "neither start ended";
  const int shown = e2e::CountShownXWindows(session_.display(), "napwell.exe");
  EXPECT_EQ(*exit_status, 0);
  std::cout << "the start that ended was the " << (ended == starts[0] ? "first" : "second")
            << "; the other had " << shown << " of its windows shown then\n";

  const std::optional<e2e::Event> loaded = NextLine(e2e::kNapwellStartTimeout);
  ASSERT_TRUE(loaded) << "napwell said nothing";
  EXPECT_EQ(loaded->Text(), kLoaded);
  ASSERT_NO_FATAL_FAILURE(FindMainAndCommandsWindows());
  napwell_ = ended == starts[0] ? starts[1] : starts[0];
  EXPECT_FALSE(napwell_->WaitForExit(0ms)) << "both starts ended";
  const WindowsOfNapwell windows = NapwellWindowIdsIn(room_->Windows());
  EXPECT_TRUE(std::all_of(windows.begin(), windows.end(), [&](const auto& window) {
    return window.second == windows.front().second;
  })) << "windows of two napwells";
  OwnerSays("adv");
  ExpectNapwellSays(kAdvertisement);
  ExpectNapwellAnswersNext();
}

}  // namespace
