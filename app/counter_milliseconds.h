#pragma once
#include <cstdint>

namespace napwell {

// A performance-counter reading in milliseconds. Split into whole seconds and the rest, because
// ticks * 1000 overflows 64 bits once a counter at a 3 GHz CPU's clock rate (as some are) has run
// for about ten weeks.
constexpr std::uint64_t CounterMilliseconds(std::uint64_t ticks, std::uint64_t ticks_per_second) {
  return ticks / ticks_per_second * 1000 + ticks % ticks_per_second * 1000 / ticks_per_second;
}

}  // namespace napwell
