/*
 * Checks which label a point falls on and which label then receives the mouse events.
 * TopmostLabelAt turns a point into an index in the list, or nullopt where no visible label lies.
 * PressTracker works with such targets: Press fixes one, moves and the release go to it wherever
 * the pointer is, and Release or Abandon ends the press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/label_hit_test.h"
#include "ui/press_tracker.h"

namespace napwell {
namespace {

TEST(TopmostLabelAt, FindsTheFrontmostVisibleLabelUnderThePoint) {
  // A button with its pressed overlay in front of it, and a label beside them.
  std::vector<LabelBox> labels = {
      {{8, 16, 41, 13}, true},   // 0: button
      {{8, 16, 41, 13}, false},  // 1: overlay, hidden
      {{60, 16, 20, 9}, true},   // 2: beside
  };
  // Boxes are left, top, width and height, with the far edges excluded: 8 + 41 = 49 and 16 + 13 =
  // 29, so (48, 28) is the button's last point.
  EXPECT_EQ(TopmostLabelAt(labels, {8, 16}), 0u);
  EXPECT_EQ(TopmostLabelAt(labels, {48, 28}), 0u);
  EXPECT_EQ(TopmostLabelAt(labels, {49, 28}), std::nullopt);  // right edge is outside
  EXPECT_EQ(TopmostLabelAt(labels, {8, 29}), std::nullopt);   // bottom edge is outside
  EXPECT_EQ(TopmostLabelAt(labels, {65, 20}), 2u);
  EXPECT_EQ(TopmostLabelAt(labels, {55, 20}), std::nullopt);

  // Both boxes cover the point now, and the later one in the list counts as the one in front.
  labels[1].visible = true;
  EXPECT_EQ(TopmostLabelAt(labels, {20, 20}), 1u);
  labels[0].visible = false;
  labels[1].visible = false;
  EXPECT_EQ(TopmostLabelAt(labels, {20, 20}), std::nullopt);
}

// Every button's release goes to what it pressed (MouseUp); only the primary button clicks.
TEST(PressTracker, ReleaseGoesToThePressedTargetAndClicksOnlyWithThePrimaryButtonOverIt) {
  struct Case {
    const char* what;
    MouseButton button;
    MouseTarget pressed;
    MouseTarget released_over;
    bool click;
  };
  const Case cases[] = {
      {"same label", MouseButton::Left, 3, 3, true},
      {"right button on the same label", MouseButton::Right, 3, 3, false},
      {"middle button on the same label", MouseButton::Middle, 3, 3, false},
      {"pointer moved off", MouseButton::Left, 3, std::nullopt, false},
      {"pointer moved to another label", MouseButton::Left, 3, 4, false},
      {"right button moved to another label", MouseButton::Right, 3, 4, false},
      {"surface", MouseButton::Left, std::nullopt, std::nullopt, true},
      {"right button on the surface", MouseButton::Right, std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    PressTracker tracker;
    ASSERT_TRUE(tracker.Press(c.button, c.pressed)) << c.what;
    const auto release = tracker.Release(c.button, c.released_over);
    ASSERT_TRUE(release.has_value()) << c.what;
    // The target is the one pressed, even when the pointer has left it; nullopt stands for the
    // surface and is a valid target too.
    EXPECT_EQ(release->target, c.pressed) << c.what;
    EXPECT_EQ(release->click, c.click) << c.what;
    EXPECT_FALSE(tracker.Held()) << c.what;
  }
}

TEST(PressTracker, OnePressAtATime) {
  PressTracker tracker;
  ASSERT_TRUE(tracker.Press(MouseButton::Left, 1));
  // A refused press, and the release of its button, must leave the first press held with its
  // target unchanged.
  EXPECT_FALSE(tracker.Press(MouseButton::Right, 2));
  EXPECT_EQ(tracker.Release(MouseButton::Right, 2), std::nullopt);
  const auto release = tracker.Release(MouseButton::Left, 1);
  ASSERT_TRUE(release.has_value());
  EXPECT_EQ(release->target, 1u);
  EXPECT_EQ(tracker.Release(MouseButton::Left, 1), std::nullopt);
}

TEST(PressTracker, MovesFollowThePressAndAnAbandonedPressReleasesNothing) {
  PressTracker tracker;
  // With nothing held, a move goes to whatever is under the pointer.
  EXPECT_EQ(tracker.MoveTarget(5), 5u);
  EXPECT_EQ(tracker.MoveTarget(std::nullopt), std::nullopt);
  tracker.Press(MouseButton::Left, 2);
  EXPECT_EQ(tracker.MoveTarget(5), 2u);
  EXPECT_EQ(tracker.MoveTarget(std::nullopt), 2u);
  // The outer optional tells whether a press was held, since the target inside may itself be
  // nullopt for the surface.
  EXPECT_EQ(tracker.Abandon(), std::optional<MouseTarget>(2u));
  EXPECT_FALSE(tracker.Held());
  EXPECT_EQ(tracker.Abandon(), std::nullopt);
  EXPECT_EQ(tracker.MoveTarget(5), 5u);
  // The button may still come up after the press was abandoned; that release must yield nothing.
  EXPECT_EQ(tracker.Release(MouseButton::Left, 2), std::nullopt);
  EXPECT_TRUE(tracker.Press(MouseButton::Left, 5));
}

}  // namespace
}  // namespace napwell
