// The time from an owner's command appearing in the room's transcript to napwell's first reply
// line, both as the room timestamps them, over many "adv" commands: in rooms kept short, in a
// room that fills up to the 250 lines a client keeps, and with the host echoing typed lines
// 300 ms late (the owner's command and napwell's reply both), where the figure is the time to
// napwell typing its reply, the echo being the network's. Those commands come with no input at the
// client; then the owner sits at the client, as when they come back to it and type (a click into
// its window before each command), in short, filling and full rooms. The room lays out its whole
// transcript for every line it takes, and the longer the transcript the longer napwell's read of it
// waits for that, so the room's own time per line is printed beside each figure. Usage:
// bench_command_latency [commands per part]   (default 120)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/napwell_beside_room.h"

namespace {

using napwell::bench::kOwner;

constexpr int kCommandsPerShortRoom = 15;

// The value below which the given share of the sorted samples lies (nearest rank).
double Percentile(const std::vector<double>& sorted, double share) {
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

struct Samples {
  std::vector<double> latencies_ms;
  // napwell hands adv's second line to the room as soon as the room has taken the first, so the
  // time between them is the room's own time to take in one line and answer.
  std::vector<double> pair_gaps_ms;
};

class Owner {
 public:
  explicit Owner(napwell::bench::NapwellBesideRoom& world) : world_(world), room_(world.room()) {}

  // From now on the owner sits at the client: before each command a click into the client's
  // window, real input as their typing is, and the command typed into the room's input box.
  bool SitAtClient() {
    at_client_ = true;
    return world_.ActivateRoom();
  }

  // Says adv in the front room, which is this one; napwell's two lines, or none when they did not
  // come within the timeout.
  std::optional<std::pair<e2e::Event, e2e::Event>> SayAdv(
      const std::string& room_name, std::chrono::milliseconds timeout = e2e::kEventTimeout) {
    if (at_client_ && !world_.ActivateRoom()) return std::nullopt;
    // A person types at any moment, not in step with napwell's 100 ms reading of the room: each
    // command waits a random time first, so that the samples cover every phase of that period.
    std::this_thread::sleep_for(std::chrono::milliseconds(phase_ms_(random_)));
    room_.Send(at_client_ ? std::string("type adv") : std::string("say ") + kOwner + " adv");
    command_ = room_.WaitFor("said", {room_name, kOwner, "adv"});
    const auto reply = room_.WaitFor("said", {room_name, kOwner}, timeout);
    if (!command_ || !reply) return std::nullopt;
    const auto second = room_.WaitFor("said", {room_name, kOwner});
    if (!second) return std::nullopt;
    return std::make_pair(*reply, *second);
  }

  bool Measure(const std::string& room_name, int commands, Samples& samples) {
    for (int n = 0; n < commands; ++n) {
      const auto replies = SayAdv(room_name);
      if (!replies) {
        std::fprintf(stderr, "no reply in %s\n", room_name.c_str());
        return false;
      }
      samples.latencies_ms.push_back((replies->first.Microseconds() - command_->Microseconds()) /
                                     1000.0);
      samples.pair_gaps_ms.push_back(
          (replies->second.Microseconds() - replies->first.Microseconds()) / 1000.0);
    }
    return true;
  }

  // The owner types adv through a host that echoes it late; napwell's reply is timed from the
  // command showing to napwell typing its first line, and to that line showing.
  bool MeasureThroughEcho(const std::string& room_name, int commands, Samples& to_typed,
                          Samples& to_shown) {
    for (int n = 0; n < commands; ++n) {
      std::this_thread::sleep_for(std::chrono::milliseconds(phase_ms_(random_)));
      room_.Send("type adv");
      const auto command = room_.WaitFor("said", {room_name, kOwner, "adv"});
      const auto typed = command ? room_.WaitFor("typed", {room_name, kOwner}) : std::nullopt;
      const auto second_typed = typed ? room_.WaitFor("typed", {room_name, kOwner}) : std::nullopt;
      const auto shown = second_typed ? room_.WaitFor("said", {room_name, kOwner}) : std::nullopt;
      const auto second_shown = shown ? room_.WaitFor("said", {room_name, kOwner}) : std::nullopt;
      if (!second_shown) {
        std::fprintf(stderr, "no reply through the echo in %s\n", room_name.c_str());
        return false;
      }
      const long long command_us = command->Microseconds();
      to_typed.latencies_ms.push_back((typed->Microseconds() - command_us) / 1000.0);
      to_typed.pair_gaps_ms.push_back((second_typed->Microseconds() - typed->Microseconds()) /
                                      1000.0);
      to_shown.latencies_ms.push_back((shown->Microseconds() - command_us) / 1000.0);
      to_shown.pair_gaps_ms.push_back((second_shown->Microseconds() - shown->Microseconds()) /
                                      1000.0);
    }
    return true;
  }

  // A line said before napwell has first read a room it turned to is that room's history, so the
  // owner says adv until napwell answers there.
  bool AwaitNapwellReading(const std::string& room_name) {
    for (int probe = 0; probe < 20; ++probe) {
      if (SayAdv(room_name, std::chrono::seconds(2))) return true;
    }
    std::fprintf(stderr, "napwell does not answer in %s\n", room_name.c_str());
    return false;
  }

 private:
  napwell::bench::NapwellBesideRoom& world_;
  e2e::PracticeRoomDriver& room_;
  bool at_client_ = false;
  std::mt19937 random_{12345};
  std::uniform_int_distribution<int> phase_ms_{0, 100};
  std::optional<e2e::Event> command_;
};

void Print(const char* part, Samples samples) {
  std::vector<double>& latencies = samples.latencies_ms;
  std::vector<double>& gaps = samples.pair_gaps_ms;
  std::sort(latencies.begin(), latencies.end());
  std::sort(gaps.begin(), gaps.end());
  double sum = 0;
  for (double latency : latencies) sum += latency;
  std::printf("%s, %zu commands (adv), %s:\n", part, latencies.size(),
              napwell::bench::NapwellExe().c_str());
  std::printf(
      "  owner's command to napwell's first reply line: median %.1f ms (target: at most "
      "50 ms), 95th percentile %.1f ms (target: at most 100 ms)\n",
      Percentile(latencies, 0.5), Percentile(latencies, 0.95));
  std::printf("  mean %.1f ms, min %.1f ms, max %.1f ms\n",
              sum / static_cast<double>(latencies.size()), latencies.front(), latencies.back());
  std::printf(
      "  the room's own time per line (napwell's second adv line after its first): "
      "median %.1f ms, 95th percentile %.1f ms\n",
      Percentile(gaps, 0.5), Percentile(gaps, 0.95));
}

int Run(int commands) {
  napwell::bench::NapwellBesideRoom world;
  world.StartNapwell();
  e2e::PracticeRoomDriver& room = world.room();
  Owner owner(world);

  // Short rooms: a new room in front every few commands, the one before it closed (`last` too).
  const auto measure_short_rooms = [&](const std::string& prefix, const std::string& last,
                                       Samples& samples) {
    std::string previous = last;
    for (int block = 0; samples.latencies_ms.size() < static_cast<std::size_t>(commands); ++block) {
      const std::string name = prefix + std::to_string(block);
      if (!room.Command("open " + name)) return false;
      if (!previous.empty() && !room.Command("close " + previous)) return false;
      previous = name;
      const int count = std::min<int>(kCommandsPerShortRoom,
                                      commands - static_cast<int>(samples.latencies_ms.size()));
      if (!owner.AwaitNapwellReading(name) || !owner.Measure(name, count, samples)) return false;
    }
    return room.Command("close " + previous);
  };
  // A room that holds its 250 lines already: every line napwell reads in drops one at the top.
  const auto measure_full_room = [&](const std::string& name, const std::string& last,
                                     Samples& samples) {
    return room.Command("open " + name) && room.Command("close " + last) &&
           room.Command("flood 250 Bob line") &&
           room.WaitFor("flooded", {"250"}, std::chrono::seconds(60)) &&
           owner.AwaitNapwellReading(name) && owner.Measure(name, commands, samples);
  };

  Samples short_rooms;
  if (!measure_short_rooms("Short", "", short_rooms)) return 1;

  // The lobby, with napwell's loaded line alone in it, fills up as the owner goes on.
  Samples filling_room;
  if (!owner.AwaitNapwellReading("Lobby") || !owner.Measure("Lobby", commands, filling_room)) {
    return 1;
  }

  Samples full_room;
  if (!measure_full_room("Full", "Lobby", full_room)) return 1;

  // A short room again, the host now echoing every typed line 300 ms late.
  Samples echo_to_typed;
  Samples echo_to_shown;
  if (!room.Command("open Echoing") || !room.Command("close Full") ||
      !owner.AwaitNapwellReading("Echoing") || !room.Command("echo 300") ||
      !owner.MeasureThroughEcho("Echoing", std::min(commands, kCommandsPerShortRoom * 4),
                                echo_to_typed, echo_to_shown)) {
    return 1;
  }

  // The owner at the client, as when they come back to it and type their command: short rooms,
  // a room filling up, a full room.
  Samples at_client_short;
  Samples at_client_filling;
  Samples at_client_full;
  if (!room.Command("echo 0") || !owner.SitAtClient() ||
      !measure_short_rooms("AtClient", "Echoing", at_client_short) ||
      !room.Command("open Filling") || !owner.AwaitNapwellReading("Filling") ||
      !owner.Measure("Filling", commands, at_client_filling) ||
      !measure_full_room("FullAtClient", "Filling", at_client_full)) {
    return 1;
  }

  Print("rooms kept under 60 lines", short_rooms);
  Print("a room filling up to 250 lines", filling_room);
  Print("a full room of 250 lines", full_room);
  Print("the host echoing 300 ms late, to napwell typing its reply", echo_to_typed);
  Print("the host echoing 300 ms late, to napwell's reply showing (includes the echo)",
        echo_to_shown);
  Print("the owner at the client, rooms kept under 60 lines", at_client_short);
  Print("the owner at the client, a room filling up to 250 lines", at_client_filling);
  Print("the owner at the client, a full room of 250 lines", at_client_full);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int commands = argc > 1 ? std::atoi(argv[1]) : 120;
  if (commands < 1) {
    std::fprintf(stderr, "usage: bench_command_latency [commands per part]\n");
    return 2;
  }
  try {
    return Run(commands);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_command_latency: %s\n", error.what());
    return 1;
  }
}
