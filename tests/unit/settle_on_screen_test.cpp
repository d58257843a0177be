#include "ui/settle_on_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/twips.h"

namespace napwell {
namespace {

using ::testing::ElementsAreArray;

// A window on a 15000 x 11000 twip screen that records every write as "L=..." or "T=...", and
// runs a handler when events are handled before a step.
class FakeWindow : public WindowGeometry {
 public:
  FakeWindow(double left, double top, double width = 1845, double height = 1710)
      : left(left), top(top), width(width), height(height) {}

  double Left() override { return left; }
  double Top() override { return top; }
  double Width() override { return width; }
  double Height() override { return height; }
  double ScreenWidth() override { return screen_width; }
  double ScreenHeight() override { return screen_height; }
  void SetLeft(double twips) override {
    left = twips;
    writes.push_back("L=" + std::to_string(static_cast<int>(twips)));
  }
  void SetTop(double twips) override {
    top = twips;
    writes.push_back("T=" + std::to_string(static_cast<int>(twips)));
  }
  void HandlePendingEvents() override {
    ++events_handled;
    if (on_events) on_events();
  }
  bool IsShownNormally() override { return shown; }

  double left, top, width, height;
  double screen_width = 15000;
  double screen_height = 11000;
  bool shown = true;
  int events_handled = 0;
  std::function<void()> on_events;
  std::vector<std::string> writes;
};

// The writes of a slide on one axis from `from` (exclusive) by `step` through `to` (inclusive).
std::vector<std::string> Steps(char axis, int from, int to, int step) {
  std::vector<std::string> out;
  for (int value = from + step; step > 0 ? value <= to : value >= to; value += step)
    out.push_back(std::string(1, axis) + "=" + std::to_string(value));
  return out;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(SettleOnScreen, WindowWithEveryGapAtLeast400StaysPut) {
  // 400 twips from each of the four edges.
  FakeWindow window(400, 400, 15000 - 800, 11000 - 800);
  SettleOnScreen(window);
  EXPECT_TRUE(window.writes.empty());
  EXPECT_EQ(window.events_handled, 0);
}

TEST(SettleOnScreen, SnapsOnlyWhenTheGapIsBelow400) {
  struct Case {
    double left;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {400, {}},
      {399, Join({Steps('L', 399, -1, -10), {"L=0"}})},
      {10, {"L=0", "L=0"}},
      // Standing at the edge already: one step out, then back.
      {0, {"L=-10", "L=0"}},
  };
  for (const Case& c : cases) {
    FakeWindow window(c.left, 5000);
    SettleOnScreen(window);
    EXPECT_THAT(window.writes, ElementsAreArray(c.writes)) << "left " << c.left;
    EXPECT_EQ(window.events_handled,
              static_cast<int>(c.writes.size()) - (c.writes.empty() ? 0 : 1));
  }
}

TEST(SettleOnScreen, WindowLeftOfTheScreenComesBackThenTakesOneStepOut) {
  FakeWindow window(-1000, 5000);
  SettleOnScreen(window);
  EXPECT_THAT(window.writes,
              ElementsAreArray(Join({Steps('L', -1000, 0, 10), {"L=0", "L=-10", "L=0"}})));
}

TEST(SettleOnScreen, WindowOverTheRightEdgeComesBackThenTakesOneStepOut) {
  FakeWindow window(15000 - 1845 + 100, 5000);
  const int bound = 15000 - 1845;
  SettleOnScreen(window);
  EXPECT_THAT(
      window.writes,
      ElementsAreArray(Join({Steps('L', bound + 100, bound, -10),
                             {"L=" + std::to_string(bound), "L=" + std::to_string(bound + 10),
                              "L=" + std::to_string(bound)}})));
}

TEST(SettleOnScreen, CornerSlidesLeftFirstThenUp) {
  FakeWindow window(200, 150);
  SettleOnScreen(window);
  EXPECT_THAT(
      window.writes,
      ElementsAreArray(Join({Steps('L', 200, 0, -10), {"L=0"}, Steps('T', 150, 0, -10), {"T=0"}})));
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
}

TEST(SettleOnScreen, AxesGoInTheOrderLeftTopBottomRightThenSnapLeftTopRightBottom) {
  // Above and left of the screen, and taller and wider than it: every block runs.
  FakeWindow window(-20, -20, 15010, 11010);
  SettleOnScreen(window);
  EXPECT_THAT(window.writes, ElementsAreArray(std::vector<std::string>{
                                 "L=-10", "L=0", "L=0",  // 1: back from the left
                                 "T=-10", "T=0", "T=0",  // 2: back from the top
                                 "T=-10", "T=-10",       // 3: back from the bottom
                                 "L=-10", "L=-10",       // 4: back from the right
                                 "L=-20", "L=0",         // 5: snap left
                                 "T=-20", "T=0",         // 6: snap top
                                 "L=10", "L=-10",        // 7: snap right
                                 "T=10", "T=-10",        // 8: snap bottom
                             }));
}

TEST(SettleOnScreen, WindowTallerThanTheScreenEndsOnTheBottomEdge) {
  FakeWindow window(5000, 100, 1845, 12000);
  SettleOnScreen(window);
  const int bound = 11000 - 12000;
  EXPECT_THAT(window.writes, ElementsAreArray(Join({Steps('T', 100, bound, -10),
                                                    {"T=-1000"},              // block 3
                                                    {"T=-1010", "T=0"},       // block 6
                                                    {"T=10", "T=-1000"}})));  // block 8
  EXPECT_EQ(window.top, bound);
  EXPECT_LT(window.top, 0);
}

TEST(SettleOnScreen, HandlerMovingTheWindowMidSlideIsFollowedFromWhereItIs) {
  FakeWindow window(300, 5000);
  int steps = 0;
  window.on_events = [&] {
    if (++steps == 3) window.left = 120;  // a nested drag dropped it elsewhere
  };
  SettleOnScreen(window);
  EXPECT_THAT(window.writes,
              ElementsAreArray(Join({{"L=290", "L=280"}, Steps('L', 120, 0, -10), {"L=0"}})));
}

TEST(SettleOnScreen, SlideEndsWhenAHandlerMinimizesOrHidesTheWindow) {
  FakeWindow window(-1000, -500);
  int steps = 0;
  window.on_events = [&] {
    if (++steps == 5) window.shown = false;
  };
  SettleOnScreen(window);
  EXPECT_THAT(window.writes, ElementsAreArray({"L=-990", "L=-980", "L=-970", "L=-960"}));
  EXPECT_EQ(window.events_handled, 5);
}

// The same slides on a screen of whole pixels, where a 10-twip step is less than a pixel.
class PixelWindow : public WindowGeometry {
 public:
  PixelWindow(int dpi, int left, int top) : dpi(dpi), left_px(left), top_px(top) {}
  double Left() override { return PixelsToTwips(left_px, dpi); }
  double Top() override { return PixelsToTwips(top_px, dpi); }
  double Width() override { return PixelsToTwips(121, dpi); }
  double Height() override { return PixelsToTwips(114, dpi); }
  double ScreenWidth() override { return PixelsToTwips(1024, dpi); }
  double ScreenHeight() override { return PixelsToTwips(768, dpi); }
  void SetLeft(double twips) override { left_px = PixelForWrite(left_px, twips, dpi); }
  void SetTop(double twips) override { top_px = PixelForWrite(top_px, twips, dpi); }
  void HandlePendingEvents() override { ++steps; }
  bool IsShownNormally() override { return true; }

  int dpi;
  int left_px;
  int top_px;
  int steps = 0;
};

TEST(SettleOnScreen, SlidesOnWholePixelsReachTheirBounds) {
  struct Case {
    int dpi, left, top;
    int end_left, end_top;
  };
  const Case cases[] = {
      {96, -50, 300, 0, 300},                  // back from the left, 1 px (15 twips) per step
      {96, 1000, 700, 1024 - 121, 768 - 114},  // back from the right and the bottom
      {120, 20, 20, 0, 0},                     // snapped into the corner
      {144, 500, 300, 500, 300},               // far from every edge
  };
  for (const Case& c : cases) {
    PixelWindow window(c.dpi, c.left, c.top);
    SettleOnScreen(window);
    EXPECT_EQ(window.left_px, c.end_left) << c.dpi << " dpi from " << c.left << "," << c.top;
    EXPECT_EQ(window.top_px, c.end_top) << c.dpi << " dpi from " << c.left << "," << c.top;
  }
}

}  // namespace
}  // namespace napwell
