#pragma once
// Idling: the minute timer, the three idle counters and the lines posted about them.
#include <string>

#include "core/announcements.h"
#include "core/ports.h"

namespace napwell {

// What starts or stops idling: the user at the main window's buttons, or the owner's chat command.
enum class Trigger { MainWindowButton, ChatCommand };

// Hours that make one day.
inline constexpr std::string_view kHoursPerDay = "24";

// The counter text plus one, as plain decimal text; text that is not a number counts as 0.
std::string AddOne(const std::string& counter);

// Told when idling starts and when it stops, from the buttons or from the room.
class IdlingListener {
 public:
  virtual ~IdlingListener() = default;
  virtual void IdlingStarted() = 0;
  virtual void IdlingStopped() = 0;
};

class Idling {
 public:
  Idling(MainWindow& window, Announcer& announcer) : window_(window), announcer_(announcer) {}
  // Told at the start of StartIdling, before the announcement whose pause runs other handlers, and
  // at the very end of StopIdling, when the counters are back at 0, unless a start ran inside that
  // stop's pause and idling is on again; nullptr tells no one.
  void SetListener(IdlingListener* listener) { listener_ = listener; }
  void StartIdling(Trigger trigger);
  void StopIdling(Trigger trigger);
  void CountIdleMinute();

 private:
  void Increment(IdleCounter counter);

  MainWindow& window_;
  Announcer& announcer_;
  IdlingListener* listener_ = nullptr;
  // How many starts have begun, so that a stop can tell whether one ran inside its pause.
  unsigned long long starts_ = 0;
};

}  // namespace napwell
