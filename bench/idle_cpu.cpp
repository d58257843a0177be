// The CPU napwell uses while it idles (started idling) with its chat scanner watching a full
// 250-line room, from /proc of the Wine process that runs napwell.exe; beside it the practice
// room's, which answers napwell's questions and reads, and the wineserver's, which carries them,
// and the three together.
// The room and the wineserver also work when nobody watches: the caret blinking in the active
// window, the room's own timers, Wine's own background. So both are first measured without
// napwell, in the same two states of the desktop, and the whole cost of watching is the three
// together less that background: napwell's CPU, and what the room and the wineserver spend
// because it watches.
// Given another build's napwell.exe (the one before a change), the two are measured in turns in
// the same room and Wine session, this build, the other, this build, the other, each from its
// start, so that the drift of a machine over minutes weighs on both alike; the means of each and
// their ratio close the figures.
// Usage: bench_idle_cpu [seconds] [other napwell.exe]   (seconds: default 120, at least 60, for
// each phase below)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "bench/linux_process.h"
#include "bench/napwell_beside_room.h"
#include "tests/e2e/wine.h"

namespace {

using napwell::bench::CpuSeconds;

struct Measured {
  const char* name;
  std::optional<pid_t> pid;
  double used = 0;  // seconds of CPU over the phase
};

struct Phase {
  double elapsed = 0;
  unsigned long long lengths_asked = 0;
  unsigned long long texts_asked = 0;
};

// The CPU each process uses over `seconds`, and the transcript reads the room answered meanwhile.
Phase Measure(int seconds, e2e::PracticeRoomDriver& room, std::span<Measured> processes) {
  std::vector<double> before;
  for (const Measured& process : processes) {
    before.push_back(CpuSeconds(*process.pid).value_or(0));
  }
  const std::optional<e2e::TranscriptReads> reads_before = room.ReadsAnswered();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  Phase phase;
  phase.elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t i = 0; i < processes.size(); ++i) {
    processes[i].used = CpuSeconds(*processes[i].pid).value_or(0) - before[i];
  }
  const std::optional<e2e::TranscriptReads> reads_after = room.ReadsAnswered();
  if (reads_before && reads_after) {
    phase.lengths_asked = reads_after->lengths - reads_before->lengths;
    phase.texts_asked = reads_after->texts - reads_before->texts;
  }
  return phase;
}

double Percent(double used, double elapsed) { return 100 * used / elapsed; }

void PrintProcess(const Measured& process, double elapsed, const char* remark) {
  std::printf("  %-14s (pid %6d) %6.3f s CPU per minute = %6.3f %% of a core%s\n", process.name,
              static_cast<int>(*process.pid), process.used * 60 / elapsed,
              Percent(process.used, elapsed), remark);
}

void PrintReads(const Phase& phase) {
  std::printf("  transcript questions answered: %.1f lengths and %.1f texts a second\n",
              static_cast<double>(phase.lengths_asked) / phase.elapsed,
              static_cast<double>(phase.texts_asked) / phase.elapsed);
}

bool WaitForOtherWindow(e2e::PracticeRoomDriver& room) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const e2e::TopLevelWindow& window : room.Windows()) {
      if (window.class_name == "Notepad" && window.visible) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

constexpr const char* kPhases[] = {"napwell's window active", "the room's window active"};

// Starts napwell, has it idle and measures it in both phases, adding each phase's "watching" and
// "all three" figures (% of a core) to the sums given.
bool MeasureNapwell(napwell::bench::NapwellBesideRoom& world, int seconds, const std::string& exe,
                    const Measured (&background)[2], const double (&background_percent)[2],
                    double (&watching)[2], double (&all_three)[2]) {
  e2e::PracticeRoomDriver& room = world.room();
  world.StartNapwell(exe);
  // startidle, then napwell's started line and its long status line a second later.
  if (!room.Command("say Tarvish startidle") ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner, "startidle"}) ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner}) ||
      !room.WaitFor("said", {"Lobby", napwell::bench::kOwner})) {
    std::fprintf(stderr, "napwell did not start idling\n");
    return false;
  }
  Measured processes[] = {
      {"napwell.exe",
       napwell::bench::FindProcessByCommandLine(world.napwell().pid(), "napwell.exe")},
      background[0],
      background[1],
  };
  if (!processes[0].pid) {
    std::fprintf(stderr, "no process found for napwell.exe\n");
    return false;
  }
  // First napwell's window is the active one, as after its start button, and the caret blinks in
  // its locked box; then the room is, as after the owner typed startidle there.
  for (int n = 0; n < 2; ++n) {
    if (n == 1 && !world.ActivateRoom()) {
      std::fprintf(stderr, "the room's window could not be clicked\n");
      return false;
    }
    const Phase phase = Measure(seconds, room, processes);
    std::printf("CPU while idling, scanner watching a full 250-line room, %s, over %.0f s, %s:\n",
                kPhases[n], phase.elapsed, exe.c_str());
    double all = 0;
    for (const Measured& process : processes) {
      PrintProcess(process, phase.elapsed,
                   &process == &processes[0] ? "   (target: at most 0.25 %)" : "");
      all += process.used;
    }
    const double all_percent = Percent(all, phase.elapsed);
    std::printf("  %-27s %6.3f %% of a core\n", "all three", all_percent);
    std::printf("  %-27s %6.3f %% of a core   (all three less the background: the whole cost)\n",
                "watching", all_percent - background_percent[n]);
    PrintReads(phase);
    std::fflush(stdout);
    watching[n] += all_percent - background_percent[n];
    all_three[n] += all_percent;
  }
  return true;
}

int Run(int seconds, const std::string& other_exe) {
  napwell::bench::NapwellBesideRoom world;
  e2e::PracticeRoomDriver& room = world.room();
  if (!room.Command("flood 250 Bob line") ||
      !room.WaitFor("flooded", {"250"}, std::chrono::seconds(60))) {
    std::fprintf(stderr, "the room did not fill\n");
    return 1;
  }
  // The room in front, where a person chatting in it has it, the welcome window behind it.
  if (!room.Command("front Lobby")) return 1;

  Measured background[] = {
      {"practice room",
       napwell::bench::FindProcessByCommandLine(room.process().pid(), "practice_room.exe")},
      {"wineserver", e2e::FindWineServer(e2e::WinePrefixPath())},
  };
  for (const Measured& process : background) {
    if (!process.pid) {
      std::fprintf(stderr, "no process found for %s\n", process.name);
      return 1;
    }
  }
  // The two states of the desktop that napwell is measured in below, without napwell: first
  // another program's window is the active one, then the room's.
  const char* const background_phases[] = {"another program's window active",
                                           "the room's window active"};
  double background_percent[2] = {};
  for (int n = 0; n < 2; ++n) {
    if (n == 0) {
      world.StartOtherWindow();
      if (!WaitForOtherWindow(room)) {
        std::fprintf(stderr, "Notepad's window did not show\n");
        return 1;
      }
    } else {
      world.EndOtherWindow();
      if (!world.ActivateRoom()) {
        std::fprintf(stderr, "the room's window could not be clicked\n");
        return 1;
      }
    }
    const Phase phase = Measure(seconds, room, background);
    std::printf("CPU without napwell beside the full 250-line room, %s, over %.0f s:\n",
                background_phases[n], phase.elapsed);
    double both = 0;
    for (const Measured& process : background) {
      PrintProcess(process, phase.elapsed, "");
      both += process.used;
    }
    background_percent[n] = Percent(both, phase.elapsed);
    std::printf("  %-27s %6.3f %% of a core   (the background)\n", "room and wineserver",
                background_percent[n]);
    PrintReads(phase);
    std::fflush(stdout);
  }

  struct Build {
    std::string exe;
    double watching[2] = {};
    double all_three[2] = {};
  };
  std::vector<Build> builds = {{napwell::bench::NapwellExe()}};
  if (!other_exe.empty()) builds.push_back({other_exe});
  const int rounds = builds.size() > 1 ? 2 : 1;
  int ended = 0;
  for (int round = 0; round < rounds; ++round) {
    for (Build& build : builds) {
      if (!MeasureNapwell(world, seconds, build.exe, background, background_percent, build.watching,
                          build.all_three)) {
        return 1;
      }
      world.EndNapwell();
      // What the ended napwell said stays behind the next one's awaited lines.
      const std::string mark = "ended-" + std::to_string(++ended);
      if (!room.Command("ping " + mark) || !room.WaitFor("pong", {mark})) {
        std::fprintf(stderr, "the room did not answer after napwell ended\n");
        return 1;
      }
    }
  }
  if (builds.size() > 1) {
    std::printf(
        "The whole cost of watching, the mean of %d runs each, this build (%s) against %s:\n",
        rounds, builds[0].exe.c_str(), builds[1].exe.c_str());
    for (int n = 0; n < 2; ++n) {
      const double watching = builds[0].watching[n] / rounds;
      const double other_watching = builds[1].watching[n] / rounds;
      const double all = builds[0].all_three[n] / rounds;
      const double other_all = builds[1].all_three[n] / rounds;
      std::printf("  %s, watching: %.3f %% of a core against %.3f %%, %.2f of it\n", kPhases[n],
                  watching, other_watching, other_watching > 0 ? watching / other_watching : 0);
      std::printf("  %s, all three: %.3f %% of a core against %.3f %%, %.2f of it\n", kPhases[n],
                  all, other_all, other_all > 0 ? all / other_all : 0);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
  if (seconds < 60 || argc > 3) {
    std::fprintf(stderr, "usage: bench_idle_cpu [seconds, at least 60] [other napwell.exe]\n");
    return 2;
  }
  try {
    return Run(seconds, argc > 2 ? argv[2] : "");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_idle_cpu: %s\n", error.what());
    return 1;
  }
}
