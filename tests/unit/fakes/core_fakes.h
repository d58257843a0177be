#pragma once
// Fakes of the core's ports: they keep the window's state in plain fields and record every line
// said, every pause and every call that acts on a window, the client or the program as one typed
// event list (core_events.h), so a test can read the exact order of the steps and run a handler
// inside a pause.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/announcements.h"
#include "core/idling.h"
#include "core/interpreter.h"
#include "core/ports.h"
#include "tests/unit/fakes/away_line_printer.h"
#include "tests/unit/fakes/core_events.h"

namespace napwell::testing {

class FakeChatRoom : public ChatRoom {
 public:
  void SendChatLine(const std::string& line) override { events.push_back(Said{line}); }
  // A pause runs the handlers queued for it, in order.
  void WaitSeconds(int seconds) override {
    events.push_back(Paused{seconds});
    if (inside_next_pause.empty()) return;
    auto handler = std::move(inside_next_pause.front());
    inside_next_pause.erase(inside_next_pause.begin());
    handler();
  }

  CoreEvents events;
  std::vector<std::function<void()>> inside_next_pause;
};

class FakeMainWindow : public MainWindow {
 public:
  // The boxes open green, which is neither of the two looks idling sets.
  enum class Look { Green, Grey, ButtonText };

  explicit FakeMainWindow(CoreEvents& log) : log_(log) {}

  std::string Ascii() const override { return ascii; }
  void SetAscii(const std::string& value) override {
    log_.push_back(AsciiSet{value});
    ascii = value;
  }
  std::string Handle() const override { return handle; }
  std::string Reason() const override { return reason; }
  std::string Counter(IdleCounter counter) const override { return counters.at(counter); }
  void SetCounter(IdleCounter counter, const std::string& text) override {
    log_.push_back(CounterSet{counter, text});
    counters[counter] = text;
  }
  void SetMinuteTimer(bool on) override {
    log_.push_back(MinuteTimerSet{on});
    timer_on = on;
  }
  void SetBoxesReadOnly(bool value) override {
    log_.push_back(BoxesReadOnlySet{value});
    read_only = value;
  }
  void SetBoxesTextColour(BoxTextColour colour) override {
    log_.push_back(BoxesTextColourSet{colour});
    box_look = colour == BoxTextColour::Grey ? Look::Grey : Look::ButtonText;
  }
  void HideStartOverlay() override {
    log_.push_back(StartOverlayHidden{});
    start_overlay_visible = false;
  }
  void HideStopOverlay() override {
    log_.push_back(StopOverlayHidden{});
    stop_overlay_visible = false;
  }
  void Minimize() override {
    log_.push_back(MainWindowMinimized{});
    ++minimized;
  }

  std::string ascii{kDefaultAscii};
  std::string handle = "sam";
  std::string reason = "lunch";
  std::map<IdleCounter, std::string> counters{
      {IdleCounter::Minutes, "0"}, {IdleCounter::Hours, "0"}, {IdleCounter::Days, "0"}};
  bool timer_on = false;
  bool read_only = false;
  Look box_look = Look::Green;
  bool start_overlay_visible = true;
  bool stop_overlay_visible = true;
  int minimized = 0;

 private:
  CoreEvents& log_;
};

class FakeLinker : public LinkerWindow {
 public:
  explicit FakeLinker(CoreEvents& log) : log_(log) {}
  void Show() override { log_.push_back(LinkerShown{}); }
  void Hide() override { log_.push_back(LinkerHidden{}); }
  void ClearBoxes() override { log_.push_back(LinkerBoxesCleared{}); }

 private:
  CoreEvents& log_;
};

class FakeCommands : public CommandsWindow {
 public:
  explicit FakeCommands(CoreEvents& log) : log_(log) {}
  void Show() override { log_.push_back(CommandsShown{}); }

 private:
  CoreEvents& log_;
};

class FakeClient : public ChatClient {
 public:
  explicit FakeClient(CoreEvents& log) : log_(log) {}
  std::string ReadSignedOnName() override {
    log_.push_back(SignedOnNameRead{});
    return signed_on;
  }
  void SetInstantMessagesOn() override { log_.push_back(InstantMessagesSwitched{true}); }
  void SetInstantMessagesOff() override { log_.push_back(InstantMessagesSwitched{false}); }

  std::string signed_on = "Sam";

 private:
  CoreEvents& log_;
};

class FakeLocalClock : public LocalClock {
 public:
  std::string TimeOfDay() override { return time; }

  std::string time = "09:30";
};

// Records what each ShowAwayLines showed, and whether it is shown now.
class FakeAwayWindow : public AwayWindow {
 public:
  struct Shown {
    std::vector<AwayLine> lines;
    std::size_t dropped = 0;
    bool operator==(const Shown&) const = default;
  };
  void ShowAwayLines(const std::vector<AwayLine>& lines, std::size_t dropped) override {
    shown.push_back({lines, dropped});
    visible = true;
  }
  void Hide() override { visible = false; }

  std::vector<Shown> shown;
  bool visible = false;
};

// Ending the program unwinds to the test as this exception.
struct ProgramEnded {};

class FakeProgram : public Program {
 public:
  explicit FakeProgram(CoreEvents& log) : log_(log) {}
  [[noreturn]] void End() override {
    log_.push_back(ProgramEnd{});
    throw ProgramEnded{};
  }

 private:
  CoreEvents& log_;
};

// The core wired to fakes as napwell wires it to its windows; every event lands in room.events.
struct FakeCore {
  FakeChatRoom room;
  FakeMainWindow window{room.events};
  FakeLinker linker{room.events};
  FakeCommands commands{room.events};
  FakeClient client{room.events};
  FakeProgram program{room.events};
  Announcer announcer{room, window};
  Idling idling{window, announcer};
  ChatCommandInterpreter interpreter{
      {window, linker, commands, client, program}, announcer, idling};
};

}  // namespace napwell::testing
