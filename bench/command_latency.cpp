// The time from an owner's command appearing in the room's transcript to napwell's first reply
// line, both as the room timestamps them, over many "adv" commands.
// Usage: bench_command_latency [commands]   (default 120)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <thread>
#include <vector>

#include "bench/napwell_beside_room.h"

namespace {

using napwell::bench::SaidMicroseconds;

// The value below which the given share of the sorted samples lies (nearest rank).
double Percentile(const std::vector<double>& sorted, double share) {
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

int Run(int commands) {
  napwell::bench::NapwellBesideRoom world;
  world.StartNapwell();
  e2e::PracticeRoomDriver& room = world.room();

  // A person types at any moment, not in step with napwell's 100 ms reading of the room: each
  // command waits a random time first, so that the samples cover every phase of that period.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> phase_ms(0, 100);
  std::vector<double> latencies_ms;
  std::vector<double> pair_gaps_ms;
  for (int n = 0; n < commands; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(phase_ms(random)));
    room.Send("say Tarvish adv");
    const auto command = room.WaitFor("said", {"Lobby", napwell::bench::kOwner, "adv"});
    const auto reply = room.WaitFor("said", {"Lobby", napwell::bench::kOwner});
    const auto second = room.WaitFor("said", {"Lobby", napwell::bench::kOwner});
    if (!command || !reply || !second) {
      std::fprintf(stderr, "no reply to command %d\n", n + 1);
      return 1;
    }
    latencies_ms.push_back((SaidMicroseconds(*reply) - SaidMicroseconds(*command)) / 1000.0);
    pair_gaps_ms.push_back((SaidMicroseconds(*second) - SaidMicroseconds(*reply)) / 1000.0);
  }

  std::sort(latencies_ms.begin(), latencies_ms.end());
  std::sort(pair_gaps_ms.begin(), pair_gaps_ms.end());
  double sum = 0;
  for (double latency : latencies_ms) sum += latency;
  std::printf("owner's command to napwell's first reply line, %zu commands (adv), win64 build:\n",
              latencies_ms.size());
  std::printf("  median %.1f ms   (target: at most 100 ms)\n", Percentile(latencies_ms, 0.5));
  std::printf("  95th percentile %.1f ms   (target: at most 200 ms)\n",
              Percentile(latencies_ms, 0.95));
  std::printf("  mean %.1f ms, min %.1f ms, max %.1f ms\n",
              sum / static_cast<double>(latencies_ms.size()), latencies_ms.front(),
              latencies_ms.back());
  // napwell hands adv's second line to the room as soon as the room has taken the first, so the
  // time between them is the room's own time to take in one line and answer.
  std::printf("napwell's second adv line after its first (the room's time per line): median %.1f ms,"
              " 95th percentile %.1f ms\n",
              Percentile(pair_gaps_ms, 0.5), Percentile(pair_gaps_ms, 0.95));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int commands = argc > 1 ? std::atoi(argv[1]) : 120;
  if (commands < 1) {
    std::fprintf(stderr, "usage: bench_command_latency [commands]\n");
    return 2;
  }
  try {
    return Run(commands);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_command_latency: %s\n", error.what());
    return 1;
  }
}
