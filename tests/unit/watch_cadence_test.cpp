#include "client/watch_cadence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace napwell {
namespace {

constexpr unsigned kPeriodMs = 100;
constexpr unsigned kAtKeyboardMs = WatchCadence::kOwnerAtKeyboardIntervalMs;

// Each step: the time of a wait asked for, what an ask would answer then, and the wait.
struct CadenceStep {
  std::uint32_t now_ms;
  std::optional<std::uint32_t> input_age_ms;
  unsigned wait_ms;
};

struct CadenceCase {
  const char* name;
  std::vector<CadenceStep> steps;
  friend void PrintTo(const CadenceCase& c, std::ostream* os) { *os << c.name; }
};

class WatchCadenceTest : public ::testing::TestWithParam<CadenceCase> {};

TEST_P(WatchCadenceTest, AsksOftenOnlyWhileThePersonIsAtTheClientsKeyboard) {
  WatchCadence cadence;
  for (const CadenceStep& step : GetParam().steps) {
    EXPECT_EQ(cadence.NextWaitMs(step.now_ms, kPeriodMs, [&] { return step.input_age_ms; }),
              step.wait_ms)
        << "at " << step.now_ms;
  }
}

INSTANTIATE_TEST_SUITE_P(
    People, WatchCadenceTest,
    ::testing::Values(
        CadenceCase{"ClientNotInFront", {{1000, std::nullopt, kPeriodMs}}},
        CadenceCase{"InputASecondAgo", {{1000, 1000, kAtKeyboardMs}}},
        CadenceCase{"InputLongAgo", {{1000, 5000, kPeriodMs}, {1250, 4999, kAtKeyboardMs}}},
        // Between two asks the input grows older: after five seconds the period comes back
        // without a new ask.
        CadenceCase{"InputAgesBetweenAsks",
                    {{0, 4900, kAtKeyboardMs}, {99, 0, kAtKeyboardMs}, {100, 0, kPeriodMs}}},
        CadenceCase{
            "TheTickCountWrapsBetweenAsks",
            {{0xFFFFFFC0u, 4900, kAtKeyboardMs}, {0x0Fu, 0, kAtKeyboardMs}, {0x30u, 0, kPeriodMs}}},
        CadenceCase{"InputFromWeeksAgo",
                    {{7, 0xFFFFFFF0u, kPeriodMs}, {300, 0xFFFFFFF0u, kPeriodMs}}},
        // The client comes to the front: within one ask the room is asked often.
        CadenceCase{"ClientComesToTheFront",
                    {{0, std::nullopt, kPeriodMs}, {100, 0, kPeriodMs}, {250, 0, kAtKeyboardMs}}}),
    [](const ::testing::TestParamInfo<CadenceCase>& info) { return std::string(info.param.name); });

TEST(WatchCadence, AsksWhereTheInputWentAtMostEveryQuarterSecond) {
  WatchCadence cadence;
  std::vector<std::uint32_t> asked_at;
  std::uint32_t now = 0xFFFFFF80u;
  for (int question = 0; question < 40; ++question, now += kAtKeyboardMs) {
    cadence.NextWaitMs(now, kPeriodMs, [&] {
      asked_at.push_back(now);
      return std::optional<std::uint32_t>(0);
    });
  }
  ASSERT_EQ(asked_at.size(), 4u);  // 800 ms of questions
  for (std::size_t i = 1; i < asked_at.size(); ++i) {
    EXPECT_EQ(asked_at[i] - asked_at[i - 1], 260u);
  }
}

}  // namespace
}  // namespace napwell
