#pragma once
// Fakes of the core's ports: they keep the window's state in plain fields and record what reaches
// the room, so a test can read the exact lines and run a handler inside a pause.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/announcements.h"
#include "core/idling.h"
#include "core/interpreter.h"
#include "core/ports.h"

namespace napwell::testing {

class FakeChatRoom : public ChatRoom {
 public:
  void SendChatLine(const std::string& line) override { events.push_back(line); }
  // A pause shows in the record as "<wait N>" and runs the handlers queued for it, in order.
  void WaitSeconds(int seconds) override {
    events.push_back("<wait " + std::to_string(seconds) + ">");
    if (inside_next_pause.empty()) return;
    auto handler = std::move(inside_next_pause.front());
    inside_next_pause.erase(inside_next_pause.begin());
    handler();
  }

  std::vector<std::string> events;
  std::vector<std::function<void()>> inside_next_pause;
};

class FakeMainWindow : public MainWindow {
 public:
  // The boxes open green, which is neither of the two looks idling sets.
  enum class Look { Green, Grey, ButtonText };

  std::string Ascii() const override { return ascii; }
  void SetAscii(const std::string& value) override { ascii = value; }
  std::string Handle() const override { return handle; }
  std::string Reason() const override { return reason; }
  std::string Counter(IdleCounter counter) const override { return counters.at(counter); }
  void SetCounter(IdleCounter counter, const std::string& text) override { counters[counter] = text; }
  void SetMinuteTimer(bool on) override { timer_on = on; }
  void SetBoxesReadOnly(bool value) override { read_only = value; }
  void SetBoxesTextColour(BoxTextColour colour) override {
    box_look = colour == BoxTextColour::Grey ? Look::Grey : Look::ButtonText;
  }
  void HideStartOverlay() override { start_overlay_visible = false; }
  void HideStopOverlay() override { stop_overlay_visible = false; }
  void Minimize() override { ++minimized; }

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
};

class FakeLinker : public LinkerWindow {
 public:
  explicit FakeLinker(std::vector<std::string>& log) : log_(log) {}
  void Show() override { log_.push_back("linker shown"); }
  void Hide() override { log_.push_back("linker hidden"); }
  void ClearBoxes() override { log_.push_back("linker boxes cleared"); }

 private:
  std::vector<std::string>& log_;
};

class FakeCommands : public CommandsWindow {
 public:
  explicit FakeCommands(std::vector<std::string>& log) : log_(log) {}
  void Show() override { log_.push_back("commands shown"); }

 private:
  std::vector<std::string>& log_;
};

class FakeClient : public ChatClient {
 public:
  explicit FakeClient(std::vector<std::string>& log) : log_(log) {}
  std::string ReadSignedOnName() override {
    ++name_reads;
    return signed_on;
  }
  void SetInstantMessagesOn() override { log_.push_back("ims on sent"); }
  void SetInstantMessagesOff() override { log_.push_back("ims off sent"); }

  std::string signed_on = "Sam";
  int name_reads = 0;

 private:
  std::vector<std::string>& log_;
};

// Ending the program unwinds to the test as this exception.
struct ProgramEnded {};

class FakeProgram : public Program {
 public:
  explicit FakeProgram(std::vector<std::string>& log) : log_(log) {}
  [[noreturn]] void End() override {
    log_.push_back("program ended");
    throw ProgramEnded{};
  }

 private:
  std::vector<std::string>& log_;
};

// The core wired to fakes as napwell wires it to its windows; every line said and every window
// action lands in room.events, in order.
struct FakeCore {
  FakeChatRoom room;
  FakeMainWindow window;
  FakeLinker linker{room.events};
  FakeCommands commands{room.events};
  FakeClient client{room.events};
  FakeProgram program{room.events};
  Announcer announcer{room, window};
  Idling idling{window, announcer};
  ChatCommandInterpreter interpreter{{window, linker, commands, client, program}, announcer, idling};
};

}  // namespace napwell::testing
