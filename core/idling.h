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

class Idling {
 public:
  Idling(MainWindow& window, Announcer& announcer) : window_(window), announcer_(announcer) {}
  void StartIdling(Trigger trigger);
  void StopIdling(Trigger trigger);
  void CountIdleMinute();

 private:
  void Increment(IdleCounter counter);

  MainWindow& window_;
  Announcer& announcer_;
};

}  // namespace napwell
