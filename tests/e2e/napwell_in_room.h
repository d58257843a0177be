#pragma once
// A test's world with napwell beside the practice room: the room "Lobby" open and "Tarvish" signed
// on before the 32-bit napwell.exe starts, and napwell's loaded line seen. People speak as the
// room's "say" command lets them; the owner is the signed-on name. The lines said in every room
// are read one after another, so a line that should not be there is seen where it comes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/napwell_lines.h"
#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/session.h"

namespace e2e {

// napwell's first start under Wine on a fresh display takes a while.
inline constexpr std::chrono::seconds kNapwellStartTimeout{90};

class NapwellInRoom : public ::testing::Test {
 protected:
  // More options of the practice room may follow the room and the sign-on.
  explicit NapwellInRoom(int dpi = kHarnessDpi, std::vector<std::string> room_options = {})
      : session_(dpi), room_options_(std::move(room_options)) {}

  void SetUp() override {
    std::vector<std::string> options = {"--room", "Lobby", "--signon", kOwner};
    options.insert(options.end(), room_options_.begin(), room_options_.end());
    room_ = &session_.StartPracticeRoom(options);
    napwell_ = &session_.StartNapwell();
    const std::optional<Event> loaded = NextLine(kNapwellStartTimeout);
    ASSERT_TRUE(loaded) << "napwell said nothing";
    ASSERT_EQ(loaded->Text(), kLoaded);
  }

  // Says the line in the front room as the speaker; it must be the next line said.
  void Say(const std::string& speaker, const std::string& text) {
    std::string escaped_speaker;
    for (char c : speaker) escaped_speaker += c == ' ' ? std::string("\\x20") : std::string(1, c);
    ASSERT_TRUE(room_->Command("say " + escaped_speaker + " " + practice::EscapeBytes(text)));
    const std::optional<Event> said = NextLine();
    ASSERT_TRUE(said);
    EXPECT_EQ(said->Speaker(), speaker) << said->line;
    EXPECT_EQ(said->Text(), text) << said->line;
  }
  void OwnerSays(const std::string& text) { Say(kOwner, text); }

  // The next line said in any room after the last one awaited.
  std::optional<Event> NextLine(std::chrono::milliseconds timeout = kEventTimeout) {
    return room_->WaitFor("said", {}, timeout);
  }

  // The next lines said are napwell's, exactly these and in this order, in the room; returns them.
  std::vector<Event> ExpectNapwellSays(const std::vector<std::string>& lines,
                                       const std::string& room = "Lobby") {
    std::vector<Event> said;
    for (const std::string& expected : lines) {
      std::optional<Event> line = NextLine();
      if (!line) {
        ADD_FAILURE() << "napwell did not say: " << expected;
        break;
      }
      EXPECT_EQ(line->Room(), room) << line->line;
      EXPECT_EQ(line->Speaker(), kOwner) << line->line;
      EXPECT_EQ(line->Text(), expected) << line->line;
      said.push_back(std::move(*line));
    }
    return said;
  }

  // The window list once the condition holds for it, polled until the timeout (no event tells
  // of a window's state); none after that.
  std::optional<std::vector<TopLevelWindow>> WaitForWindows(
      const std::function<bool(const std::vector<TopLevelWindow>&)>& condition,
      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      std::vector<TopLevelWindow> windows = room_->Windows();
      if (condition(windows)) return windows;
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // The window's state once the condition holds for it; none when it did not within the timeout.
  std::optional<TopLevelWindow> WaitForNapwellWindow(
      std::uint32_t handle, const std::function<bool(const TopLevelWindow&)>& condition,
      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto windows = WaitForWindows(
        [&](const std::vector<TopLevelWindow>& list) {
          const auto window = FindWindowByHandle(list, handle);
          return window && condition(*window);
        },
        timeout);
    if (!windows) return std::nullopt;
    return FindWindowByHandle(*windows, handle);
  }

  std::optional<TopLevelWindow> NapwellWindowNow(NapwellWindow which) {
    return FindNapwellWindow(room_->Windows(), which, session_.dpi());
  }

  // The window once it is shown: the main window shows only after napwell's loaded line.
  std::optional<TopLevelWindow> ShownNapwellWindow(NapwellWindow which) {
    const auto windows = WaitForWindows([&](const std::vector<TopLevelWindow>& list) {
      const std::optional<TopLevelWindow> window = FindNapwellWindow(list, which, session_.dpi());
      return window && window->visible;
    });
    if (!windows) return std::nullopt;
    return FindNapwellWindow(*windows, which, session_.dpi());
  }

  bool Click(const TopLevelWindow& window, TwipPoint point) {
    const ScreenPoint at = ToScreen(window, point, session_.dpi());
    return session_.mouse().Click(at.x, at.y);
  }

  Session session_;
  std::vector<std::string> room_options_;
  PracticeRoomDriver* room_ = nullptr;
  ChildProcess* napwell_ = nullptr;
};

}  // namespace e2e
