/*
 * Holds typed lines in a queue until their delays are over. Type fixes a line's delay and loss as
 * it is queued, so later changes of the settings do not touch it. TakeDue empties the queue from
 * the front, lost lines included, and NextDue tells when the front is ready.
 */
#include "practice/host_echo.h"

namespace practice {

void HostEcho::SetDelay(EchoDelay delay) {
  delay_ = delay;
  delay_draws_.seed(1);
}

void HostEcho::LoseAtRate(int percent, std::uint32_t seed) {
  loss_percent_ = percent;
  loss_draws_.seed(seed);
}

void HostEcho::LoseNext(int count) { lose_next_ = count; }

void HostEcho::LoseNone() {
  loss_percent_ = 0;
  lose_next_ = 0;
}

void HostEcho::Type(TypedLine line, TimePoint now) {
  const TimePoint due = now + DrawDelay();
  const bool lost = DrawLoss();
  on_their_way_.push_back({{std::move(line), lost}, due});
}

// First in, first out: a line whose delay is over still waits for the lines typed before it.
std::vector<EchoedLine> HostEcho::TakeDue(TimePoint now) {
  std::vector<EchoedLine> due;
  while (!on_their_way_.empty() && on_their_way_.front().due <= now) {
    due.push_back(std::move(on_their_way_.front().echoed));
    on_their_way_.pop_front();
  }
  return due;
}

std::optional<HostEcho::TimePoint> HostEcho::NextDue() const {
  if (on_their_way_.empty()) return std::nullopt;
  return on_their_way_.front().due;
}

std::chrono::milliseconds HostEcho::DrawDelay() {
  const auto span = static_cast<std::uint32_t>((delay_.max - delay_.min).count());
  if (span == 0) return delay_.min;
  // The + 1 makes max itself reachable: 100 to 300 ms has a span of 200 and offsets from 0 to 200.
  return delay_.min + std::chrono::milliseconds(delay_draws_() % (span + 1));
}

bool HostEcho::DrawLoss() {
  // A forced loss uses up no random draw, so the seeded sequence of chance losses is not shifted.
  if (lose_next_ > 0) {
    --lose_next_;
    return true;
  }
  return loss_percent_ > 0 && static_cast<int>(loss_draws_() % 100) < loss_percent_;
}

}  // namespace practice
