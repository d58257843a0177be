#pragma once
// The host between a client and its chat rooms: a line the signed-on user types (napwell's lines
// and the person's own alike) goes to the host and joins the room's transcript only when the host
// echoes it back, after a delay, and the host may drop a line so that it never shows. Lines are
// echoed in the order typed: a line never overtakes an earlier one, whatever delays are drawn.
// Time comes in as arguments, so that tests run it on a clock of their own.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace practice {

// A delay drawn evenly from min to max; both 0: lines are echoed at once.
struct EchoDelay {
  std::chrono::milliseconds min{0};
  std::chrono::milliseconds max{0};
};

struct TypedLine {
  std::uintptr_t room = 0;  // the room's window
  std::string room_name;
  std::string speaker;
  std::string text;
};

struct EchoedLine {
  TypedLine line;
  bool lost = false;
};

class HostEcho {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Applies to lines typed from now on; the draws of delays start again from the same seed.
  void SetDelay(EchoDelay delay);
  // Each line typed from now on is lost with this chance in percent; the draws repeat for a seed.
  void LoseAtRate(int percent, std::uint32_t seed);
  // The next `count` lines typed are lost, before any chance is drawn.
  void LoseNext(int count);
  void LoseNone();

  void Type(TypedLine line, TimePoint now);
  // The lines whose time has come, in the order typed, each to be shown or reported lost.
  std::vector<EchoedLine> TakeDue(TimePoint now);
  // When the next line is due (its own delay over and every line before it taken); none when no
  // line is on its way.
  std::optional<TimePoint> NextDue() const;

 private:
  struct OnItsWay {
    EchoedLine echoed;
    TimePoint due;
  };

  std::chrono::milliseconds DrawDelay();
  bool DrawLoss();

  EchoDelay delay_;
  std::mt19937 delay_draws_{1};
  int loss_percent_ = 0;
  std::mt19937 loss_draws_{1};
  int lose_next_ = 0;
  std::deque<OnItsWay> on_their_way_;
};

}  // namespace practice
