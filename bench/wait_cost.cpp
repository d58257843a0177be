// What one WaitSeconds(1) costs in CPU, next to a busy event-pump loop of the same length.
// Usage: bench_wait_cost [rounds] [wineserver pid]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "base/win32/event_loop.h"
#include "bench/process_cpu.h"
#include "client/send_and_wait.h"

namespace {

// CPU seconds used while one body ran, by this process and by the wineserver.
struct Cost {
  double own;
  double server;
};

// Both counters are cumulative, so the cost is the difference across the call. With server_pid 0
// both server readings are -1 and the difference is 0, which main does not print.
template <typename Body>
Cost Measure(long server_pid, Body body) {
  const double own_before = napwell::bench::OwnCpuSeconds();
  const double server_before = napwell::bench::LinuxProcessCpuSeconds(server_pid);
  body();
  return {napwell::bench::OwnCpuSeconds() - own_before,
          napwell::bench::LinuxProcessCpuSeconds(server_pid) - server_before};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
  const long server_pid = argc > 2 ? std::atol(argv[2]) : 0;
  napwell::Win32EventLoop loop;

  // The pauses run back to back and last about as many seconds as there are rounds, the length the
  // busy loop below is given.
  const Cost pause = Measure(server_pid, [&] {
    for (int i = 0; i < rounds; ++i) napwell::WaitSeconds(loop, 1);
  });
  const Cost busy = Measure(server_pid, [&] {
    // The deadline is fixed before the loop, which then polls without sleeping and so shows what a
    // wait costs when it never blocks.
    const auto end = loop.Now() + std::chrono::seconds(rounds);
    while (loop.Now() < end) loop.HandlePendingEvents();
  });

  // One round lasts one second, so CPU seconds per round times 100 is the share of a core: 0.05 s
  // over 10 rounds prints as 0.0050 s and 0.50 %.
  std::printf("one WaitSeconds(1), averaged over %d:\n", rounds);
  std::printf("  napwell process: %.4f s CPU = %.2f %% of a core\n", pause.own / rounds,
              100 * pause.own / rounds);
  if (server_pid > 0) {
    std::printf("  wineserver:      %.4f s CPU = %.2f %% of a core\n", pause.server / rounds,
                100 * pause.server / rounds);
  }
  std::printf("busy event-pump loop of the same length:\n");
  std::printf("  napwell process: %.4f s CPU = %.2f %% of a core\n", busy.own / rounds,
              100 * busy.own / rounds);
  if (server_pid > 0) {
    std::printf("  wineserver:      %.4f s CPU = %.2f %% of a core\n", busy.server / rounds,
                100 * busy.server / rounds);
  }
  // A busy cost of 0, as a coarse counter may give, yields 0 instead of a division by zero. A
  // pause of 0.05 s against a busy 10 s prints 0.0050.
  auto ratio = [](double part, double whole) { return whole > 0 ? part / whole : 0.0; };
  std::printf("ratio pause / busy: process %.4f", ratio(pause.own, busy.own));
  if (server_pid > 0) {
    std::printf(", process and wineserver %.4f",
                ratio(pause.own + pause.server, busy.own + busy.server));
  }
  std::printf("   (target: a pause uses at most 2 %% of a core)\n");
  return 0;
}
