#pragma once
// napwell beside the practice room, driven by hand: presses and releases of any mouse button at
// points of its windows, keys, and the windows and pixels that show what came of them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_screen.h"

namespace e2e {

// X's button numbers.
enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

class NapwellByHand : public NapwellInRoom {
 protected:
  // Reads where the main and the commands window stand once both are shown, into main_ and
  // commands_.
  void FindMainAndCommandsWindows() {
    const auto main = ShownNapwellWindow(NapwellWindow::Main);
    const auto commands = ShownNapwellWindow(NapwellWindow::Commands);
    ASSERT_TRUE(main && commands) << "the main and the commands window are not both shown";
    main_ = *main;
    commands_ = *commands;
  }

  std::optional<TopLevelWindow> NapwellWindowByHandle(std::uint32_t handle) {
    return FindWindowByHandle(room_->Windows(), handle);
  }

  bool MoveTo(const TopLevelWindow& window, TwipPoint point) {
    const ScreenPoint at = ToScreen(window, point, session_.dpi());
    return session_.mouse().MoveTo(at.x, at.y);
  }
  bool ClickWith(const TopLevelWindow& window, TwipPoint point, MouseButton button) {
    const ScreenPoint at = ToScreen(window, point, session_.dpi());
    return session_.mouse().Click(at.x, at.y, static_cast<int>(button));
  }
  bool PressAt(const TopLevelWindow& window, TwipPoint point,
               MouseButton button = MouseButton::Left) {
    return MoveTo(window, point) && session_.mouse().Press(static_cast<int>(button));
  }
  bool ReleaseButton(MouseButton button = MouseButton::Left) {
    return session_.mouse().Release(static_cast<int>(button));
  }

  // Moves the window's outer top-left corner there, in screen pixels, as another program can.
  bool MoveFromOutside(const TopLevelWindow& window, int left, int top) {
    const RunResult moved = session_.RunWin32(
        Session::Win32Exe("tests/win/move_window.exe"),
        {std::to_string(window.handle), std::to_string(left), std::to_string(top)});
    return moved.exit_status == 0;
  }

  // A press and release at the point that moves nothing settles the window: left 10 pixels from
  // the screen's left edge from outside, it snaps onto the edge.
  void ExpectAClickThereSnapsItOntoTheLeftEdge(const TopLevelWindow& window, TwipPoint point) {
    ASSERT_TRUE(MoveFromOutside(window, 10, window.top));
    const auto moved = WaitForNapwellWindow(
        window.handle, [](const TopLevelWindow& now) { return now.left == 10; });
    ASSERT_TRUE(moved) << "the window did not move to x = 10";
    ASSERT_TRUE(Click(*moved, point));
    EXPECT_TRUE(WaitForNapwellWindow(window.handle, [&](const TopLevelWindow& now) {
      return now.left == 0 && now.top == window.top;
    })) << "not snapped onto the left edge";
  }

  // The window, once it is minimized with a taskbar button that bears its name.
  void ExpectMinimizedWithTaskbarButton(const TopLevelWindow& window, const std::string& name) {
    const auto minimized = WaitForNapwellWindow(
        window.handle, [](const TopLevelWindow& now) { return now.minimized; });
    ASSERT_TRUE(minimized) << "not minimized";
    EXPECT_TRUE(minimized->taskbar) << "a minimized window without a taskbar button";
    EXPECT_EQ(minimized->caption, name);
  }

  // The window, once it is shown again at its place and height as before, without a taskbar
  // button.
  void ExpectBackAsBefore(const TopLevelWindow& before) {
    const auto back = WaitForNapwellWindow(before.handle, [](const TopLevelWindow& now) {
      return now.visible && !now.minimized && !now.taskbar;
    });
    ASSERT_TRUE(back) << "not shown again as a tool window";
    EXPECT_EQ(std::vector<int>({back->left, back->top, back->width, back->height}),
              std::vector<int>({before.left, before.top, before.width, before.height}));
    EXPECT_EQ(back->caption, "");
    EXPECT_TRUE(back->topmost);
  }

  // The foreground window's handle, as another program sees it; 0 for none.
  std::uint32_t Foreground() {
    const RunResult read =
        session_.RunWin32(Session::Win32Exe("tests/win/foreground_window.exe"), {});
    EXPECT_EQ(read.exit_status, 0);
    return static_cast<std::uint32_t>(std::strtoul(read.output.c_str(), nullptr, 10));
  }

  std::optional<TopLevelWindow> ClientFrame() {
    for (const TopLevelWindow& window : room_->Windows()) {
      if (window.class_name == "AOL Frame25") return window;
    }
    return std::nullopt;
  }

  // Makes the client's frame the window the person is using, as a click on it does; its handle.
  std::uint32_t UseTheClientsFrame() {
    const std::optional<TopLevelWindow> frame = ClientFrame();
    if (!frame) {
      ADD_FAILURE() << "no client frame";
      return 0;
    }
    const RunResult set = session_.RunWin32(Session::Win32Exe("tests/win/foreground_window.exe"),
                                            {std::to_string(frame->handle)});
    EXPECT_EQ(set.exit_status, 0) << "the client's frame did not come to the foreground";
    return frame->handle;
  }

  bool Type(const std::string& text) { return TypeText(session_.display(), text); }
  bool Key(const std::string& key) { return PressKey(session_.display(), key); }

  // The rectangle once it has been painted: a window not yet painted shows one flat colour.
  Pixels PaintedLook(const PixelRect& rect) {
    std::optional<Pixels> pixels =
        WaitForPixels(session_.display(), rect, [](const Pixels& p) { return !p.IsUniform(); });
    if (!pixels) ADD_FAILURE() << "nothing painted at " << rect.left << ", " << rect.top;
    return pixels.value_or(Pixels{});
  }
  bool ShowsSoon(const PixelRect& rect, const std::function<bool(const Pixels&)>& condition) {
    return WaitForPixels(session_.display(), rect, condition).has_value();
  }
  Pixels PixelsNow(const PixelRect& rect) {
    std::optional<Pixels> pixels = CapturePixels(session_.display(), rect);
    if (!pixels) ADD_FAILURE() << "could not read the screen at " << rect.left << ", " << rect.top;
    return pixels.value_or(Pixels{});
  }

  // A screenshot as <name>.png and the window alone, frame included, as <name>-window.png, both
  // kept with the test's artifacts.
  void KeepPictureOf(std::uint32_t handle, const std::string& name) {
    const auto window = NapwellWindowByHandle(handle);
    ASSERT_TRUE(window) << "no window to picture";
    EXPECT_TRUE(CropPng(session_.Screenshot(name),
                        {window->left, window->top, window->width, window->height},
                        session_.artifacts_dir() + "/" + name + "-window.png"));
  }

  // napwell still runs and reads the room: the owner's resetascii is answered, and its answer is
  // the next line said, so nothing was said before it.
  void ExpectNapwellAnswersNext() {
    OwnerSays("resetascii");
    ExpectNapwellSays({Announcement(" napwell by tarvish, reset ascii.")});
  }

  TopLevelWindow main_;
  TopLevelWindow commands_;
};

}  // namespace e2e
