/*
 * Chooses the next wait from a remembered input age, which it advances by the clock between asks.
 */
#include "client/watch_cadence.h"

namespace napwell {

unsigned WatchCadence::NextWaitMs(std::uint32_t now_ms, unsigned period_ms,
                                  const InputAgeInClient& ask) {
  if (!asked_ || now_ms - asked_at_ms_ >= kAskEveryMs) {
    input_age_ms_ = ask();
    asked_ = true;
    asked_at_ms_ = now_ms;
  }
  if (!input_age_ms_) return period_ms;
  // An age of 4900 found 150 ms ago counts as 5050, so period_ms applies; the 64-bit sum cannot
  // wrap.
  const std::uint64_t input_age_now_ms =
      std::uint64_t{*input_age_ms_} + std::uint32_t{now_ms - asked_at_ms_};
  return input_age_now_ms < kOwnerAtKeyboardForMs ? kOwnerAtKeyboardIntervalMs : period_ms;
}

}  // namespace napwell
