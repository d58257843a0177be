// The chat scanner beside a client on a network, as the fuzzer plays it: lines of others shown at
// once, napwell's and the owner's typed lines echoed late or never, lines repeated word for word,
// transcript reads that go unanswered, a second room opened, brought to the front and closed,
// polls nested inside handlers, raw transcript bytes.
//
// The oracle is a model of its own, not the scanner's matching: every line carries a hidden
// serial, and each answered read of the watched room must raise exactly the lines whose serials
// the previous answered read of that room did not hold, in transcript order. Two states cannot be
// told apart from their text alone (lines that came in whole periods of a repeating full room,
// more lines than the room keeps); before a line is shown the model checks by brute force whether
// it would make one, and lets the scanner read first, or changes the line, so that it never does.
//
// The model also knows which lines napwell typed (each of a text of its own, which members of the
// room repeat word for word, some before its echo shows): a raised line must be marked as napwell's
// echo exactly when napwell typed it into the watched room and no room change came between its
// typing and its showing. A member's copy is never the echo.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/scanner_core.h"
#include "client/send_and_wait.h"
#include "client/transcript.h"
#include "tests/unit/fakes/fake_client_windows.h"

using namespace napwell;
using namespace napwell::testing;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

constexpr char kOwner[] = "owner";

struct Line {
  int serial;
  std::string text;  // "SPEAKER:\tTEXT"
  // For a line napwell typed, the watch it was typed in (see Client::watch_); else none.
  std::optional<int> typed_in_watch = std::nullopt;
};

struct ModelRoom {
  FakeRoom windows;
  std::vector<Line> shown;
  std::deque<Line> typed;  // awaiting the host's echo, in the order typed
  bool answering = true;
};

// Whether a scanner that last read `before` could mistake `after` for another state: some smaller
// number of lines dropped at the top also joins the two reads, or no line of `before` is left.
bool Indistinct(const std::vector<Line>& before, const std::vector<Line>& after) {
  if (before.empty()) return false;
  std::size_t dropped = 0;
  while (dropped < before.size() &&
         (after.empty() || before[dropped].serial != after.front().serial)) {
    ++dropped;
  }
  if (dropped == before.size()) return true;
  for (std::size_t fewer = 0; fewer < dropped; ++fewer) {
    const std::size_t kept = before.size() - fewer;
    if (kept > after.size()) continue;
    bool joins = true;
    for (std::size_t i = 0; i < kept && joins; ++i) joins = before[fewer + i].text == after[i].text;
    if (joins) return true;
  }
  return false;
}

class Client {
 public:
  Client(FuzzedDataProvider& input, std::size_t kept, bool hold_echoes)
      : input_(input),
        kept_(kept),
        hold_echoes_(hold_echoes),
        windows_(tree_),
        scanner_(
            tree_, [this](const ScannedLine& line) { OnLine(line); },
            [](const std::string& speaker) {
              return speaker == kOwner ? Speaker::SignedOnUser : Speaker::SomeoneElse;
            }) {
    first_ = OpenRoom();
  }

  void Run() {
    for (int i = 0; i < 3 && input_.ConsumeBool(); ++i) Show(*first_, Others(), false);
    Read([this] { scanner_.Start(0); });
    while (input_.remaining_bytes() > 0) Step();
    for (auto& [handle, room] : rooms_) {
      SetAnswering(room, true);
      while (!room.typed.empty()) Echo(room);
    }
    Read([this] { Poll(); });
    Require(raised_ == expected_);
  }

 private:
  ModelRoom* OpenRoom() {
    const FakeRoom windows = windows_.AddRoom(kOwner, kept_);
    if (hold_echoes_) windows_.HoldEchoes(windows);
    tree_.BringToFront(windows.window);
    ModelRoom& room = rooms_[windows.window];
    room.windows = windows;
    return &room;
  }

  // The room a read finds: the first chat room in child order.
  ModelRoom* Front() {
    for (WindowHandle child : tree_.Children(windows_.mdi_area())) {
      if (const auto found = rooms_.find(child); found != rooms_.end()) return &found->second;
    }
    return nullptr;
  }

  // Runs a scanner call that reads the room once, and notes what that read must raise.
  template <typename Call>
  void Read(Call call) {
    ModelRoom* front = Front();
    if (front != watched_) {
      watched_ = front;
      last_read_.reset();
      ++watch_;
    }
    if (front != nullptr && front->answering) {
      if (last_read_) {
        for (const Line& line : front->shown) {
          const bool old =
              std::any_of(last_read_->begin(), last_read_->end(),
                          [&](const Line& seen) { return seen.serial == line.serial; });
          const bool echo = line.typed_in_watch == watch_;
          if (!old) expected_.push_back((echo ? "echo " : "") + line.text);
        }
      }
      last_read_ = front->shown;
    }
    call();
  }

  // The state after `line` joins `room`, and whether the scanner could read it wrongly.
  bool WouldBeIndistinct(const ModelRoom& room, const Line& line) const {
    if (&room != watched_ || !last_read_) return false;
    std::vector<Line> after = room.shown;
    after.push_back(line);
    if (after.size() > kept_) after.erase(after.begin());
    return Indistinct(*last_read_, after);
  }

  // A tick of the scanner's timer, as the program runs it.
  void Poll() {
    scanner_.Read(0);
    scanner_.RaiseQueuedLines();
  }

  // Lets the scanner take an answered read, so that the next line joins up with it.
  void ReadFirst(ModelRoom& room) {
    const bool answering = room.answering;
    SetAnswering(room, true);
    Read([this] { scanner_.Read(0); });
    SetAnswering(room, answering);
  }

  // Adds a line to the room's transcript; false when it cannot be shown without being mistaken.
  bool Show(ModelRoom& room, Line line, bool typed) {
    if (WouldBeIndistinct(room, line)) ReadFirst(room);
    // A full room of this very line reads the same before and after it: another line is said.
    while (WouldBeIndistinct(room, line)) {
      if (typed) return false;
      line.text += "'";
    }
    if (typed) {
      windows_.ReleaseEchoes(room.windows, 1);
    } else {
      const std::size_t colon = line.text.find(":\t");
      windows_.Say(room.windows, line.text.substr(0, colon), line.text.substr(colon + 2));
    }
    room.shown.push_back(std::move(line));
    if (room.shown.size() > kept_) room.shown.erase(room.shown.begin());
    return true;
  }

  void Echo(ModelRoom& room) {
    const Line line = room.typed.front();
    room.typed.pop_front();
    if (!Show(room, line, true)) windows_.LoseEcho(room.windows);
  }

  void Lose(ModelRoom& room) {
    room.typed.pop_front();
    windows_.LoseEcho(room.windows);
  }

  // Types a line into the front room's input box, as napwell or as the owner at the keyboard.
  void Type(bool by_napwell) {
    ModelRoom* front = Front();
    const std::string text = by_napwell ? NapwellText() : Text();
    // napwell's read at its line takes the front room for the watched one, a room change first.
    std::optional<int> typed_in_watch;
    if (by_napwell) typed_in_watch = front == watched_ ? watch_ : watch_ + 1;
    if (front != nullptr && hold_echoes_)
      front->typed.push_back({serial_++, std::string(kOwner) + ":\t" + text, typed_in_watch});
    if (front != nullptr && !hold_echoes_) {
      // Shown at once: the model adds it as the fake client's Enter will.
      Line line{serial_++, std::string(kOwner) + ":\t" + text, typed_in_watch};
      if (WouldBeIndistinct(*front, line)) ReadFirst(*front);
      if (WouldBeIndistinct(*front, line)) return;
      front->shown.push_back(std::move(line));
      if (front->shown.size() > kept_) front->shown.erase(front->shown.begin());
    }
    if (by_napwell) {
      if (SendChatLine(tree_, text)) Read([&] { scanner_.NoteLineSaid(text, text, 0); });
    } else {
      tree_.SendSetText(front != nullptr ? front->windows.input_box : 0, text);
      tree_.SendMessageA(front != nullptr ? front->windows.input_box : 0, wm::kChar, 13, 0);
    }
  }

  void SetAnswering(ModelRoom& room, bool answering) {
    room.answering = answering;
    tree_.SetAnswering(room.windows.transcript, answering);
  }

  void ChangeRooms() {
    switch (input_.ConsumeIntegralInRange(0, 2)) {
      case 0:
        if (second_ == nullptr) second_ = OpenRoom();
        break;
      case 1:
        if (second_ != nullptr) {
          tree_.Remove(second_->windows.window);
          if (watched_ == second_) watched_ = nullptr;
          rooms_.erase(second_->windows.window);
          second_ = nullptr;
        }
        break;
      default:
        if (second_ != nullptr) {
          ModelRoom* back = Front() == first_ ? second_ : first_;
          tree_.BringToFront(back->windows.window);
        }
        break;
    }
  }

  void Step() {
    ModelRoom* front = Front();
    switch (input_.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1:
        if (front != nullptr) Show(*front, Others(), false);
        break;
      case 2:
        Type(true);
        break;
      case 3:
        Type(false);
        break;
      case 4:
        Read([this] { Poll(); });
        break;
      case 5:
        if (front != nullptr && !front->typed.empty()) Echo(*front);
        break;
      case 6:
        if (front != nullptr && !front->typed.empty()) Lose(*front);
        break;
      case 7:
        if (front != nullptr) SetAnswering(*front, !front->answering);
        break;
      case 8:
        ChangeRooms();
        break;
      default: {
        // Raw bytes as a transcript line: they must never crash the parser.
        const std::string raw = input_.ConsumeRandomLengthString(32);
        if (const auto line = ParseChatLine(raw)) Require(!line->speaker.empty());
        break;
      }
    }
  }

  void OnLine(const ScannedLine& line) {
    raised_.push_back((line.echo ? "echo " : "") + line.speaker + ":\t" + line.text);
    if (nesting_ < 3 && input_.ConsumeBool()) {
      ++nesting_;
      Step();
      --nesting_;
    }
  }

  // Few distinct texts, so that lines repeat word for word.
  std::string Text() {
    static const char* const kTexts[] = {"adv", "one", "two", "x", "a:\tb"};
    return kTexts[input_.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)];
  }
  // A text of napwell's own, which nobody else types.
  std::string NapwellText() {
    napwell_texts_.push_back("napwell " + std::to_string(serial_));
    return napwell_texts_.back();
  }
  // Another speaker's line; a member may repeat one of napwell's lines.
  Line Others() {
    static const char* const kSpeakers[] = {"buddy", "pal", kOwner};
    const std::size_t speaker = input_.ConsumeIntegralInRange<std::size_t>(0, 2);
    std::string text = Text();
    if (speaker != 2 && !napwell_texts_.empty() && input_.ConsumeBool()) {
      text =
          napwell_texts_[input_.ConsumeIntegralInRange<std::size_t>(0, napwell_texts_.size() - 1)];
    }
    return {serial_++, std::string(kSpeakers[speaker]) + ":\t" + text};
  }

  FuzzedDataProvider& input_;
  std::size_t kept_;
  bool hold_echoes_;
  FakeWindowTree tree_;
  FakeClientWindows windows_;
  std::map<WindowHandle, ModelRoom> rooms_;
  ModelRoom* first_ = nullptr;
  ModelRoom* second_ = nullptr;
  ScannerCore scanner_;
  ModelRoom* watched_ = nullptr;
  std::optional<std::vector<Line>> last_read_;
  std::vector<std::string> expected_;
  std::vector<std::string> raised_;
  std::vector<std::string> napwell_texts_;
  int serial_ = 0;
  int nesting_ = 0;
  // Counts the rooms watched in turn: a change of the watched room starts a new watch.
  int watch_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto kept = input.ConsumeIntegralInRange<std::size_t>(2, 8);
  const bool hold_echoes = input.ConsumeBool();
  Client(input, kept, hold_echoes).Run();
  return 0;
}
