/*
 * Turns the words after echo, lose, slowreads and hang into small checked values: a parser returns
 * none when the word count, a number or its range is wrong, and changes no state. ApplyLoss is the
 * one function here that acts, handing a parsed loss to a HostEcho. Arguments can thus be checked
 * early and used later.
 */
#include "practice/network_commands.h"

#include "practice/number_argument.h"

namespace practice {
namespace {

// Delays and lengths beyond an hour are typing mistakes.
constexpr long long kLongestMs = 3'600'000;

std::optional<std::chrono::milliseconds> Milliseconds(const std::string& text) {
  const std::optional<long long> ms = NumberIn<long long>(text, 0, kLongestMs);
  if (!ms) return std::nullopt;
  return std::chrono::milliseconds(*ms);
}

// The caller sets the lower bound: 1 for a length of time, 0 for a wait that may be skipped. The
// upper bound is 3600.
std::optional<std::chrono::seconds> Seconds(const std::string& text, long long least) {
  const std::optional<long long> seconds = NumberIn<long long>(text, least, kLongestMs / 1000);
  if (!seconds) return std::nullopt;
  return std::chrono::seconds(*seconds);
}

}  // namespace

std::optional<EchoDelay> ParseEcho(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return std::nullopt;
  const std::optional<std::chrono::milliseconds> min = Milliseconds(args[0]);
  // One number serves as both ends, so "echo 300" gives a fixed delay of 300 ms and passes the
  // order check below, while "echo 300 200" is refused there.
  const std::optional<std::chrono::milliseconds> max =
      args.size() == 2 ? Milliseconds(args[1]) : min;
  if (!min || !max || *max < *min) return std::nullopt;
  return EchoDelay{*min, *max};
}

std::optional<LineLoss> ParseLoss(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  const std::string& kind = args[0];
  if (kind == "none" && args.size() == 1) return LineLoss{};
  if (kind == "next" && args.size() == 2) {
    const std::optional<int> count = NumberIn<int>(args[1], 1, 1'000'000);
    if (!count) return std::nullopt;
    return LineLoss{LineLoss::Kind::Next, *count};
  }
  if (kind == "rate" && (args.size() == 2 || args.size() == 3)) {
    const std::optional<int> percent = NumberIn<int>(args[1], 0, 100);
    // A seed left out becomes 1, but one that is given and unreadable leaves this empty, so the
    // whole command is refused rather than run with the default.
    const std::optional<std::uint32_t> seed =
        args.size() == 3 ? NumberIn<std::uint32_t>(args[2], 0, UINT32_MAX) : 1;
    if (!percent || !seed) return std::nullopt;
    return LineLoss{LineLoss::Kind::Rate, *percent, *seed};
  }
  return std::nullopt;
}

void ApplyLoss(HostEcho& echo, const LineLoss& loss) {
  switch (loss.kind) {
    case LineLoss::Kind::Rate:
      echo.LoseAtRate(loss.amount, loss.seed);
      break;
    case LineLoss::Kind::Next:
      echo.LoseNext(loss.amount);
      break;
    case LineLoss::Kind::None:
      echo.LoseNone();
      break;
  }
}

std::chrono::milliseconds SlowReads::DelayAt(std::chrono::steady_clock::time_point now) const {
  // The end itself is outside the period: with "slowreads 200 10" a read 9.9 seconds in waits 200
  // ms, and one at 10 seconds does not wait. Nothing is cleared on expiry.
  if (until && now >= *until) return std::chrono::milliseconds(0);
  return delay;
}

std::optional<SlowReads> ParseSlowReads(const std::vector<std::string>& args,
                                        std::chrono::steady_clock::time_point now) {
  if (args.empty() || args.size() > 2) return std::nullopt;
  const std::optional<std::chrono::milliseconds> delay = Milliseconds(args[0]);
  if (!delay) return std::nullopt;
  if (args.size() == 1) return SlowReads{*delay, std::nullopt};
  const std::optional<std::chrono::seconds> period = Seconds(args[1], 1);
  if (!period) return std::nullopt;
  return SlowReads{*delay, now + *period};
}

std::optional<Hang> ParseHang(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return std::nullopt;
  const std::optional<std::chrono::seconds> length = Seconds(args[0], 1);
  const std::optional<std::chrono::seconds> after =
      args.size() == 2 ? Seconds(args[1], 0) : std::chrono::seconds(0);
  if (!length || !after) return std::nullopt;
  return Hang{*length, *after};
}

}  // namespace practice
