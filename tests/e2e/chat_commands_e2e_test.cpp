// The twelve chat commands as the owner types them in the room: the exact lines napwell says for
// each, and what each does to napwell's windows, the client's instant messages and napwell itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"

namespace {

using e2e::Announcement;
using e2e::Event;
using e2e::NapwellWindow;
using e2e::TopLevelWindow;
namespace layout = e2e::layout;

constexpr char kAdvFirst[] = " napwell by tarvish.";
constexpr char kAdvSecond[] = " a team kelvor production.";
// What the linker sends when both its boxes are empty: a link with neither an address nor a text.
constexpr char kEmptyLink[] = "< a href=></a>";

class ChatCommands : public e2e::NapwellInRoom {
 protected:
  // Clicks into the box and types the text there.
  void TypeInto(const TopLevelWindow& window, e2e::TwipPoint box, const std::string& text) {
    // The typing below goes to the display, not to a window, so this click has to give the box the
    // focus first. A failed assertion returns only from this helper: nothing is typed, but the
    // calling test runs on.
    ASSERT_TRUE(Click(window, box));
    ASSERT_TRUE(e2e::TypeText(session_.display(), text));
  }

  // Uses adv as a probe for the ascii setting: both its lines carry the ascii in force, so a match
  // shows what an earlier setascii or resetascii left behind.
  void ExpectAdvWith(const std::string& ascii) {
    OwnerSays("adv");
    ExpectNapwellSays({Announcement(kAdvFirst, ascii), Announcement(kAdvSecond, ascii)});
  }
};

// Byte for byte as typed, markup and all, on a client whose reads return the lines as said.
TEST_F(ChatCommands, SetasciiTakesEverythingBehindItsSpaceAndResetasciiBringsTheDefaultBack) {
  ASSERT_TRUE(room_->SetReadsAs("markup"));
  // napwell first reads the room shown again as said: a read in which every line changed at once
  // and a new one came has no line to join the last read at, and raises none.
  const std::optional<e2e::TranscriptReads> before = room_->ReadsAnswered();
  ASSERT_TRUE(before);
  ASSERT_TRUE(room_->WaitForReadsAnswered(
      [&](const e2e::TranscriptReads& reads) { return reads.texts > before->texts; }));
  struct Case {
    const char* typed;
    std::string ascii;
  };
  const Case cases[] = {
      {"setascii <b>x</b> ~", "<b>x</b> ~"},
      {"setascii", ""},
      {"setascii ", ""},
      {"setascii  ", " "},
      {"setascii  two words ", " two words "},
      {"setascii \x9B\xE9", "\x9B\xE9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OwnerSays(c.typed);
    ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", c.ascii)});
    ExpectAdvWith(c.ascii);
  }
  OwnerSays("resetascii and the rest");
  ExpectNapwellSays({Announcement(" napwell by tarvish, reset ascii.")});
  ExpectAdvWith(std::string(e2e::kDefaultAscii));
}

// On a client that shows lines rendered, the ascii is what the owner's line shows.
TEST_F(ChatCommands, SetasciiOnARenderingClientTakesTheLineAsItShows) {
  OwnerSays("setascii <b>x</b> &amp; ~");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "x & ~")});
  ExpectAdvWith("x & ~");
}

TEST_F(ChatCommands, MinimizeMinimizesTheMainWindowAndLeavesTheCommandsWindowAlone) {
  const auto main_window = ShownNapwellWindow(NapwellWindow::Main);
  const auto commands_window = NapwellWindowNow(NapwellWindow::Commands);
  ASSERT_TRUE(main_window && commands_window);
  ASSERT_FALSE(main_window->minimized);

  OwnerSays("minimize");
  ExpectNapwellSays({Announcement(" napwell by tarvish, minimized.")});
  // One list, taken after the reply, serves the checks of both windows. There is no wait here: the
  // main window must already be minimized once the reply has been said.
  const std::vector<TopLevelWindow> windows = room_->Windows();
  const auto minimized = e2e::FindWindowByHandle(windows, main_window->handle);
  ASSERT_TRUE(minimized);
  EXPECT_TRUE(minimized->minimized);
  const auto commands_after = e2e::FindWindowByHandle(windows, commands_window->handle);
  ASSERT_TRUE(commands_after);
  EXPECT_TRUE(commands_after->visible);
  EXPECT_FALSE(commands_after->minimized);
  session_.Screenshot("main-window-minimized");

  // A second minimize, with the main window already minimized, is answered in the same way.
  OwnerSays("minimize");
  ExpectNapwellSays({Announcement(" napwell by tarvish, minimized.")});
}

TEST_F(ChatCommands, CommandsShowsTheCommandsWindowAgainWhereItsXHidIt) {
  const auto shown = NapwellWindowNow(NapwellWindow::Commands);
  ASSERT_TRUE(shown) << "the commands window is not shown at start";
  EXPECT_TRUE(shown->visible);
  EXPECT_TRUE(shown->topmost);

  ASSERT_TRUE(Click(*shown, layout::kClose));
  // The click only starts the hiding. Without this wait the command could run while the window is
  // still visible, and the checks below would pass without it having been shown again.
  ASSERT_TRUE(WaitForNapwellWindow(shown->handle, [](const auto& w) { return !w.visible; }))
      << "its \"x\" did not hide the commands window";

  OwnerSays("commands");
  ExpectNapwellSays({Announcement(" napwell by tarvish, viewing commands.")});
  // Looking it up by the earlier handle proves that the same window came back, not a new one in
  // its place.
  const auto again = e2e::FindWindowByHandle(room_->Windows(), shown->handle);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->visible);
  EXPECT_TRUE(again->topmost);
  EXPECT_EQ(std::vector<int>({again->left, again->top, again->width, again->height}),
            std::vector<int>({shown->left, shown->top, shown->width, shown->height}));
}

TEST_F(ChatCommands, LinkerShowsTheLinkerAndExitlinkerHidesItWithItsBoxesEmptied) {
  // Before any linker, exitlinker announces all the same and leaves the linker hidden.
  OwnerSays("exitlinker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker unloaded.")});
  // A linker that is not listed becomes a default TopLevelWindow, so an absent linker counts like
  // a hidden one.
  EXPECT_FALSE(NapwellWindowNow(NapwellWindow::Linker).value_or(TopLevelWindow{}).visible);

  OwnerSays("linker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker loaded.")});
  const auto linker = NapwellWindowNow(NapwellWindow::Linker);
  ASSERT_TRUE(linker) << "the linker is not listed";
  EXPECT_TRUE(linker->visible);
  EXPECT_TRUE(linker->topmost);

  TypeInto(*linker, layout::kLinkerSiteNameBox, "home");
  TypeInto(*linker, layout::kLinkerSiteUrlBox, "http://example.com/");
  // The ascii is changed so that the lines can be told apart: the announcements from here on carry
  // [l], while the link sent at the end must come without it.
  OwnerSays("setascii [l]");
  ExpectNapwellSays({Announcement(" napwell by tarvish, ascii set.", "[l]")});
  OwnerSays("exitlinker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker unloaded.", "[l]")});
  ASSERT_TRUE(WaitForNapwellWindow(linker->handle, [](const auto& w) { return !w.visible; }))
      << "exitlinker did not hide the linker";

  OwnerSays("linker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker loaded.", "[l]")});
  // The handle shows that this is the window that was filled in above. An empty link from it
  // therefore means that exitlinker cleared "home" and the address, not that a new linker started
  // out empty.
  const auto again = e2e::FindWindowByHandle(room_->Windows(), linker->handle);
  ASSERT_TRUE(again && again->visible);
  ASSERT_TRUE(Click(*again, layout::kLinkerSend));
  ExpectNapwellSays({kEmptyLink});
}

TEST_F(ChatCommands, StartidleAndStopidleSendTheirPairsASecondApartAndNestInsideTheWait) {
  const auto main_window = ShownNapwellWindow(NapwellWindow::Main);
  ASSERT_TRUE(main_window);
  TypeInto(*main_window, layout::kMainHandleBox, "sam");
  TypeInto(*main_window, layout::kMainReasonBox, "out to lunch");

  OwnerSays("startidle");
  std::vector<Event> pair = ExpectNapwellSays(
      {Announcement(" napwell by tarvish, started."), Announcement(" (u: sam) (r: out to lunch)")});
  // This has to stop the test on a mismatch, because pair[1] is read next and a shorter vector has
  // no such element.
  ASSERT_EQ(pair.size(), 2u);
  // The two lines are meant to be a second apart; the bound of 990,000 microseconds leaves 10 ms
  // of tolerance.
  EXPECT_GE(pair[1].Microseconds() - pair[0].Microseconds(), 990'000);

  OwnerSays("stopidle");
  pair =
      ExpectNapwellSays({Announcement(" napwell by tarvish, stopped."), Announcement(" (u: sam)")});
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_GE(pair[1].Microseconds() - pair[0].Microseconds(), 990'000);

  // stopidle said while startidle waits runs whole inside that wait; startidle then ends with
  // its long status line although idling is off. napwell may answer startidle before the room
  // has said stopidle, so the owner's lines and napwell's are compared apart.
  room_->Send("say Tarvish startidle");
  room_->Send("say Tarvish stopidle");
  std::vector<std::string> owner_lines;
  std::vector<std::string> napwell_lines;
  // Six lines are due: two from the owner and four from napwell. Sorting them into two lists keeps
  // the order within each side and drops only the order between the sides.
  for (int n = 0; n < 6; ++n) {
    const std::optional<Event> line = NextLine();
    ASSERT_TRUE(line);
    (e2e::IsAnnouncement(line->Text()) ? napwell_lines : owner_lines).push_back(line->Text());
  }
  EXPECT_EQ(owner_lines, (std::vector<std::string>{"startidle", "stopidle"}));
  // The nesting shows in the last two entries: stopidle's status line comes before that of
  // startidle, which was said first.
  EXPECT_EQ(napwell_lines, (std::vector<std::string>{Announcement(" napwell by tarvish, started."),
                                                     Announcement(" napwell by tarvish, stopped."),
                                                     Announcement(" (u: sam)"),
                                                     Announcement(" (u: sam) (r: out to lunch)")}));
}

// A minute tick of napwell's idling: the idling line and the minute status line.
TEST_F(ChatCommands, StartidleCountsMinutesAndStopidleSetsTheCountersBackToZero) {
  // Nothing is typed into the handle and reason boxes in this test, so both fields stay empty in
  // every status line.
  const std::vector<std::string> started = {Announcement(" napwell by tarvish, started."),
                                            Announcement(" (u: ) (r: )")};
  OwnerSays("startidle");
  ExpectNapwellSays(started);
  // The tick is due a minute after the start, so 75 seconds leaves a margin of 15.
  std::optional<Event> tick = NextLine(std::chrono::seconds(75));
  ASSERT_TRUE(tick) << "no minute tick";
  EXPECT_EQ(tick->Text(), Announcement(" napwell by tarvish, idling."));
  ExpectNapwellSays({Announcement(" (u: ) (r: ) (t: 0/h:1/m)")});

  OwnerSays("stopidle");
  ExpectNapwellSays({Announcement(" napwell by tarvish, stopped."), Announcement(" (u: )")});
  OwnerSays("startidle");
  ExpectNapwellSays(started);
  tick = NextLine(std::chrono::seconds(75));
  ASSERT_TRUE(tick) << "no minute tick after the second start";
  EXPECT_EQ(tick->Text(), Announcement(" napwell by tarvish, idling."));
  // The time is 0/h:1/m once more. Had stopidle kept the counters, the first tick of this second
  // run would read 0/h:2/m.
  ExpectNapwellSays({Announcement(" (u: ) (r: ) (t: 0/h:1/m)")});
}

// The events of the client's side of an instant message switch, without window handles.
std::vector<std::string> SwitchEvents(const std::vector<Event>& events) {
  // Each event becomes one string of its kind and the fields to compare, in the order of arrival.
  // Kinds without a branch below are dropped, so they cannot upset the caller's exact comparison.
  std::vector<std::string> seen;
  for (const Event& event : events) {
    if (event.kind == "said") {
      seen.push_back("said " + event.Speaker() + " " + event.Text());
    } else if (event.kind == "keyword") {
      seen.push_back("keyword " + event.Text());
    } else if (event.kind == "im") {
      seen.push_back("im " + event.Field("to") + " " + event.Text());
    } else if (event.kind == "ims") {
      seen.push_back("ims " + event.Field("name") + " " + event.Field("setting"));
    } else if (event.kind == "opened" || event.kind == "closed") {
      seen.push_back(event.kind + " " + event.ClassName() + " " + event.Caption());
    }
  }
  return seen;
}

TEST_F(ChatCommands, ImsoffAndImsonAnnounceThenSendTheSwitchAndDismissTheClientsBox) {
  struct Case {
    const char* command;
    const char* announcement;
    const char* recipient;
    const char* setting;
  };
  for (const Case& c : {Case{"imsoff", " napwell by tarvish, ims off.", "$IM_OFF", "off"},
                        Case{"imson", " napwell by tarvish, ims on.", "$IM_ON", "on"}}) {
    SCOPED_TRACE(c.command);
    // The number of events so far marks where this round begins. The slice taken from it below
    // leaves out the setup and, for imson, the whole imsoff round.
    const std::size_t first = room_->Events().size();
    OwnerSays(c.command);
    // This closing is the last entry of the expected list, so the events are copied only after it
    // has come.
    ASSERT_TRUE(room_->WaitFor([](const Event& event) {
      return event.kind == "closed" && event.Caption() == "Send Instant Message";
    })) << "the instant message window was not closed";
    const std::vector<Event> all = room_->Events();
    // The order is part of the check: both chat lines are said before the keyword opens the
    // message window, and the client's #32770 box closes before that window does.
    EXPECT_EQ(SwitchEvents({all.begin() + static_cast<std::ptrdiff_t>(first), all.end()}),
              (std::vector<std::string>{
                  std::string("said Tarvish ") + c.command,
                  "said Tarvish " + Announcement(c.announcement),
                  "said Tarvish " + Announcement(" (u: )"),
                  std::string("keyword aol://9293:") + c.recipient + " ",
                  "opened AOL Child Send Instant Message",
                  std::string("im ") + c.recipient + " =)",
                  std::string("ims Tarvish ") + c.setting,
                  "opened #32770 America Online",
                  "closed #32770 America Online",
                  "closed AOL Child Send Instant Message",
              }));
  }
}

TEST_F(ChatCommands, CommandWordsDoNothingFromOtherSpeakersOrWithoutTheirExactSpelling) {
  // Each of these words makes napwell speak when the owner says it, so one that got through from
  // Bob would put a line ahead of the adv reply expected below.
  for (const char* word : {"minimize", "commands", "setascii", "resetascii", "adv", "linker",
                           "exitlinker", "startidle", "stopidle", "imsoff", "imson", "exit"}) {
    Say("Bob", word);
  }
  // Spaces in the speaker's name count although letter case does not: "Tar vish" gets no answer,
  // while "tARVISH" further down does.
  Say("Tar vish", "adv");
  // Only a space ends a command word: "exit\tnow" is ignored here, while "exit now, please" ends
  // napwell in the last test. Other letter case, a leading space or a trailing mark also spoils
  // the match.
  for (const char* line : {"Exit", "EXIT", " exit", "exit!", "exit\tnow", "adv.", ""}) {
    OwnerSays(line);
  }
  // The owner's reply is the next line napwell says: none came for the lines before.
  ExpectAdvWith(std::string(e2e::kDefaultAscii));

  // The speaker's name is compared without regard to letter case.
  Say("tARVISH", "adv");
  ExpectNapwellSays({Announcement(kAdvFirst), Announcement(kAdvSecond)});
  const auto windows = room_->Windows();
  EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](const TopLevelWindow& window) {
    return window.class_name == "napwell" && window.minimized;
  })) << "a command of another speaker minimized napwell";
}

TEST_F(ChatCommands, ExitSaysUnloadedAndEndsNapwellWhateverFollowsTheWord) {
  OwnerSays("exit now, please");
  ExpectNapwellSays({Announcement(" napwell by tarvish, unloaded.")});
  // The line is said before napwell ends, so the process may still be running when it is read. The
  // window list is looked at only after this wait.
  EXPECT_TRUE(napwell_->WaitForExit(std::chrono::seconds(20))) << "napwell is still running";
  EXPECT_FALSE(NapwellWindowNow(NapwellWindow::Main)) << "napwell's main window is still there";
}

// napwell and the room in a Russian locale, whose ANSI code page is Windows-1251: the room's
// names and lines are bytes of that code page.
class ChatCommandsInCyrillic : public ChatCommands {
 protected:
  void SetUp() override {
    session_.SetWineLocale("ru_RU.UTF-8");
    ChatCommands::SetUp();
  }
};

// The welcome caption names "Ёжик" and the room shows the owner as "ёЖИК". In the Western code
// page the same bytes would differ in their first letter, which has no capital there ("¨", "¸").
TEST_F(ChatCommandsInCyrillic, TheOwnerShownInOtherCapitalsThanTheWelcomeCaptionIsObeyed) {
  const std::string signed_on = "\xA8\xE6\xE8\xEA";
  ASSERT_TRUE(room_->Command("signon " + practice::EscapeBytes(signed_on)));
  Say("\xB8\xC6\xC8\xCA", "adv");
  for (const char* text : {kAdvFirst, kAdvSecond}) {
    const std::optional<Event> line = NextLine();
    ASSERT_TRUE(line) << "napwell did not say:" << text;
    EXPECT_EQ(line->Speaker(), signed_on) << line->line;
    EXPECT_EQ(line->Text(), Announcement(text)) << line->line;
  }
}

}  // namespace
