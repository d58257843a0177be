#pragma once
// An event loop on a manual clock. Tests schedule events (a timer tick, a chat line, a window the
// client opens) at a time; a pause or wait that sleeps moves the clock straight to its deadline or
// to the next event, whichever comes first, and its next pass runs the events that are due. An
// event may pause itself, which runs a nested pass inside it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/event_loop.h"

namespace napwell::testing {

class FakeEventLoop final : public EventLoop {
 public:
  static constexpr Clock::time_point kStart{};

  // Runs the event at the first pass after `delay` from now.
  void Schedule(Clock::duration delay, std::function<void()> event) {
    events_.push_back({now_ + delay, next_order_++, std::move(event)});
  }

  Clock::time_point Now() override { return now_; }
  Clock::duration Elapsed() const { return now_ - kStart; }

  // Runs, in time order, the events that were due when the pass began. Events that they schedule
  // for now wait for the next pass, so a client can build a window one step per pass.
  void HandlePendingEvents() override {
    ++passes_;
    std::vector<std::pair<Clock::time_point, std::uint64_t>> due;
    for (const Event& event : events_) {
      if (event.due <= now_) due.emplace_back(event.due, event.order);
    }
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
      const auto event = Find(entry.second);
      // A nested pass may have run it already.
      if (event == events_.end()) continue;
      std::function<void()> run = std::move(event->run);
      events_.erase(event);
      run();
    }
  }

  // Returns at once when an event is due; otherwise moves the clock to the deadline or to the next
  // event, whichever is first (never backwards).
  void SleepUntilEvent(Clock::time_point deadline) override {
    ++sleeps_;
    Clock::time_point wake = deadline;
    for (const Event& event : events_) wake = std::min(wake, event.due);
    now_ = std::max(now_, wake);
  }

  int passes() const { return passes_; }
  int sleeps() const { return sleeps_; }

 private:
  struct Event {
    Clock::time_point due;
    std::uint64_t order;
    std::function<void()> run;
  };

  std::vector<Event>::iterator Find(std::uint64_t order) {
    return std::find_if(events_.begin(), events_.end(),
                        [order](const Event& event) { return event.order == order; });
  }

  Clock::time_point now_ = kStart;
  std::vector<Event> events_;
  std::uint64_t next_order_ = 0;
  int passes_ = 0;
  int sleeps_ = 0;
};

}  // namespace napwell::testing
