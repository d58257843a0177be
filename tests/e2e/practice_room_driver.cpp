/*
 * Drives the practice room as a child process. Commands go out as lines on its standard input,
 * while a reader thread parses its standard output into events_, which mutex_ guards and which
 * only grows, so an index stays valid once found. Methods that expect an answer note the event
 * count before they send and search from there, so a quick answer is not missed. Those searches
 * leave next_ alone, which only WaitFor moves, so sending a command uses up no event a test still
 * means to await.
 */
#include "tests/e2e/practice_room_driver.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <charconv>

#include "practice/escaping.h"

namespace e2e {
namespace {

// A command's argument other than the last: every space escaped too.
std::string Word(const std::string& text) {
  std::string word;
  // An argument ends at a space, so "a b" must go out as "a\x20b" when another argument follows
  // it.
  for (char c : practice::EscapeBytes(text)) {
    word += c == ' ' ? std::string("\\x20") : std::string(1, c);
  }
  return word;
}

template <typename Number>
Number ToNumber(const std::string& text) {
  // from_chars leaves the value as it is when no number can be read or it does not fit, so such
  // text gives 0.
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// The thread starts in the initializer list and uses the other members at once, so reader_ must
// stay the last member declared.
PracticeRoomDriver::PracticeRoomDriver(std::unique_ptr<ChildProcess> process)
    : process_(std::move(process)), reader_([this] { ReadEvents(); }) {}

PracticeRoomDriver::~PracticeRoomDriver() {
  // The reader looks at stopping_ on each pass and polls for at most 100 ms, so the join does not
  // depend on the output closing. It must come before the members the thread uses are destroyed.
  process_->Stop();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  reader_.join();
}

void PracticeRoomDriver::ReadEvents() {
  // Holds an unfinished line between reads: "said a\npo" followed by "ng b\n" gives two events,
  // the second from "pong b".
  std::string pending;
  char buffer[8192];
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    pollfd wait{process_->stdout_fd(), POLLIN, 0};
    // A timeout or an interrupted poll goes round again, which is what gets stopping_ checked
    // while the room is silent.
    if (poll(&wait, 1, 100) <= 0) continue;
    const ssize_t got = read(process_->stdout_fd(), buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      // Parsed before the lock is taken, so waiting threads are held up only for the append.
      Event event = ParseRoomEvent(pending.substr(0, end));
      pending.erase(0, end + 1);
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(event));
      arrived_.notify_all();
    }
  }
  // Reached on every way out of the loop, so that waits give up at once instead of sitting out
  // their timeout.
  std::lock_guard lock(mutex_);
  ended_ = true;
  arrived_.notify_all();
}

void PracticeRoomDriver::Send(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t written = 0;
  // A pipe may take only part of the text, so the rest is written from where the last write
  // stopped.
  while (written < text.size()) {
    const ssize_t done = write(process_->stdin_fd(), text.data() + written, text.size() - written);
    if (done <= 0) return;
    written += static_cast<std::size_t>(done);
  }
}

bool PracticeRoomDriver::Command(const std::string& line) {
  const std::size_t first = EventCount();
  // The number makes each token new, so a late pong to an earlier command that timed out cannot
  // pass for this one's.
  const std::string token = "command-" + std::to_string(++ping_count_);
  Send(line);
  Send("ping " + token);
  const std::optional<std::size_t> answer = WaitFrom(
      first,
      [&](const Event& event) {
        return event.kind == "error" || (event.kind == "pong" && event.Field("token") == token);
      },
      kEventTimeout);
  if (!answer) {
    ADD_FAILURE() << "the practice room did not handle \"" << line << "\"";
    return false;
  }
  std::lock_guard lock(mutex_);
  if (events_[*answer].kind == "error") {
    ADD_FAILURE() << "the practice room refused \"" << line << "\": " << events_[*answer].line;
    return false;
  }
  return true;
}

std::size_t PracticeRoomDriver::EventCount() const {
  std::lock_guard lock(mutex_);
  return events_.size();
}

std::optional<std::size_t> PracticeRoomDriver::WaitFrom(
    std::size_t start, const std::function<bool(const Event&)>& match,
    std::chrono::milliseconds timeout) {
  // The predicate runs with the mutex held, so it must not call back into the driver's locking
  // methods.
  std::unique_lock lock(mutex_);
  // One fixed deadline, so events that do not match wake the wait without prolonging it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    for (; start < events_.size(); ++start) {
      if (match(events_[start])) return start;
    }
    // Checked only after the scan, so events that came before the room ended are still found.
    if (ended_ || arrived_.wait_until(lock, deadline) == std::cv_status::timeout) {
      return std::nullopt;
    }
  }
}

std::optional<Event> PracticeRoomDriver::WaitFor(const std::function<bool(const Event&)>& match,
                                                 std::chrono::milliseconds timeout) {
  std::size_t start;
  {
    std::lock_guard lock(mutex_);
    start = next_;
  }
  const std::optional<std::size_t> found = WaitFrom(start, match, timeout);
  if (!found) return std::nullopt;
  std::lock_guard lock(mutex_);
  // With next_ at 3 and a match at 5, next_ becomes 6 and later waits no longer see 3 and 4. The
  // maximum keeps it from moving back if another wait got further meanwhile.
  next_ = std::max(next_, *found + 1);
  return events_[*found];
}

std::optional<Event> PracticeRoomDriver::WaitFor(const std::string& kind,
                                                 const std::vector<std::string>& fields,
                                                 std::chrono::milliseconds timeout) {
  return WaitFor(
      [&](const Event& event) {
        // The size test must come first, as std::equal would read past a shorter event. An empty
        // list accepts any event of the kind.
        return event.kind == kind && event.fields.size() >= fields.size() &&
               std::equal(fields.begin(), fields.end(), event.fields.begin());
      },
      timeout);
}

std::vector<Event> PracticeRoomDriver::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::optional<Event> PracticeRoomDriver::Reply(const std::string& command,
                                               const std::string& kind) {
  const std::size_t first = EventCount();
  Send(command);
  const std::optional<std::size_t> reply = WaitFrom(
      first, [&](const Event& event) { return event.kind == kind || event.kind == "error"; },
      kEventTimeout);
  if (!reply) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (events_[*reply].kind == "error") return std::nullopt;
  return events_[*reply];
}

std::string PracticeRoomDriver::Transcript(const std::string& room) {
  const std::string command =
      room.empty() ? "transcript" : "transcript " + practice::EscapeBytes(room);
  const std::optional<Event> reply = Reply(command, "transcript");
  // An error or a missing reply also gives "", just like an empty transcript.
  return reply ? reply->Text() : "";
}

std::string PracticeRoomDriver::Shown(const std::string& room) {
  const std::string command = room.empty() ? "shown" : "shown " + practice::EscapeBytes(room);
  const std::optional<Event> reply = Reply(command, "shown");
  return reply ? reply->Text() : "";
}

bool PracticeRoomDriver::Type(const std::string& text) {
  return Command("type " + practice::EscapeBytes(text));
}

bool PracticeRoomDriver::TypeIn(const std::string& room, const std::string& text) {
  return Command("typein " + Word(room) + " " + practice::EscapeBytes(text));
}

bool PracticeRoomDriver::SetEchoDelay(std::chrono::milliseconds delay) {
  return Command("echo " + std::to_string(delay.count()));
}

bool PracticeRoomDriver::SetEchoDelay(std::chrono::milliseconds min,
                                      std::chrono::milliseconds max) {
  return Command("echo " + std::to_string(min.count()) + " " + std::to_string(max.count()));
}

bool PracticeRoomDriver::LoseAtRate(int percent, std::uint32_t seed) {
  return Command("lose rate " + std::to_string(percent) + " " + std::to_string(seed));
}

bool PracticeRoomDriver::LoseNext(int count) {
  return Command("lose next " + std::to_string(count));
}

bool PracticeRoomDriver::LoseNone() { return Command("lose none"); }

bool PracticeRoomDriver::SlowReads(std::chrono::milliseconds delay, std::chrono::seconds period) {
  // The units differ: a delay of 200 ms for 5 s goes out as "slowreads 200 5".
  return Command("slowreads " + std::to_string(delay.count()) + " " +
                 std::to_string(period.count()));
}

bool PracticeRoomDriver::Hang(std::chrono::seconds length) {
  const std::string command = "hang " + std::to_string(length.count());
  // Command would not do here, since its pong comes only once the hang is over.
  if (Reply(command, "hung")) return true;
  ADD_FAILURE() << "the practice room did not hang on \"" << command << "\"";
  return false;
}

bool PracticeRoomDriver::SetReadsAs(const std::string& mode) { return Command("readsas " + mode); }

std::optional<TranscriptReads> PracticeRoomDriver::ReadsAnswered() {
  const std::optional<Event> reply = Reply("reads", "reads");
  if (!reply) return std::nullopt;
  return TranscriptReads{ToNumber<unsigned long long>(reply->Field("lengths")),
                         ToNumber<unsigned long long>(reply->Field("texts"))};
}

bool PracticeRoomDriver::WaitForReadsAnswered(
    const std::function<bool(const TranscriptReads&)>& condition,
    std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const std::optional<TranscriptReads> reads = ReadsAnswered();
    // Tested before the deadline, so even a zero timeout asks once.
    if (reads && condition(*reads)) return true;
    if (!reads || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::vector<TopLevelWindow> PracticeRoomDriver::Windows() {
  const std::size_t first = EventCount();
  Send("windows");
  const std::optional<std::size_t> end = WaitFrom(
      first, [](const Event& event) { return event.kind == "windows"; }, kEventTimeout);
  std::vector<TopLevelWindow> windows;
  if (!end) return windows;
  std::lock_guard lock(mutex_);
  // The "windows" event closes the list: with first at 10 and it at 14, events 10 to 13 are
  // searched, and other kinds that came in between are skipped.
  for (std::size_t i = first; i < *end; ++i) {
    const Event& event = events_[i];
    if (event.kind != "window") continue;
    // Filled by position, so the order must follow the members of TopLevelWindow.
    windows.push_back({ToNumber<std::uint32_t>(event.Handle()),
                       ToNumber<std::uint32_t>(event.Field("process")), event.ClassName(),
                       event.Caption(), ToNumber<int>(event.Field("left")),
                       ToNumber<int>(event.Field("top")), ToNumber<int>(event.Field("width")),
                       ToNumber<int>(event.Field("height")), event.Field("visible") == "1",
                       event.Field("minimized") == "1", event.Field("topmost") == "1",
                       event.Field("taskbar") == "1"});
  }
  return windows;
}

bool PracticeRoomDriver::Quit(std::chrono::milliseconds timeout) {
  Send("quit");
  return process_->WaitForExit(timeout).has_value();
}

}  // namespace e2e
