// What one scanner poll costs over a full 250-line room, natively on the fake window tree: each
// poll reads the whole transcript, joins it to the last read and raises the one line that came.
// Rooms of short lines and of 64 KiB lines, each with lines all different and with one command
// and its answer repeated (where a join that compares every line with every line is slowest).
// Usage: bench_scanner_poll_cost [polls per room]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/scanner_poller.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_poll_timer.h"

namespace {

using napwell::ScannerPoller;
using napwell::testing::FakeClientWindows;
using napwell::testing::FakeRoom;
using napwell::testing::FakeWindowTree;

constexpr std::size_t kRoomLines = 250;

struct RoomKind {
  const char* name;
  std::size_t line_bytes;
  bool repeating;
};

std::string LineText(const RoomKind& kind, int serial) {
  std::string text = kind.repeating ? (serial % 2 == 0 ? "adv" : "answer") : std::to_string(serial);
  text.resize(kind.line_bytes, kind.repeating ? '.' : 'x');
  return text;
}

void Measure(const RoomKind& kind, int polls) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  const FakeRoom room = client.AddRoom("owner", kRoomLines);
  int serial = 0;
  for (std::size_t i = 0; i < kRoomLines; ++i) client.Say(room, "owner", LineText(kind, serial++));
  std::size_t raised = 0;
  napwell::testing::FakePollTimer timer;
  ScannerPoller scanner(
      tree, [&](const napwell::ScannedLine&) { ++raised; },
      [](const std::string& speaker) {
        return speaker == "owner" ? napwell::Speaker::SignedOnUser : napwell::Speaker::SomeoneElse;
      },
      timer);
  scanner.Start();

  std::chrono::steady_clock::duration spent{};
  for (int i = 0; i < polls; ++i) {
    client.Say(room, "owner", LineText(kind, serial++));
    const auto started = std::chrono::steady_clock::now();
    scanner.OnPollTimer();
    spent += std::chrono::steady_clock::now() - started;
  }
  const double ms = std::chrono::duration<double, std::milli>(spent).count() / polls;
  std::printf("%-34s %6zu bytes a line: %9.3f ms a poll (%zu of %d lines raised)\n", kind.name,
              kind.line_bytes, ms, raised, polls);
}

}  // namespace

int main(int argc, char** argv) {
  const int polls = argc > 1 ? std::atoi(argv[1]) : 50;
  if (polls <= 0) {
    std::fprintf(stderr, "usage: bench_scanner_poll_cost [polls per room]\n");
    return 2;
  }
  std::printf("one scanner poll over a full %zu-line room, %d polls each\n", kRoomLines, polls);
  for (const RoomKind& kind : {RoomKind{"short lines, all different", 40, false},
                               RoomKind{"short lines, one command repeated", 40, true},
                               RoomKind{"64 KiB lines, all different", 65536, false},
                               RoomKind{"64 KiB lines, one command repeated", 65536, true}}) {
    Measure(kind, polls);
  }
  return 0;
}
