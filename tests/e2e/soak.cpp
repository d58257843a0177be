// The soak: napwell idling (started by its owner's "startidle") with its chat scanner watching a
// room where other speakers talk without pause, while the owner gives a command every few
// seconds, for MINUTES minutes (10 unless the first argument says otherwise):
//
//   napwell_soak [MINUTES]
//
// It fails only when napwell's process ends or when napwell does not answer a command. What it
// measures it prints: napwell's memory and open file descriptors after a warm-up, once a minute,
// and at the end, with the growth from start to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/e2e/napwell_lines.h"
#include "tests/e2e/process_figures.h"
#include "tests/e2e/session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Set by main before the tests run, as a test takes no arguments.
int soak_minutes = 10;

using e2e::Announcement;
using e2e::kDefaultAscii;

constexpr char kOwner[] = "Tarvish";
constexpr auto kCommandEvery = 3s;
constexpr auto kAnswerTimeout = 15s;
constexpr int kOtherLinesPerSecond = 20;

// One command of the owner's round and the line of napwell's answer that shows it was handled.
struct OwnerCommand {
  std::string text;
  std::string answer;
};

// Each answer carries the ascii in force, so the second adv proves that setascii took effect, and
// resetascii leaves the default for the next round. The round number makes the set ascii differ
// each time: round 3 sets "[soak 3]".
std::vector<OwnerCommand> CommandRound(int round) {
  const std::string ascii = "[soak " + std::to_string(round) + "]";
  return {
      {"adv", Announcement(" a team kelvor production.", kDefaultAscii)},
      {"setascii " + ascii, Announcement(" napwell by tarvish, ascii set.", ascii)},
      {"adv", Announcement(" a team kelvor production.", ascii)},
      {"resetascii", Announcement(" napwell by tarvish, reset ascii.", kDefaultAscii)},
  };
}

void PrintFigures(const std::string& label, const e2e::ProcessFigures& figures,
                  const std::string& note = "") {
  std::printf("%-9s VmRSS %8ld KiB   VmSize %9ld KiB   open fds %4ld%s\n", label.c_str(),
              figures.vm_rss_kib, figures.vm_size_kib, figures.open_fds, note.c_str());
}

// Matches part of the text whoever the speaker is, so the part must be one that no other kind of
// line contains.
std::size_t CountSaid(const e2e::PracticeRoomDriver& room, std::string_view text_part) {
  const std::vector<e2e::Event> events = room.Events();
  return static_cast<std::size_t>(
      std::count_if(events.begin(), events.end(), [&](const e2e::Event& e) {
        return e.kind == "said" && e.Text().find(text_part) != std::string::npos;
      }));
}

TEST(Soak, NapwellIdlesAndAnswersItsOwnerUnderASteadyStreamOfLines) {
  const std::chrono::seconds duration = std::chrono::minutes(soak_minutes);
  // A fifth of the run, at most a minute: 10 minutes give 60 s and 1 minute gives 12 s, so even
  // the shortest run has time for its first figures.
  const std::chrono::seconds warm_up = std::min<std::chrono::seconds>(60s, duration / 5);
  std::printf(
      "soak: %d minute(s); warm-up %lld s; other speakers %d lines/s; an owner command "
      "every %lld s\n",
      soak_minutes, static_cast<long long>(warm_up.count()), kOtherLinesPerSecond,
      static_cast<long long>(kCommandEvery.count()));

  e2e::Session session;
  e2e::PracticeRoomDriver& room =
      session.StartPracticeRoom({"--room", "Lobby", "--signon", kOwner});
  e2e::ChildProcess& napwell = session.StartNapwell();
  ASSERT_TRUE(room.WaitFor(
      "said", {"Lobby", kOwner, Announcement(" napwell by tarvish, loaded.", kDefaultAscii)}, 90s))
      << "napwell did not load";
  // napwell was started through the Wine loader, so the process to measure is looked up by name
  // within the group.
  const std::optional<pid_t> napwell_pid = e2e::FindProcessInGroup(napwell.pid(), "napwell.exe");
  ASSERT_TRUE(napwell_pid) << "no process of napwell.exe in its process group";
  std::printf(
      "figures of the Wine process running napwell.exe (pid %d), from /proc/%d: VmRSS is "
      "its resident memory, VmSize its address space, open fds its open file descriptors "
      "(counts of GDI and USER objects cannot be read from outside under Wine)\n",
      static_cast<int>(*napwell_pid), static_cast<int>(*napwell_pid));

  // Idling starts while the room is still quiet; the flood comes after, once its pace is set.
  ASSERT_TRUE(room.Command(std::string("say ") + kOwner + " startidle"));
  ASSERT_TRUE(room.WaitFor(
      "said", {"Lobby", kOwner, Announcement(" napwell by tarvish, started.", kDefaultAscii)},
      kAnswerTimeout));
  // Enough lines for five minutes beyond the planned time, so the stream does not dry up while
  // answers are slow: 10 minutes give (600 + 300) * 20 = 18000 lines.
  const long long other_lines = (duration.count() + 300) * kOtherLinesPerSecond;
  ASSERT_TRUE(room.Command("pace " + std::to_string(kOtherLinesPerSecond)));
  ASSERT_TRUE(
      room.Command("flood " + std::to_string(other_lines) + " Bob chatter\\x20 7 Carol hi all"));

  const Clock::time_point started = Clock::now();
  std::optional<e2e::ProcessFigures> start_figures;
  Clock::time_point next_report = started + warm_up;
  long answered = 0;
  // The time is checked between rounds only, so a round once begun is finished; its four commands
  // at 3 s each can carry the run about 12 s past its length, or longer if answers are slow.
  for (int round = 1; Clock::now() - started < duration; ++round) {
    for (const OwnerCommand& command : CommandRound(round)) {
      const Clock::time_point sent_at = Clock::now();
      ASSERT_TRUE(room.Command(std::string("say ") + kOwner + " " + command.text));
      const bool answered_in_time =
          room.WaitFor("said", {"Lobby", kOwner, command.answer}, kAnswerTimeout).has_value();
      // Checked before the answer, so that an ended process is reported as such and not as a
      // missing answer.
      ASSERT_FALSE(napwell.WaitForExit(0ms)) << "napwell's process ended";
      ASSERT_TRUE(answered_in_time) << "napwell did not answer \"" << command.text << "\" within "
                                    << kAnswerTimeout.count() << " s";
      ++answered;
      if (Clock::now() >= next_report) {
        const std::optional<e2e::ProcessFigures> figures = e2e::ReadProcessFigures(*napwell_pid);
        ASSERT_TRUE(figures) << "napwell's process is gone";
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count();
        char label[16];
        std::snprintf(label, sizeof label, "%.1f min", static_cast<double>(seconds) / 60);
        PrintFigures(label, *figures, "   (" + std::to_string(answered) + " commands answered)");
        // The first report, taken once the warm-up is over, is the baseline for the growth.
        if (!start_figures) start_figures = figures;
        // Counted from the time due and not from now, so a late report does not push back the ones
        // after it.
        next_report += 60s;
      }
      // Counted from the sending, so an answer that took 1 s leaves a wait of 2 s, and one slower
      // than 3 s leaves none.
      std::this_thread::sleep_until(sent_at + kCommandEvery);
    }
  }

  const std::optional<e2e::ProcessFigures> end_figures = e2e::ReadProcessFigures(*napwell_pid);
  ASSERT_TRUE(end_figures) << "napwell's process is gone";
  ASSERT_TRUE(start_figures);
  std::printf(
      "soak over: %ld owner commands answered, %zu lines of other speakers, %zu minute "
      "ticks announced\n",
      answered, CountSaid(room, "chatter") + CountSaid(room, "hi all"),
      CountSaid(room, " napwell by tarvish, idling."));
  PrintFigures("start", *start_figures);
  PrintFigures("end", *end_figures);
  // Signed, so memory given back shows as a negative figure.
  std::printf("%-9s VmRSS %+8ld KiB   VmSize %+9ld KiB   open fds %+4ld\n", "growth",
              end_figures->vm_rss_kib - start_figures->vm_rss_kib,
              end_figures->vm_size_kib - start_figures->vm_size_kib,
              end_figures->open_fds - start_figures->open_fds);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Line by line, so figures appear as they are measured even when the output goes to a file or
  // pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Google Test has removed its own flags by now, so the first argument left is the minutes; text
  // that is no number, 0 and negatives all become 1.
  if (argc > 1) soak_minutes = std::max(1, std::atoi(argv[1]));
  return RUN_ALL_TESTS();
}
