/*
 * Runs the start, stop and minute tick of Idling against a fake room and a fake main window, then
 * checks the window's state, the counters and the events. Room and window write to one event list,
 * which gives the order of effects across both. An announcement here is a line, a pause and a
 * second line; tests queue a call in inside_next_pause to have it happen between the two.
 * RoomEvents narrows the list to lines and pauses where changes to the window do not matter.
 */
#include "core/idling.h"

#include <gtest/gtest.h>

#include "tests/unit/fakes/announcement_start.h"
#include "tests/unit/fakes/core_fakes.h"

namespace napwell {
namespace {

using testing::CoreEvent;
using testing::CoreEvents;
using testing::CounterSet;
using testing::FakeChatRoom;
using testing::FakeMainWindow;
using testing::kAnnouncementStart;
using testing::LinesSaid;
using testing::Paused;
using testing::RoomEvents;
using testing::Said;
using Look = FakeMainWindow::Look;

class IdlingTest : public ::testing::Test {
 protected:
  // Writes the counters straight into the fake, so preparing a case does not go through the code
  // under test.
  void SetCounters(const std::string& minutes, const std::string& hours, const std::string& days) {
    window.counters = {
        {IdleCounter::Minutes, minutes}, {IdleCounter::Hours, hours}, {IdleCounter::Days, days}};
  }
  std::vector<std::string> Counters() {
    return {window.counters[IdleCounter::Minutes], window.counters[IdleCounter::Hours],
            window.counters[IdleCounter::Days]};
  }

  FakeChatRoom room;
  // The declaration order matters: the window is built on the room's event list, and the announcer
  // and idling on the objects above them.
  FakeMainWindow window{room.events};
  Announcer announcer{room, window};
  Idling idling{window, announcer};
};

TEST(AddOne, CountsInPlainDecimalText) {
  EXPECT_EQ(AddOne("0"), "1");
  EXPECT_EQ(AddOne("59"), "60");
  EXPECT_EQ(AddOne("999"), "1000");
  // An empty box counts as zero.
  EXPECT_EQ(AddOne(""), "1");
}

// The counters run minutes, hours, days, but the status shows hours before minutes and leaves days
// out: {"12", "5", "9"} becomes {"13", "5", "9"} and reads "(t: 5/h:13/m)".
struct TickCase {
  std::vector<std::string> before;  // minutes, hours, days
  std::vector<std::string> after;
  std::string status_end;
};

TEST_F(IdlingTest, MinuteTickCountsAndCarries) {
  const TickCase cases[] = {
      {{"0", "0", "0"}, {"1", "0", "0"}, "(t: 0/h:1/m)"},
      {{"58", "0", "0"}, {"59", "0", "0"}, "(t: 0/h:59/m)"},
      {{"59", "0", "0"}, {"0", "1", "0"}, "(t: 1/h:0/m)"},
      {{"59", "22", "3"}, {"0", "23", "3"}, "(t: 23/h:0/m)"},
      {{"59", "23", "3"}, {"0", "0", "4"}, "(t: 0/h:0/m)"},
      {{"12", "5", "9"}, {"13", "5", "9"}, "(t: 5/h:13/m)"},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the lines of the previous case have to go before this one is
    // compared.
    room.events.clear();
    SetCounters(c.before[0], c.before[1], c.before[2]);
    // With 59, 23 and 3, the minute rolls over to 0, the hour it carries makes 24 and rolls over
    // too, and the days become 4.
    idling.CountIdleMinute();
    EXPECT_EQ(Counters(), c.after);
    EXPECT_EQ(RoomEvents(room.events),
              (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish, idling."}, Paused{1},
                          Said{kAnnouncementStart + " (u: sam) (r: lunch) " + c.status_end}}));
  }
}

TEST_F(IdlingTest, AFullDayOfTicksNeverShowsSixtyMinutesAndCarriesIntoDays) {
  for (int tick = 1; tick <= 24 * 60; ++tick) {
    idling.CountIdleMinute();
    // The events are not cleared in this loop, so the last line said is the second line of the
    // tick just made.
    EXPECT_EQ(LinesSaid(room.events).back().find("/h:60/m)"), std::string::npos) << tick;
    if (tick == 60) {
      EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "1", "0"}));
    }
  }
  // 1440 ticks make 24 full hours, which leave minutes and hours at 0 and one day.
  EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "0", "1"}));
}

TEST_F(IdlingTest, ButtonStartLocksTheBoxesAndAnnouncesTheLongStatus) {
  idling.StartIdling(Trigger::MainWindowButton);
  EXPECT_TRUE(window.timer_on);
  EXPECT_TRUE(window.read_only);
  EXPECT_EQ(window.box_look, Look::Grey);
  EXPECT_FALSE(window.start_overlay_visible);
  EXPECT_TRUE(window.stop_overlay_visible);
  EXPECT_EQ(RoomEvents(room.events),
            (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish, started."}, Paused{1},
                        Said{kAnnouncementStart + " (u: sam) (r: lunch)"}}));
}

TEST_F(IdlingTest, CommandStartLeavesBoxesAndCountersAlone) {
  SetCounters("7", "2", "1");
  idling.StartIdling(Trigger::ChatCommand);
  EXPECT_TRUE(window.timer_on);
  EXPECT_FALSE(window.read_only);
  EXPECT_EQ(window.box_look, Look::Green);
  EXPECT_TRUE(window.start_overlay_visible);
  EXPECT_EQ(Counters(), (std::vector<std::string>{"7", "2", "1"}));
  // The two lines and the pause between them.
  EXPECT_EQ(RoomEvents(room.events).size(), 3u);
}

TEST_F(IdlingTest, ButtonStopUnlocksTheBoxesInButtonTextAndResetsTheCounters) {
  idling.StartIdling(Trigger::MainWindowButton);
  // Counters other than zero, so that the reset checked below has something to change.
  SetCounters("5", "3", "2");
  room.events.clear();
  idling.StopIdling(Trigger::MainWindowButton);
  EXPECT_FALSE(window.timer_on);
  EXPECT_FALSE(window.read_only);
  // The boxes do not go back to the green that a start from chat leaves in place; a stop by button
  // gives them a look of its own.
  EXPECT_EQ(window.box_look, Look::ButtonText);
  EXPECT_FALSE(window.stop_overlay_visible);
  EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(RoomEvents(room.events),
            (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish, stopped."}, Paused{1},
                        Said{kAnnouncementStart + " (u: sam)"}}));
}

TEST_F(IdlingTest, StartsAndStopsFromTheButtonsAndTheRoomMixAsEachLeavesThem) {
  idling.StartIdling(Trigger::MainWindowButton);
  // A stop from chat turns the timer off but does not touch the boxes, so the lock and the grey
  // set by the button remain.
  idling.StopIdling(Trigger::ChatCommand);
  EXPECT_FALSE(window.timer_on);
  EXPECT_TRUE(window.read_only);
  EXPECT_EQ(window.box_look, Look::Grey);

  // A second window with untouched boxes: the start from chat leaves them so, and the stop by
  // button still sets its own look.
  FakeMainWindow fresh{room.events};
  Announcer fresh_announcer{room, fresh};
  Idling fresh_idling{fresh, fresh_announcer};
  fresh_idling.StartIdling(Trigger::ChatCommand);
  fresh_idling.StopIdling(Trigger::MainWindowButton);
  EXPECT_EQ(fresh.box_look, Look::ButtonText);
}

TEST_F(IdlingTest, StopIdleInsideATicksPauseShowsInTheTicksSecondLine) {
  SetCounters("4", "2", "0");
  // Set by hand rather than by a start, which would add its own lines and use up a pause.
  window.timer_on = true;
  // The tick has counted 4 to 5 by the time it pauses, and the stop then resets the counters. The
  // second line shows 0 and 0, so it is put together after the pause; had the tick counted after
  // the pause, it would show one minute.
  room.inside_next_pause.push_back([&] { idling.StopIdling(Trigger::ChatCommand); });
  idling.CountIdleMinute();
  EXPECT_FALSE(window.timer_on);
  EXPECT_EQ(RoomEvents(room.events),
            (CoreEvents{Said{kAnnouncementStart + " napwell by tarvish, idling."}, Paused{1},
                        Said{kAnnouncementStart + " napwell by tarvish, stopped."}, Paused{1},
                        Said{kAnnouncementStart + " (u: sam)"},
                        Said{kAnnouncementStart + " (u: sam) (r: lunch) (t: 0/h:0/m)"}}));
}

TEST_F(IdlingTest, StopButtonInsideAStartsPauseLeavesTheStartsLineLast) {
  // The whole stop, with its own two lines, fits between the two lines of the start. The timer
  // stays off and the boxes unlocked afterwards, so the start changes neither once its pause is
  // over.
  room.inside_next_pause.push_back([&] { idling.StopIdling(Trigger::MainWindowButton); });
  idling.StartIdling(Trigger::MainWindowButton);
  EXPECT_FALSE(window.timer_on);
  EXPECT_FALSE(window.read_only);
  EXPECT_EQ(LinesSaid(room.events),
            (std::vector<std::string>{kAnnouncementStart + " napwell by tarvish, started.",
                                      kAnnouncementStart + " napwell by tarvish, stopped.",
                                      kAnnouncementStart + " (u: sam)",
                                      kAnnouncementStart + " (u: sam) (r: lunch)"}));
}

// Notes how many events had happened at each call.
class EventCountingListener : public IdlingListener {
 public:
  // Keeps a reference to the live list, so each call notes the size at that moment. The list must
  // outlive the listener.
  explicit EventCountingListener(const CoreEvents& events) : events_(events) {}
  void IdlingStarted() override { started_at.push_back(events_.size()); }
  void IdlingStopped() override { stopped_at.push_back(events_.size()); }

  std::vector<std::size_t> started_at;
  std::vector<std::size_t> stopped_at;

 private:
  const CoreEvents& events_;
};

TEST_F(IdlingTest, TellsItsListenerBeforeAnythingOnStartAndAfterEverythingOnStop) {
  EventCountingListener listener(room.events);
  idling.SetListener(&listener);
  idling.StartIdling(Trigger::MainWindowButton);
  idling.CountIdleMinute();
  // One call, made when no event had happened yet; the tick in between did not tell the listener
  // of another start.
  EXPECT_EQ(listener.started_at, std::vector<std::size_t>{0});
  EXPECT_TRUE(listener.stopped_at.empty());

  idling.StopIdling(Trigger::MainWindowButton);
  // The count noted at the call equals the final count, so nothing followed it, not even the reset
  // of the days counter, which is the last event.
  EXPECT_EQ(listener.stopped_at, std::vector<std::size_t>{room.events.size()});
  EXPECT_EQ(room.events.back(), (CoreEvent{CounterSet{IdleCounter::Days, "0"}}));
  EXPECT_EQ(listener.started_at.size(), 1u);
}

}  // namespace
}  // namespace napwell
