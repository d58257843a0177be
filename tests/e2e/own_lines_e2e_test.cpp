// napwell knows its own lines whatever the client does to them on display, and whoever repeats
// them: a line it typed is never run as a command, and the owner's command runs once. And it
// writes only into the instant-message window its own keyword opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::Event;
using e2e::kOwner;
using std::chrono::milliseconds;
using std::chrono::seconds;
namespace layout = e2e::layout;

class OwnLines : public e2e::NapwellInRoom {
 protected:
  explicit OwnLines(std::vector<std::string> room_options = {})
      : NapwellInRoom(e2e::kHarnessDpi, std::move(room_options)) {}

  // Nothing more is said for the time: a command napwell took from one of its own lines would
  // have been answered, its lines typed and echoed, by then.
  void ExpectNothingMoreSaid(milliseconds time) {
    const std::optional<Event> line = NextLine(time);
    EXPECT_FALSE(line) << "said after the answer: " << line->line;
  }

  std::vector<Event> EventsOfKind(const std::string& kind) const {
    std::vector<Event> found = room_->Events();
    std::erase_if(found, [&](const Event& event) { return event.kind != kind; });
    return found;
  }
};

// A client that renders each line as a person reads it and answers reads with that: "&nbsp;" as
// the no-break space, runs of spaces as one, each text cut after 50 characters; a character the
// code page lacks reaches napwell's ANSI read as "?".
class OwnLinesOnARenderingClient : public OwnLines {
 protected:
  OwnLinesOnARenderingClient() : OwnLines({"--reads-as", "rendered,nbsp,onespace,cut,50"}) {}
};

// The status line napwell says at the start shows as "startidle (u: ) (r: out<0xA0>to lunch ?
// back at thr": none of the line napwell typed is left as typed but its head word.
TEST_F(OwnLinesOnARenderingClient, AReasonTheClientShowsOtherwiseStartsIdlingOnce) {
  const std::string reason = "out&nbsp;to  lunch &#9829; back at three, maybe four";
  const std::optional<e2e::TopLevelWindow> main_window =
      ShownNapwellWindow(e2e::NapwellWindow::Main);
  ASSERT_TRUE(main_window);
  OwnerSays("setascii startidle");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "startidle")});

  ASSERT_TRUE(Click(*main_window, layout::kMainReasonBox));
  ASSERT_TRUE(e2e::TypeText(session_.display(), reason));
  ASSERT_TRUE(Click(*main_window, layout::kMainStart));
  ExpectNapwellSays({Announcement(" napwell by tarvish, started.", "startidle"),
                     Announcement(" (u: ) (r: " + reason + ")", "startidle")});
  ExpectNothingMoreSaid(seconds(4));
}

// A rendering client whose host echoes what the signed-on user types 1.5 s late.
class OwnLinesWithASlowEcho : public OwnLines {
 protected:
  OwnLinesWithASlowEcho() : OwnLines({"--echo", "1500", "--reads-as", "rendered"}) {}
};

// With the ascii "adv" each of napwell's lines starts with a command word. A member says
// napwell's line while its echo is on the way: neither copy runs, and the owner's "adv" runs once.
TEST_F(OwnLinesWithASlowEcho, AMembersCopyOfAPendingLineNeitherRunsNorTakesItsEcho) {
  const std::string ascii_set = Announcement(" napwell by tarvish, ascii set.", "adv");
  OwnerSays("setascii adv");
  ASSERT_TRUE(room_->WaitFor("typed", {"Lobby", kOwner, ascii_set}));
  Say("Bob", ascii_set);
  ExpectNapwellSays({ascii_set});
  ExpectNothingMoreSaid(seconds(5));

  OwnerSays("adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish.", "adv"),
                     Announcement(" a team kelvor production.", "adv")});
  ExpectNothingMoreSaid(seconds(5));
}

// A rendering client that handles each Enter in the chat input box 2.5 s late: napwell's wait for
// the Enter (2 s) gives up, and the line is typed all the same.
class OwnLinesWithALateEnter : public OwnLines {
 protected:
  OwnLinesWithALateEnter() : OwnLines({"--reads-as", "rendered", "--fault", "enter-late,2500"}) {}
};

TEST_F(OwnLinesWithALateEnter, LinesTypedAfterTheWaitForTheirEnterAreNotRunAsCommands) {
  OwnerSays("setascii adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "adv")});
  ExpectNothingMoreSaid(seconds(7));

  OwnerSays("adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish.", "adv"),
                     Announcement(" a team kelvor production.", "adv")});
  ExpectNothingMoreSaid(seconds(7));
  EXPECT_EQ(EventsOfKind("late").size(), EventsOfKind("typed").size())
      << "every Enter was handled late";
}

bool OpensAnInstantMessageWindow(const Event& event) {
  return event.kind == "opened" && event.ClassName() == "AOL Child" &&
         event.Caption() == "Send Instant Message";
}

// The client builds napwell's instant-message window slowly; 0.2 s into napwell's wait for it the
// person opens a message to a friend, which comes first among the windows.
TEST_F(OwnLines, AnInstantMessageWindowThePersonOpensDuringTheWaitIsLeftAlone) {
  ASSERT_TRUE(room_->Command("fault im-window slow 150"));
  OwnerSays("imsoff");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ims off."), Announcement(" (u: )")});
  ASSERT_TRUE(room_->WaitFor("keyword", {"aol://9293:$IM_OFF "}));
  const std::optional<Event> napwells = room_->WaitFor(OpensAnInstantMessageWindow);
  ASSERT_TRUE(napwells);
  std::this_thread::sleep_for(milliseconds(200));
  ASSERT_TRUE(room_->Command("imdraft Friend hello"));
  const std::optional<Event> friends = room_->WaitFor(OpensAnInstantMessageWindow);
  ASSERT_TRUE(friends);

  const std::optional<Event> sent =
      room_->WaitFor([](const Event& event) { return event.kind == "im"; }, seconds(20));
  ASSERT_TRUE(sent) << "no instant message was sent";
  EXPECT_EQ(sent->Field("to"), "$IM_OFF") << sent->line;
  EXPECT_EQ(sent->Text(), "=)") << sent->line;
  EXPECT_TRUE(room_->WaitFor("closed", {napwells->Handle()}, seconds(20)))
      << "napwell's own window was left open";

  const std::size_t before = room_->Events().size();
  ASSERT_TRUE(room_->Command("imdrafts"));
  const std::vector<Event> all = room_->Events();
  std::vector<std::string> drafts;
  for (std::size_t n = before; n < all.size(); ++n) {
    if (all[n].kind == "draft") drafts.push_back(all[n].Field("to") + " " + all[n].Text());
  }
  EXPECT_EQ(drafts, std::vector<std::string>{"Friend hello"}) << "the friend's window and draft";
  for (const Event& closed : EventsOfKind("closed")) {
    EXPECT_NE(closed.Handle(), friends->Handle()) << "the friend's window closed";
  }
  EXPECT_EQ(EventsOfKind("im").size(), 1u);
}

}  // namespace
