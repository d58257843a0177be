/*
 * Turns recorded core events into short phrases and picks out the ones a test wants to compare.
 * Describe visits the variant, and overload resolution chooses the Text function for the event it
 * holds, so a new kind of event needs an overload here before the visit compiles. RoomEvents and
 * LinesSaid filter a recording into a new list and keep its order.
 */
#include "tests/unit/fakes/core_events.h"

namespace napwell::testing {
namespace {

std::string CounterName(IdleCounter counter) {
  switch (counter) {
    case IdleCounter::Minutes:
      return "minutes";
    case IdleCounter::Hours:
      return "hours";
    case IdleCounter::Days:
      return "days";
  }
  // Reached only by a value that matches none of the cases; its number is shown in place of a
  // name.
  return "counter " + std::to_string(static_cast<int>(counter));
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The quotes make an empty line and spaces at either end visible.
std::string Text(const Said& e) { return "said \"" + e.line + "\""; }
std::string Text(const Paused& e) { return "paused " + std::to_string(e.seconds) + " s"; }
std::string Text(const SignedOnNameRead&) { return "signed-on name read"; }
std::string Text(const AsciiSet& e) { return "ascii set to \"" + e.ascii + "\""; }
std::string Text(const CounterSet& e) {
  return CounterName(e.counter) + " set to \"" + e.text + "\"";
}
std::string Text(const MinuteTimerSet& e) { return "minute timer " + OnOff(e.on); }
std::string Text(const BoxesReadOnlySet& e) {
  return e.read_only ? "boxes read-only" : "boxes editable";
}
std::string Text(const BoxesTextColourSet& e) {
  return e.colour == BoxTextColour::Grey ? "boxes grey" : "boxes in button text";
}
std::string Text(const StartOverlayHidden&) { return "start overlay hidden"; }
std::string Text(const StopOverlayHidden&) { return "stop overlay hidden"; }
std::string Text(const MainWindowMinimized&) { return "main window minimized"; }
std::string Text(const LinkerShown&) { return "linker shown"; }
std::string Text(const LinkerHidden&) { return "linker hidden"; }
std::string Text(const LinkerBoxesCleared&) { return "linker boxes cleared"; }
std::string Text(const CommandsShown&) { return "commands window shown"; }
std::string Text(const InstantMessagesSwitched& e) {
  return "instant messages switched " + OnOff(e.on);
}
std::string Text(const ProgramEnd&) { return "program ended"; }

}  // namespace

std::string Describe(const CoreEvent& event) {
  return std::visit([](const auto& e) { return Text(e); }, event);
}

// Pauses stay in with the lines, so a comparison also covers where each pause falls between them.
CoreEvents RoomEvents(const CoreEvents& events) {
  CoreEvents room;
  for (const CoreEvent& event : events) {
    if (std::holds_alternative<Said>(event) || std::holds_alternative<Paused>(event)) {
      room.push_back(event);
    }
  }
  return room;
}

// Drops the pauses too and keeps the bare text; an empty line that was said stays in as an empty
// string.
std::vector<std::string> LinesSaid(const CoreEvents& events) {
  std::vector<std::string> lines;
  for (const CoreEvent& event : events) {
    if (const Said* said = std::get_if<Said>(&event)) lines.push_back(said->line);
  }
  return lines;
}

}  // namespace napwell::testing
