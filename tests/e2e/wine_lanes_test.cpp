/*
 * Checks the parsing of ctest's lane value, accepted and refused, and then that two PrefixLocks on
 * one path exclude each other, using two threads in place of two test processes.
 */
#include "tests/e2e/wine_lanes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

TEST(LaneOfResourceGroup, ReadsTheLaneThatCtestAllotted) {
  const struct {
    std::string value;
    int lane;
  } cases[] = {{"id:0,slots:1", 0}, {"id:3,slots:1", 3}, {"id:12,slots:1", 12}, {"id:5", 5}};
  for (const auto& c : cases) EXPECT_EQ(e2e::LaneOfResourceGroup(c.value), c.lane) << c.value;
}

TEST(LaneOfResourceGroup, RefusesAValueThatNamesNoLane) {
  // "slots:1,id:2" is refused because the id must come first, and "id:-1" because it parses to a
  // negative lane.
  for (const std::string value : {"", "slots:1", "slots:1,id:2", "id:,slots:1", "id:x,slots:1",
                                  "id:-1,slots:1", "id:2x,slots:1", "ID:2,slots:1"}) {
    EXPECT_THROW(e2e::LaneOfResourceGroup(value), std::invalid_argument) << value;
  }
}

// Two tests of one lane take turns: the second lock is granted only once the first is released.
TEST(PrefixLock, WaitsWhileThePrefixIsHeld) {
  constexpr int kUnusedLane = 997;
  std::atomic<bool> second_held = false;
  // Declared outside the block so that the join comes after first is released; joining inside
  // would deadlock.
  std::thread second_test;
  {
    const e2e::PrefixLock first(e2e::LanePrefixPath(kUnusedLane));
    second_test = std::thread([&] {
      // flock belongs to the open file description, so a second open conflicts even within one
      // process.
      const e2e::PrefixLock second(e2e::LanePrefixPath(kUnusedLane));
      second_held = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(second_held) << "both held the lane at once";
  }
  second_test.join();
  EXPECT_TRUE(second_held);
  std::filesystem::remove(e2e::LanePrefixPath(kUnusedLane) + ".lock");
}

}  // namespace
