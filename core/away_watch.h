#pragma once
// The away watch: while napwell idles it keeps each room line that calls the owner, and when idling
// stops it shows them in the away window.
#include <string>

#include "core/away_log.h"
#include "core/idling.h"
#include "core/ports.h"

namespace napwell {

class AwayWatch : public IdlingListener {
 public:
  AwayWatch(MainWindow& main_window, ChatClient& client, LocalClock& clock, AwayWindow& window)
      : main_window_(main_window), client_(client), clock_(clock), window_(window) {}

  // Idling that starts from off begins a new log and hides the away window, whose lines are an
  // earlier away's; a start while idling keeps the log.
  void IdlingStarted() override;
  // Shows the log when it holds lines; it stays until Clear or the next start from off.
  void IdlingStopped() override;
  // A line the scanner read in `room`; `echo` when napwell typed it itself.
  void OnChatLine(const std::string& speaker, const std::string& text, bool echo,
                  const std::string& room);
  // The away window's "x": the lines it shows are gone. While idling, the log already holds the
  // lines of a new away, which the window does not show yet; they stay.
  void Clear() {
    if (!idling_) log_.Clear();
  }

 private:
  MainWindow& main_window_;
  ChatClient& client_;
  LocalClock& clock_;
  AwayWindow& window_;
  bool idling_ = false;
  AwayLog log_;
};

}  // namespace napwell
