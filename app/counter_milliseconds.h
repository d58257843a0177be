#pragma once
#include <cstdint>

namespace napwell {

// A performance-counter reading in milliseconds. Split into whole seconds and the rest, because
// ticks * 1000 overflows once a fast counter (some run at the CPU's clock rate) has counted for
// a few weeks.
constexpr std::uint64_t CounterMilliseconds(std::uint64_t ticks, std::uint64_t ticks_per_second) {
  return ticks / ticks_per_second * 1000 + ticks % ticks_per_second * 1000 / ticks_per_second;
}

}  // namespace napwell
