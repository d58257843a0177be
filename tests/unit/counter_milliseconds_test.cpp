#include "app/counter_milliseconds.h"

#include <gtest/gtest.h>

namespace napwell {
namespace {

TEST(CounterMilliseconds, ConvertsAtAnyRateWithoutOverflow) {
  struct Case {
    std::uint64_t ticks;
    std::uint64_t ticks_per_second;
    std::uint64_t milliseconds;
  };
  constexpr std::uint64_t kThreeGigahertz = 3'000'000'000;
  const Case cases[] = {
      {0, 10'000'000, 0},
      {9'999, 10'000'000, 0},  // under a millisecond
      {10'000'000, 10'000'000, 1'000},
      {3'579'545 * 3 + 3'580, 3'579'545, 3'001},  // the ACPI timer's rate, not a multiple of 1000
      // 100 days and half a second of a 3 GHz counter: ticks * 1000 would not fit in 64 bits.
      {kThreeGigahertz * 86'400 * 100 + kThreeGigahertz / 2, kThreeGigahertz, 8'640'000'500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(CounterMilliseconds(c.ticks, c.ticks_per_second), c.milliseconds);
  }
}

}  // namespace
}  // namespace napwell
