// The CPU napwell uses while it idles (started idling) with its chat scanner watching a full
// 250-line room, from /proc of the Wine process that runs napwell.exe; beside it the practice
// room's, which answers napwell's questions and reads, and the wineserver's, which carries them,
// and the three together: the whole cost of watching the room.
// Usage: bench_idle_cpu [seconds]   (default 120, at least 60; measured twice, see phases below)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "bench/linux_process.h"
#include "bench/napwell_beside_room.h"
#include "tests/e2e/wine.h"

namespace {

using napwell::bench::CpuSeconds;

struct Measured {
  const char* name;
  std::optional<pid_t> pid;
  double before = 0;
  double after = 0;
};

int Run(int seconds) {
  napwell::bench::NapwellBesideRoom world;
  e2e::PracticeRoomDriver& room = world.room();
  if (!room.Command("flood 250 Bob line") ||
      !room.WaitFor("flooded", {"250"}, std::chrono::seconds(60))) {
    std::fprintf(stderr, "the room did not fill\n");
    return 1;
  }
  // The room in front, where a person chatting in it has it, the welcome window behind it.
  if (!room.Command("front Lobby")) return 1;
  world.StartNapwell();
  // startidle, then napwell's started line and its long status line a second later.
  if (!room.Command("say Tarvish startidle") ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner, "startidle"}) ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner}) ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner})) {
    std::fprintf(stderr, "napwell did not start idling\n");
    return 1;
  }

  Measured processes[] = {
      {"napwell.exe",
       napwell::bench::FindProcessByCommandLine(world.napwell().pid(), "napwell.exe")},
      {"practice room",
       napwell::bench::FindProcessByCommandLine(room.process().pid(), "practice_room.exe")},
      {"wineserver", e2e::FindWineServer(e2e::WinePrefixPath())},
  };
  for (Measured& process : processes) {
    if (!process.pid) {
      std::fprintf(stderr, "no process found for %s\n", process.name);
      return 1;
    }
  }
  // First napwell's window is the active one, as after its start button, and the caret blinks in
  // its locked box; then the room is, as after the owner typed startidle there.
  const char* const phases[] = {"napwell's window active", "the room's window active"};
  for (const char* phase : phases) {
    if (phase == phases[1] && !world.ActivateRoom()) {
      std::fprintf(stderr, "the room's window could not be clicked\n");
      return 1;
    }
    for (Measured& process : processes) process.before = CpuSeconds(*process.pid).value_or(0);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (Measured& process : processes) process.after = CpuSeconds(*process.pid).value_or(0);

    std::printf("CPU while idling, scanner watching a full 250-line room, %s, over %.0f s, %s:\n",
                phase, elapsed, napwell::bench::NapwellExe().c_str());
    double whole = 0;
    for (const Measured& process : processes) {
      const double used = process.after - process.before;
      whole += used;
      std::printf("  %-14s (pid %6d) %6.3f s CPU per minute = %6.3f %% of a core%s\n", process.name,
                  static_cast<int>(*process.pid), used * 60 / elapsed, 100 * used / elapsed,
                  &process == &processes[0] ? "   (target: at most 0.25 %)" : "");
    }
    std::printf(
        "  %-27s %6.3f s CPU per minute = %6.3f %% of a core   (the whole cost of watching)\n",
        "all three", whole * 60 / elapsed, 100 * whole / elapsed);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
  if (seconds < 60) {
    std::fprintf(stderr, "usage: bench_idle_cpu [seconds, at least 60]\n");
    return 2;
  }
  try {
    return Run(seconds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_idle_cpu: %s\n", error.what());
    return 1;
  }
}
