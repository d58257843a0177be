#pragma once
// How long the room watcher waits before its next question. While the person has used the keyboard
// or the mouse within the last five seconds with the client's window in front, a line of theirs (a
// command for napwell among them) may show at any moment, and the room is asked every 20 ms;
// otherwise once a period. Where the person's input went is itself a question to the system, so it
// is asked at most every 250 ms.
#include <cstdint>
#include <functional>
#include <optional>

namespace napwell {

class WatchCadence {
 public:
  static constexpr unsigned kOwnerAtKeyboardIntervalMs = 20;
  static constexpr std::uint32_t kOwnerAtKeyboardForMs = 5000;
  static constexpr std::uint32_t kAskEveryMs = 250;

  // How many milliseconds ago the person last used the keyboard or the mouse, while the client's
  // window is in front; none when it is not.
  using InputAgeInClient = std::function<std::optional<std::uint32_t>()>;

  // The wait from `now_ms` (a tick count, which wraps) to the next question.
  unsigned NextWaitMs(std::uint32_t now_ms, unsigned period_ms, const InputAgeInClient& ask);

 private:
  bool asked_ = false;
  std::uint32_t asked_at_ms_ = 0;
  std::optional<std::uint32_t> input_age_ms_;  // as the last ask found it
};

}  // namespace napwell
