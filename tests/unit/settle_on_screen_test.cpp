#include "ui/settle_on_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ui/twips.h"

namespace napwell {
namespace {

using ::testing::ElementsAreArray;

double Overlap(double low1, double high1, double low2, double high2) {
  return std::max(0.0, std::min(high1, high2) - std::max(low1, low2));
}

// How far a point is outside the area; 0 inside it.
double DistanceOutside(double value, double low, double high) {
  return value < low ? low - value : value > high ? value - high : 0;
}

// The monitor that the system says holds a window: the one with most of the window, or the
// nearest one when the window is on none.
ScreenArea MonitorHolding(const std::vector<ScreenArea>& monitors, double left, double top,
                          double width, double height) {
  const ScreenArea* best = &monitors.front();
  double best_area = -1;
  double best_distance = 0;
  for (const ScreenArea& monitor : monitors) {
    const double area = Overlap(left, left + width, monitor.left, monitor.right) *
                        Overlap(top, top + height, monitor.top, monitor.bottom);
    const double distance = std::hypot(DistanceOutside(left, monitor.left, monitor.right),
                                       DistanceOutside(top, monitor.top, monitor.bottom));
    if (area > best_area || (area == 0 && best_area == 0 && distance < best_distance)) {
      best = &monitor;
      best_area = area;
      best_distance = distance;
    }
  }
  return *best;
}

// A window on a 15000 x 11000 twip screen (or the given monitors) that records every write as
// "L=..." or "T=...", and runs a handler when events are handled before a step.
class FakeWindow : public WindowGeometry {
 public:
  FakeWindow(double left, double top, double width = 1845, double height = 1710)
      : left(left), top(top), width(width), height(height) {}

  double Left() override { return left; }
  double Top() override { return top; }
  double Width() override { return width; }
  double Height() override { return height; }
  ScreenArea Screen() override { return MonitorHolding(monitors, left, top, width, height); }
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
  std::vector<ScreenArea> monitors = {{0, 0, 15000, 11000}};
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

// Beside the primary monitor (15000 x 11000 twips at 0, 0) stands a second one, of another size:
// a window dropped on the second stays there and settles onto its edges, negative coordinates
// included; a window across both settles onto the one that holds most of it.
TEST(SettleOnScreen, AWindowSettlesOnTheMonitorThatHoldsMostOfIt) {
  constexpr ScreenArea kPrimary{0, 0, 15000, 11000};
  constexpr double kWidth = 1845;
  constexpr double kHeight = 1710;
  const struct {
    const char* name;
    ScreenArea second;
    double left, top;          // dropped here
    double end_left, end_top;  // settled here
  } cases[] = {
      {"right of the primary, in its middle", {15000, 0, 36600, 14400}, 20000, 5000, 20000, 5000},
      {"right of the primary, near its right edge",
       {15000, 0, 36600, 14400},
       34600,
       5000,
       36600 - kWidth,
       5000},
      {"right of the primary, below the primary's bottom",
       {15000, 0, 36600, 14400},
       20000,
       12500,
       20000,
       14400 - kHeight},
      {"left of the primary, near its left edge",
       {-21600, 0, 0, 16200},
       -21400,
       6000,
       -21600,
       6000},
      {"left of the primary, over its top",
       {-21600, -2000, 0, 14200},
       -10000,
       -2500,
       -10000,
       -2000},
      {"above the primary, near its top", {0, -9000, 12000, 0}, 5000, -8800, 5000, -9000},
      {"above the primary, over its right edge",
       {0, -9000, 12000, 0},
       11000,
       -5000,
       12000 - kWidth,
       -5000},
      {"below the primary, near its bottom",
       {-3000, 11000, 12000, 20000},
       -2900,
       20000 - kHeight - 200,
       -3000,
       20000 - kHeight},
      {"across both, mostly on the second to the right",
       {15000, 0, 36600, 14400},
       14500,
       5000,
       15000,
       5000},
      {"across both, mostly on the primary",
       {15000, 0, 36600, 14400},
       14000,
       5000,
       15000 - kWidth,
       5000},
      {"across both, mostly on the second to the left",
       {-21600, 0, 0, 16200},
       -1500,
       5000,
       -kWidth,
       5000},
  };
  for (const auto& c : cases) {
    FakeWindow window(c.left, c.top, kWidth, kHeight);
    window.monitors = {kPrimary, c.second};
    SettleOnScreen(window);
    EXPECT_EQ(window.left, c.end_left) << c.name;
    EXPECT_EQ(window.top, c.end_top) << c.name;
  }
}

// The same slides on a screen of whole pixels, where a 10-twip step is less than a pixel.
class PixelWindow : public WindowGeometry {
 public:
  PixelWindow(int dpi, int left, int top) : dpi(dpi), left_px(left), top_px(top) {}
  double Left() override { return PixelsToTwips(left_px, dpi); }
  double Top() override { return PixelsToTwips(top_px, dpi); }
  double Width() override { return PixelsToTwips(121, dpi); }
  double Height() override { return PixelsToTwips(114, dpi); }
  ScreenArea Screen() override { return {0, 0, PixelsToTwips(1024, dpi), PixelsToTwips(768, dpi)}; }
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
