// The exact order of the steps of every operation of the core, one row per operation: the lines
// said, the pauses, and every call on the main window, the linker, the commands window, the client
// and the program. Each row also proves that it pins every order: swapping any two neighbouring
// steps of the row gives a sequence that differs from what happened.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/linker.h"
#include "tests/unit/fakes/announcement_start.h"
#include "tests/unit/fakes/core_fakes.h"

namespace napwell {
namespace {

using namespace napwell::testing;

// An announcement with the default ascii.
Said Line(const std::string& text) { return Said{kAnnouncementHeader + kAnnouncementAscii + text}; }

// These three shorten the rows below; each stands for one write of a counter in the window.
CounterSet Minutes(const std::string& text) { return {IdleCounter::Minutes, text}; }
CounterSet Hours(const std::string& text) { return {IdleCounter::Hours, text}; }
CounterSet Days(const std::string& text) { return {IdleCounter::Days, text}; }

// One row of the table: the operation is run on a new FakeCore, and its whole event log must then
// equal steps.
struct Operation {
  std::string name;
  std::function<void(FakeCore&)> run;
  CoreEvents steps;
  // Rows that leave this out start from zero. The ticks need it to reach a carry, such as 59
  // minutes and 23 hours.
  std::array<std::string, 3> counters_before{"0", "0", "0"};  // minutes, hours, days
};

// Speaks as "Sam", the fake client's signed-on name, so the line passes the owner check. That
// check logs SignedOnNameRead, the first step of each row built with this.
std::function<void(FakeCore&)> OwnerSays(const std::string& text) {
  // The text is captured by value because the function runs long after the caller's temporary
  // string is gone.
  return [text](FakeCore& core) { core.interpreter.HandleChatLine("Sam", text, SaidBy::Person); };
}

// When the row matches the log, a swap can go unnoticed only if two neighbouring steps are equal.
// This check fails for such a row, since its order would not be fully pinned.
void ExpectEverySwapOfNeighboursDiffers(const Operation& operation, const CoreEvents& happened) {
  // Written as step + 1 < size so that an empty row gives no rounds; size() - 1 would wrap around
  // to a huge number.
  for (std::size_t step = 0; step + 1 < operation.steps.size(); ++step) {
    CoreEvents swapped = operation.steps;
    std::swap(swapped[step], swapped[step + 1]);
    EXPECT_NE(swapped, happened) << operation.name << ": steps " << step + 1 << " ("
                                 << Describe(operation.steps[step]) << ") and " << step + 2
                                 << " could change places unseen";
  }
}

// In a tick the larger unit is written before the smaller one returns to zero. From 59 minutes, 23
// hours and 2 days the writes are minutes 60, hours 24, minutes 0, days 3, hours 0. The window is
// thus briefly given 60 and 24, but the lines come after the carries and never say them. The
// linker's x takes the same steps as exitlinker, without the name read that comes with a chat
// line.
TEST(OperationSteps, EachOperationTakesItsStepsInExactlyThisOrder) {
  const Operation operations[] = {
      {"start button",
       [](FakeCore& core) { core.idling.StartIdling(Trigger::MainWindowButton); },
       {BoxesReadOnlySet{true}, BoxesTextColourSet{BoxTextColour::Grey}, StartOverlayHidden{},
        MinuteTimerSet{true}, Line(" napwell by tarvish, started."), Paused{1},
        Line(" (u: sam) (r: lunch)")}},
      {"stop button",
       [](FakeCore& core) { core.idling.StopIdling(Trigger::MainWindowButton); },
       {StopOverlayHidden{}, BoxesReadOnlySet{false}, BoxesTextColourSet{BoxTextColour::ButtonText},
        MinuteTimerSet{false}, Line(" napwell by tarvish, stopped."), Paused{1}, Line(" (u: sam)"),
        Minutes("0"), Hours("0"), Days("0")},
       {"5", "3", "2"}},
      {"startidle",
       OwnerSays("startidle"),
       {SignedOnNameRead{}, MinuteTimerSet{true}, Line(" napwell by tarvish, started."), Paused{1},
        Line(" (u: sam) (r: lunch)")}},
      {"stopidle",
       OwnerSays("stopidle"),
       {SignedOnNameRead{}, MinuteTimerSet{false}, Line(" napwell by tarvish, stopped."), Paused{1},
        Line(" (u: sam)"), Minutes("0"), Hours("0"), Days("0")},
       {"5", "3", "2"}},
      {"minute tick",
       [](FakeCore& core) { core.idling.CountIdleMinute(); },
       {Minutes("13"), Line(" napwell by tarvish, idling."), Paused{1},
        Line(" (u: sam) (r: lunch) (t: 5/h:13/m)")},
       {"12", "5", "9"}},
      {"minute tick carrying into the hours",
       [](FakeCore& core) { core.idling.CountIdleMinute(); },
       {Minutes("60"), Hours("1"), Minutes("0"), Line(" napwell by tarvish, idling."), Paused{1},
        Line(" (u: sam) (r: lunch) (t: 1/h:0/m)")},
       {"59", "0", "0"}},
      {"minute tick carrying into the days",
       [](FakeCore& core) { core.idling.CountIdleMinute(); },
       {Minutes("60"), Hours("24"), Minutes("0"), Days("3"), Hours("0"),
        Line(" napwell by tarvish, idling."), Paused{1}, Line(" (u: sam) (r: lunch) (t: 0/h:0/m)")},
       {"59", "23", "2"}},
      {"minimize",
       OwnerSays("minimize"),
       {SignedOnNameRead{}, MainWindowMinimized{}, Line(" napwell by tarvish, minimized.")}},
      {"commands",
       OwnerSays("commands"),
       {SignedOnNameRead{}, CommandsShown{}, Line(" napwell by tarvish, viewing commands.")}},
      {"setascii",
       OwnerSays("setascii x"),
       {SignedOnNameRead{}, AsciiSet{"x"},
        Said{kAnnouncementHeader + "x napwell by tarvish, ascii set."}}},
      {"resetascii",
       OwnerSays("resetascii"),
       {SignedOnNameRead{}, AsciiSet{kAnnouncementAscii},
        Line(" napwell by tarvish, reset ascii.")}},
      {"adv",
       OwnerSays("adv"),
       {SignedOnNameRead{}, Line(" napwell by tarvish."), Line(" a team kelvor production.")}},
      {"linker",
       OwnerSays("linker"),
       {SignedOnNameRead{}, LinkerShown{}, Line(" napwell by tarvish, linker loaded.")}},
      {"exitlinker",
       OwnerSays("exitlinker"),
       {SignedOnNameRead{}, LinkerBoxesCleared{}, Line(" napwell by tarvish, linker unloaded."),
        LinkerHidden{}}},
      {"the linker's x",
       [](FakeCore& core) { UnloadLinker(core.linker, core.announcer); },
       {LinkerBoxesCleared{}, Line(" napwell by tarvish, linker unloaded."), LinkerHidden{}}},
      {"imsoff",
       OwnerSays("imsoff"),
       {SignedOnNameRead{}, Line(" napwell by tarvish, ims off."), Paused{1}, Line(" (u: sam)"),
        InstantMessagesSwitched{false}}},
      {"imson",
       OwnerSays("imson"),
       {SignedOnNameRead{}, Line(" napwell by tarvish, ims on."), Paused{1}, Line(" (u: sam)"),
        InstantMessagesSwitched{true}}},
      {"exit",
       OwnerSays("exit"),
       {SignedOnNameRead{}, Line(" napwell by tarvish, unloaded."), ProgramEnd{}}},
  };
  for (const Operation& operation : operations) {
    // A new core for each row gives an empty log and the default ascii; otherwise the "x" of the
    // setascii row would show up in the lines of later rows.
    FakeCore core;
    // Sets the map itself, which logs nothing, so the log still begins with the operation's first
    // step.
    core.window.counters = {{IdleCounter::Minutes, operation.counters_before[0]},
                            {IdleCounter::Hours, operation.counters_before[1]},
                            {IdleCounter::Days, operation.counters_before[2]}};
    // The exit row ends by throwing. Swallowing that here hides nothing, because a missing end
    // would leave ProgramEnd out of the log and fail the comparison below. Other exceptions still
    // fail the test.
    try {
      operation.run(core);
    } catch (const ProgramEnded&) {
    }
    EXPECT_EQ(core.room.events, operation.steps) << operation.name;
    // Uses EXPECT checks like the line above, so one failing row does not keep the later rows from
    // running.
    ExpectEverySwapOfNeighboursDiffers(operation, core.room.events);
  }
}

}  // namespace
}  // namespace napwell
