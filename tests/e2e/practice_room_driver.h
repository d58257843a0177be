#pragma once
// The practice room seen from a test: commands go to its standard input, and its standard output
// is read on a thread into a list of events (see practice/command_table.h for both protocols
// and room_event.h for reading an event's fields by name). Waits look for the next matching event
// after the one the previous wait returned, so a test reads the events in order and none is
// missed. A line that does not parse comes as an event of kind "unreadable".
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/room_event.h"

namespace e2e {

inline constexpr std::chrono::seconds kEventTimeout{30};

struct TopLevelWindow {
  std::uint32_t handle = 0;
  std::uint32_t process_id = 0;
  std::string class_name;
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = false, minimized = false, topmost = false;
  bool taskbar = false;  // the shell would give it a taskbar button when visible
};

struct TranscriptReads {
  unsigned long long lengths = 0;  // WM_GETTEXTLENGTH answered
  unsigned long long texts = 0;    // WM_GETTEXT answered
};

class PracticeRoomDriver {
 public:
  explicit PracticeRoomDriver(std::unique_ptr<ChildProcess> process);
  ~PracticeRoomDriver();

  // Writes one command line without waiting for it to be handled.
  void Send(const std::string& line);
  // Sends the command and waits until the room has handled it; false (with a test failure
  // naming the room's error) when the room answered with an error or did not answer.
  bool Command(const std::string& line);

  // The next event after the last awaited one that the predicate accepts, or none when it did not
  // come within the timeout (or the room ended first).
  std::optional<Event> WaitFor(const std::function<bool(const Event&)>& match,
                               std::chrono::milliseconds timeout = kEventTimeout);
  // The next event of this kind whose first fields are these.
  std::optional<Event> WaitFor(const std::string& kind, const std::vector<std::string>& fields = {},
                               std::chrono::milliseconds timeout = kEventTimeout);
  // Every event so far, awaited or not.
  std::vector<Event> Events() const;

  // The room's transcript ("" for the front room) as it holds it; empty when there is no such room.
  std::string Transcript(const std::string& room = "");
  // What the room's transcript box shows, brought up to date first (long lines cut).
  std::string Shown(const std::string& room = "");

  // Types the text into the chat input box of the front room (or of the named room) and presses
  // Enter, as the signed-on user does: the line goes through the host (echo, loss). Returns once
  // the line is typed; the "said" or "lost" event comes when the host has echoed it.
  bool Type(const std::string& text);
  bool TypeIn(const std::string& room, const std::string& text);

  // The room as a client on a network (practice/network_commands.h); each returns once the room
  // has taken the setting. A zero delay echoes at once.
  bool SetEchoDelay(std::chrono::milliseconds delay);
  bool SetEchoDelay(std::chrono::milliseconds min, std::chrono::milliseconds max);
  bool LoseAtRate(int percent, std::uint32_t seed = 1);
  bool LoseNext(int count);
  bool LoseNone();
  // Each read of a transcript waits `delay` before it is answered, for the period.
  bool SlowReads(std::chrono::milliseconds delay, std::chrono::seconds period);
  // Hangs the room's window thread; returns once the hang has begun (the "hung" event). The room
  // answers nothing until its "unhung" event; commands sent meanwhile are handled after it, so
  // Command() returns only then.
  bool Hang(std::chrono::seconds length);
  // What the rooms' transcripts answer to a read from now on: "markup", the lines as said, or
  // "rendered", as a person sees them (practice/reads_as.h; the option --reads-as from the start).
  bool SetReadsAs(const std::string& mode);
  // How many WM_GETTEXTLENGTH and WM_GETTEXT the rooms' transcripts have answered so far, late
  // ones too; none when the room did not reply.
  std::optional<TranscriptReads> ReadsAnswered();
  // Asks again and again (no event tells of a read) until the counts satisfy the condition; false
  // when they do not within the timeout.
  bool WaitForReadsAnswered(const std::function<bool(const TranscriptReads&)>& condition,
                            std::chrono::milliseconds timeout = kEventTimeout);
  // Every top-level window of the display, frontmost first.
  std::vector<TopLevelWindow> Windows();

  // Sends "quit" and waits for the program to end.
  bool Quit(std::chrono::milliseconds timeout = kEventTimeout);
  ChildProcess& process() { return *process_; }

 private:
  void ReadEvents();
  // Sends the command and waits for the reply event of that kind; none after an error or no
  // answer.
  std::optional<Event> Reply(const std::string& command, const std::string& kind);
  std::size_t EventCount() const;
  // The index of the first event from `start` on that matches, once it has come.
  std::optional<std::size_t> WaitFrom(std::size_t start,
                                      const std::function<bool(const Event&)>& match,
                                      std::chrono::milliseconds timeout);

  std::unique_ptr<ChildProcess> process_;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Event> events_;
  std::size_t next_ = 0;  // where the next wait starts looking
  bool ended_ = false;
  bool stopping_ = false;
  int ping_count_ = 0;
  std::thread reader_;
};

}  // namespace e2e
