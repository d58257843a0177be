#pragma once
// The scanner's timer as the tests play it: what period it runs with, how often it was set, and a
// clock that moves only when told.
#include <cstdint>

#include "client/poll_timer.h"

namespace napwell::testing {

class FakePollTimer final : public PollTimer {
 public:
  bool Arm(unsigned interval_ms) override {
    interval_ms_ = interval_ms;
    ++arms_;
    return true;
  }
  void Disarm() override { interval_ms_ = 0; }
  std::uint32_t NowMs() override { return now_ms_; }

  // The period it runs with; 0 while off.
  unsigned interval_ms() const { return interval_ms_; }
  // How often it was set.
  int arms() const { return arms_; }
  void Advance(std::uint32_t ms) { now_ms_ += ms; }

 private:
  unsigned interval_ms_ = 0;
  int arms_ = 0;
  std::uint32_t now_ms_ = 0;
};

}  // namespace napwell::testing
