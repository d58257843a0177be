/*
 * Starts and stops idling and advances the counters, whose values live as text in the main window.
 * A start switches the minute timer on and a stop switches it off before announcing, since other
 * handlers may run inside the announcement's pause.
 */
#include "core/idling.h"

#include <charconv>

namespace napwell {

// Leading digits are enough, so "12x" gives "13"; empty text or a number too large to hold gives
// "1".
std::string AddOne(const std::string& counter) {
  unsigned long long value = 0;
  const char* first = counter.data();
  const char* last = first + counter.size();
  if (std::from_chars(first, last, value).ec != std::errc{}) value = 0;
  return std::to_string(value + 1);
}

void Idling::Increment(IdleCounter counter) {
  window_.SetCounter(counter, AddOne(window_.Counter(counter)));
}

void Idling::StartIdling(Trigger trigger) {
  ++starts_;
  if (listener_ != nullptr) listener_->IdlingStarted();
  if (trigger == Trigger::MainWindowButton) {
    window_.SetBoxesReadOnly(true);
    window_.SetBoxesTextColour(BoxTextColour::Grey);
    window_.HideStartOverlay();
  }
  window_.SetMinuteTimer(true);
  announcer_.AnnounceWithStatus(text::kStarted, StatusLine::Long);
}

void Idling::StopIdling(Trigger trigger) {
  if (trigger == Trigger::MainWindowButton) {
    window_.HideStopOverlay();
    window_.SetBoxesReadOnly(false);
    window_.SetBoxesTextColour(BoxTextColour::ButtonText);
  }
  window_.SetMinuteTimer(false);
  // A start that runs inside the announcement's pause changes starts_, and the listener is then
  // not told of a stop.
  const unsigned long long starts_before_pause = starts_;
  announcer_.AnnounceWithStatus(text::kStopped, StatusLine::Short);
  window_.SetCounter(IdleCounter::Minutes, "0");
  window_.SetCounter(IdleCounter::Hours, "0");
  window_.SetCounter(IdleCounter::Days, "0");
  if (listener_ != nullptr && starts_ == starts_before_pause) listener_->IdlingStopped();
}

// Hours are tested after the minutes' carry, so 23 hours 59 minutes becomes one day, 0 and 0 in
// one call.
void Idling::CountIdleMinute() {
  Increment(IdleCounter::Minutes);
  if (window_.Counter(IdleCounter::Minutes) == "60") {
    Increment(IdleCounter::Hours);
    window_.SetCounter(IdleCounter::Minutes, "0");
  }
  if (window_.Counter(IdleCounter::Hours) == kHoursPerDay) {
    Increment(IdleCounter::Days);
    window_.SetCounter(IdleCounter::Hours, "0");
  }
  announcer_.AnnounceWithStatus(text::kIdling, StatusLine::Minute);
}

}  // namespace napwell
