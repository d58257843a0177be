#pragma once
// The arguments of the commands that make the practice room behave like a client on a network:
//   echo MS                   a line typed into a room's chat input box joins the transcript MS ms
//                             later (0: at once); lines of other speakers still arrive at once
//   echo MIN MAX              after a delay drawn from MIN to MAX ms, still in the order typed
//   lose rate PERCENT [SEED]  each line typed is lost with this chance; a seed (default 1) loses
//                             the same lines every run
//   lose next N               the next N lines typed are lost
//   lose none                 no line is lost any more
//   slowreads MS [SECONDS]    each read of a transcript (WM_GETTEXTLENGTH, WM_GETTEXT) is answered
//                             only after MS ms, for the next SECONDS seconds or until changed
//                             (under Wine an ANSI WM_GETTEXTLENGTH reaches the window as both
//                             messages, and so waits twice)
//   hang SECONDS [AFTER]      the window thread answers nothing for SECONDS seconds, starting at
//                             once or AFTER seconds from now
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/host_echo.h"

namespace practice {

std::optional<EchoDelay> ParseEcho(const std::vector<std::string>& args);

struct LineLoss {
  enum class Kind { Rate, Next, None };
  Kind kind = Kind::None;
  int amount = 0;  // the percent, or the number of lines
  std::uint32_t seed = 1;
};
std::optional<LineLoss> ParseLoss(const std::vector<std::string>& args);
void ApplyLoss(HostEcho& echo, const LineLoss& loss);

struct SlowReads {
  std::chrono::milliseconds delay{0};
  std::optional<std::chrono::steady_clock::time_point> until;  // none: until changed

  // How long a read made at that time waits before it is answered.
  std::chrono::milliseconds DelayAt(std::chrono::steady_clock::time_point now) const;
};
// The slow reads the arguments ask for, counted from now.
std::optional<SlowReads> ParseSlowReads(const std::vector<std::string>& args,
                                        std::chrono::steady_clock::time_point now);

struct Hang {
  std::chrono::seconds length{0};
  std::chrono::seconds after{0};
};
std::optional<Hang> ParseHang(const std::vector<std::string>& args);

}  // namespace practice
