/*
 * Works out what a flood line says and how many are due at a tick.
 */
#include "practice/flood.h"

#include <algorithm>

namespace practice {

FloodLine FloodLineAt(const FloodPlan& plan, int n) {
  if (plan.mix_every > 0 && n % plan.mix_every == 0) return {plan.mix_speaker, plan.mix_text};
  return {plan.speaker, plan.prefix + std::to_string(n)};
}

int FloodLinesDue(long long elapsed_ms, int lines_per_second, int said, int count) {
  // The 1 makes the first line due at once. At 100 lines a second, after 50 ms with 3 said, 6 - 3
  // = 3 are due, cut to a burst of 2.
  const long long by_pace = 1 + elapsed_ms * lines_per_second / 1000;
  const long long due = std::min<long long>(by_pace, count) - said;
  const int burst = std::max(1, lines_per_second / 50);
  return static_cast<int>(std::clamp<long long>(due, 0, burst));
}

}  // namespace practice
