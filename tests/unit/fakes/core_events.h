#pragma once
// What the core's fakes record, one typed event per call and in the order of the calls: the lines
// said and the pauses taken in the room, and every call that acts on the main window, the linker,
// the commands window, the chat client and the program. Reads of the window's state (the ascii,
// the handle, the reason, the counters) are not events.
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/ports.h"

namespace napwell::testing {

struct Said {
  std::string line;
  bool operator==(const Said&) const = default;
};
struct Paused {
  int seconds = 0;
  bool operator==(const Paused&) const = default;
};
struct SignedOnNameRead {
  bool operator==(const SignedOnNameRead&) const = default;
};
struct AsciiSet {
  std::string ascii;
  bool operator==(const AsciiSet&) const = default;
};
struct CounterSet {
  IdleCounter counter = IdleCounter::Minutes;
  std::string text;
  bool operator==(const CounterSet&) const = default;
};
struct MinuteTimerSet {
  bool on = false;
  bool operator==(const MinuteTimerSet&) const = default;
};
struct BoxesReadOnlySet {
  bool read_only = false;
  bool operator==(const BoxesReadOnlySet&) const = default;
};
struct BoxesTextColourSet {
  BoxTextColour colour = BoxTextColour::Grey;
  bool operator==(const BoxesTextColourSet&) const = default;
};
struct StartOverlayHidden {
  bool operator==(const StartOverlayHidden&) const = default;
};
struct StopOverlayHidden {
  bool operator==(const StopOverlayHidden&) const = default;
};
struct MainWindowMinimized {
  bool operator==(const MainWindowMinimized&) const = default;
};
struct LinkerShown {
  bool operator==(const LinkerShown&) const = default;
};
struct LinkerHidden {
  bool operator==(const LinkerHidden&) const = default;
};
struct LinkerBoxesCleared {
  bool operator==(const LinkerBoxesCleared&) const = default;
};
struct CommandsShown {
  bool operator==(const CommandsShown&) const = default;
};
struct InstantMessagesSwitched {
  bool on = false;
  bool operator==(const InstantMessagesSwitched&) const = default;
};
struct ProgramEnd {
  bool operator==(const ProgramEnd&) const = default;
};

using CoreEvent =
    std::variant<Said, Paused, SignedOnNameRead, AsciiSet, CounterSet, MinuteTimerSet,
                 BoxesReadOnlySet, BoxesTextColourSet, StartOverlayHidden, StopOverlayHidden,
                 MainWindowMinimized, LinkerShown, LinkerHidden, LinkerBoxesCleared, CommandsShown,
                 InstantMessagesSwitched, ProgramEnd>;
using CoreEvents = std::vector<CoreEvent>;

std::string Describe(const CoreEvent& event);

template <typename Event, typename Variant>
inline constexpr bool kIsAlternativeOf = false;
template <typename Event, typename... Alternatives>
inline constexpr bool kIsAlternativeOf<Event, std::variant<Alternatives...>> =
    (std::is_same_v<Event, Alternatives> || ...);

// How GoogleTest shows an event in a failure message (it prints a variant by its alternative).
template <typename Event>
requires kIsAlternativeOf<Event, CoreEvent>
void PrintTo(const Event& event, std::ostream* out) { *out << Describe(event); }

// What reaches the room: the lines said and the pauses, in order.
CoreEvents RoomEvents(const CoreEvents& events);
// The lines said, in order.
std::vector<std::string> LinesSaid(const CoreEvents& events);

}  // namespace napwell::testing
