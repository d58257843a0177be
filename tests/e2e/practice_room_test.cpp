// The practice room itself, as the other end-to-end tests rely on it: its transcript under a
// flood, what its transcript box shows and what that costs, what reads of the transcript get (as
// said or rendered, as a client may render them), its faults, its report of the display's windows,
// and real pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/practice_room_fixture.h"

namespace {

using e2e::Session;

class PracticeRoom : public e2e::PracticeRoomFixture {
 protected:
  // Runs client_probe; its output line without the operation's name in front.
  std::string Probe(const std::vector<std::string>& args) {
    const e2e::RunResult run =
        session_.RunWin32(Session::Win32Exe("tests/win/client_probe.exe"), args);
    EXPECT_EQ(run.exit_status, 0) << "client_probe " << args.front();
    const std::string line = run.output.substr(0, run.output.find('\n'));
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? "" : *practice::UnescapeBytes(line.substr(space + 1));
  }
};

// The room's own time to take one line, in ms, median of `pairs`: two lines sent together are
// handled one after the other, so the time between their "said" stamps is what the first one
// cost, its showing included (the pairs come further apart than the display's refresh).
double MedianLineCostMs(e2e::PracticeRoomDriver& room, const std::string& tag, int pairs) {
  std::vector<double> costs;
  for (int n = 0; n < pairs; ++n) {
    const std::string first = tag + " first " + std::to_string(n);
    const std::string second = tag + " second " + std::to_string(n);
    room.Send("say Bob " + first + "\nsay Bob " + second);
    const std::optional<e2e::Event> said_first = room.WaitFor("said", {"Lobby", "Bob", first});
    const std::optional<e2e::Event> said_second = room.WaitFor("said", {"Lobby", "Bob", second});
    if (!said_first || !said_second) {
      ADD_FAILURE() << "the room did not say the pair " << n;
      return 0;
    }
    const long long cost_us = said_second->Microseconds() - said_first->Microseconds();
    costs.push_back(static_cast<double>(cost_us) / 1000.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  std::sort(costs.begin(), costs.end());
  return costs[costs.size() / 2];
}

// A figure, not a limit: the room's own time to add a line to a short room and to a full one.
TEST_F(PracticeRoom, AddingALineToAShortAndToAFullRoom) {
  const double short_room_ms = MedianLineCostMs(*room_, "short", 20);
  ASSERT_TRUE(room_->Command("flood 250 Bob " + std::string(120, 'f')));
  ASSERT_TRUE(room_->WaitFor("flooded", {"250"}));
  const double full_room_ms = MedianLineCostMs(*room_, "full", 20);
  std::printf(
      "the room's own time to add a line (median of 20): short room %.2f ms, full room "
      "(250 lines) %.2f ms\n",
      short_room_ms, full_room_ms);
  EXPECT_EQ(room_->Shown(), room_->Transcript()) << "with no long line it shows the transcript";
}

// Lines as the room's transcript holds them, and as its box shows them: cut after 1000 bytes.
class Lines {
 public:
  void Add(const std::string& speaker, const std::string& text) {
    lines_.push_back(speaker + ":\t" + text);
  }
  std::string Newest250() const { return Joined(false); }
  std::string Newest250Shown() const { return Joined(true); }

 private:
  std::string Joined(bool cut) const {
    std::string joined;
    for (std::size_t n = lines_.size() > 250 ? lines_.size() - 250 : 0; n < lines_.size(); ++n) {
      const std::string& line = lines_[n];
      joined += cut && line.size() > 1000 ? line.substr(0, 1000) + "..." : line;
      joined += "\r\n";
    }
    return joined;
  }

  std::vector<std::string> lines_;
};

// Reads are answered by the rich-text control itself: what it shows, each paragraph ending in CR
// LF, long lines cut as the box shows them; the transcript command keeps the lines whole.
TEST_F(PracticeRoom, ReadsGetWhatTheBoxShowsTheNewest250LinesWithLongOnesCut) {
  Lines lines;
  const std::string prefix(120, 'p');  // 250 lines of it pass the control's default limit
  const auto flood = [&](int count) {
    ASSERT_TRUE(room_->Command("flood " + std::to_string(count) + " Bob " + prefix));
    ASSERT_TRUE(room_->WaitFor("flooded", {std::to_string(count)}));
    for (int n = 1; n <= count; ++n) lines.Add("Bob", prefix + std::to_string(n));
  };
  const auto say = [&](const std::string& speaker, const std::string& text) {
    ASSERT_TRUE(room_->Command("say " + speaker + " " + text));
    lines.Add(speaker, text);
  };

  say("Ann", std::string(1500, 'x'));
  flood(120);
  EXPECT_EQ(room_->Shown(), lines.Newest250Shown());
  // The room counts the messages of another process's read, not its own look at the box. (Wine
  // answers one ANSI WM_GETTEXT from another process with two.)
  const std::optional<e2e::TranscriptReads> before = room_->ReadsAnswered();
  ASSERT_TRUE(before);
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, lines.Newest250Shown());
  const std::optional<e2e::TranscriptReads> after = room_->ReadsAnswered();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->lengths, before->lengths + 1);
  EXPECT_GT(after->texts, before->texts);

  flood(200);  // the long line and the oldest lines leave
  say("Ann", std::string(2000, 'y'));
  say("Cy", "after the long one");
  EXPECT_EQ(room_->Shown(), lines.Newest250Shown());
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, lines.Newest250Shown());
  EXPECT_EQ(room_->Transcript(), lines.Newest250());
}

// The 251st line takes the first paragraph out of the control, and nothing else.
TEST_F(PracticeRoom, TheTwoHundredAndFiftyFirstLineRemovesTheFirst) {
  ASSERT_TRUE(room_->Command("flood 250 Bob <b>line</b>"));
  ASSERT_TRUE(room_->WaitFor("flooded", {"250"}));
  std::string shown;
  for (int n = 1; n <= 250; ++n) shown += "Bob:\tline" + std::to_string(n) + "\r\n";
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, shown);
  ASSERT_TRUE(room_->Command("say Cy <i>two hundred and fifty-first</i>"));
  shown = shown.substr(shown.find("\r\n") + 2) + "Cy:\ttwo hundred and fifty-first\r\n";
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, shown);
}

const std::string kMarkup =
    "<font color=#000000 face=arial><sub>'</sub>-<sup>\x9b</sup> caf&#233; &amp; tea</font>";
const std::string kRendered = "'-\x9b caf\xe9 & tea";

TEST_F(PracticeRoom, ReadsGetTheLinesRenderedByDefaultOrAsSaidAsSet) {
  ASSERT_TRUE(room_->Command("say Ann " + practice::EscapeBytes(kMarkup)));
  ASSERT_TRUE(room_->Command("say Bob plain"));
  const std::string said = "Ann:\t" + kMarkup + "\r\nBob:\tplain\r\n";
  const std::string rendered = "Ann:\t" + kRendered + "\r\nBob:\tplain\r\n";
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, rendered) << "rendered by default";
  EXPECT_EQ(room_->Shown(), rendered);

  ASSERT_TRUE(room_->SetReadsAs("markup"));
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, said)
      << "with no line said since, the setting alone changes what the box holds";
  EXPECT_EQ(room_->Shown(), said);
  EXPECT_EQ(room_->Transcript(), said) << "the transcript command keeps to the lines as said";

  ASSERT_TRUE(room_->SetReadsAs("rendered"));
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, rendered);
}

// The transcript is the system's rich-text control under the client's class name, and each run
// shows in its style, as the control itself reports it at the run's characters.
TEST_F(PracticeRoom, TheTranscriptIsARichTextControlShowingEachRunInItsStyle) {
  EXPECT_NE(Probe({"textmode"}), "0") << "an edit control answers EM_GETTEXTMODE with 0";
  const std::string markup =
      "n<b>B</b><font color=#ff0000>R</font><font face=\"Courier New\">C</font>"
      "<sub>s</sub><sup>S</sup><i>I</i><u>U</u><font size=5>Z</font><a href=\"http://x\">L</a>";
  ASSERT_TRUE(room_->Command("say Ann " + practice::EscapeBytes(markup)));
  ASSERT_EQ(ReadTranscript(std::chrono::seconds(10)).text, "Ann:\tnBRCsSIUZL\r\n");
  const struct {
    std::size_t index;
    const char* face;
    const char* points;
    const char* effects;
    const char* colour;
  } cases[] = {
      {0, "Arial", "10", "bold", "auto"},  // the speaker
      {3, "Arial", "10", "bold", "auto"},  // its colon
      {5, "Arial", "10", "-", "auto"},     // plain text
      {6, "Arial", "10", "bold", "auto"},
      {7, "Arial", "10", "-", "FF0000"},
      {8, "Courier New", "10", "-", "auto"},
      {9, "Arial", "10", "sub", "auto"},
      {10, "Arial", "10", "sup", "auto"},
      {11, "Arial", "10", "italic", "auto"},
      {12, "Arial", "10", "underline", "auto"},
      {13, "Arial", "18", "-", "auto"},
      {14, "Arial", "10", "underline,link", "0000FF"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(room_->Command("styleat " + std::to_string(c.index)));
    const std::optional<e2e::Event> style = room_->WaitFor("style", {"Lobby"});
    ASSERT_TRUE(style) << c.index;
    EXPECT_EQ(style->Field("face"), c.face) << c.index;
    EXPECT_EQ(style->Field("points"), c.points) << c.index;
    EXPECT_EQ(style->Field("effects"), c.effects) << c.index;
    EXPECT_EQ(style->Field("colour"), c.colour) << c.index;
  }
}

// What a rendering client may do to a line, as an ANSI read gets it (code page 1252): "&nbsp;"
// shown as the no-break space (0xA0) as "&#160;" is, a run of spaces as one, the text cut after N
// characters; and a character the code page lacks (U+2665) reads as "?" in every rendering.
TEST_F(PracticeRoom, RenderedReadsShowWhatTheClientDoesToALineAndQuestionMarksForTheCodePage) {
  ASSERT_TRUE(
      room_->Command("say Ann " + practice::EscapeBytes("a&nbsp;b&#160;c  d&#9829;caf&#233; x")));
  const struct {
    const char* reads_as;
    std::string text;
  } cases[] = {
      {"rendered",
       "a b\xA0"
       "c  d?caf\xE9 x"},
      {"rendered nbsp",
       "a\xA0"
       "b\xA0"
       "c  d?caf\xE9 x"},
      {"rendered onespace",
       "a b\xA0"
       "c d?caf\xE9 x"},
      {"rendered cut 9",
       "a b\xA0"
       "c  d?"},
      {"rendered cut 10 onespace nbsp",
       "a\xA0"
       "b\xA0"
       "c d?ca"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(room_->SetReadsAs(c.reads_as));
    EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, "Ann:\t" + c.text + "\r\n")
        << c.reads_as;
  }
  // napwell's own read, from the 32-bit build, in UTF-8 once read.
  EXPECT_EQ(Probe({"transcript"}),
            "Ann:\ta\xC2\xA0"
            "b\xC2\xA0"
            "c d?ca\r\n");
}

class PracticeRoomReadingRendered : public e2e::PracticeRoomFixture {
 protected:
  PracticeRoomReadingRendered() : PracticeRoomFixture({"--reads-as", "rendered"}) {}
};

TEST_F(PracticeRoomReadingRendered, ReadsGetTheNewest250LinesRenderedFromTheStart) {
  ASSERT_TRUE(room_->Command("say Ann " + practice::EscapeBytes(kMarkup)));
  ASSERT_TRUE(room_->Command("flood 249 Bob <i>line</i>"));
  ASSERT_TRUE(room_->WaitFor("flooded", {"249"}));
  std::string said = "Ann:\t" + kMarkup + "\r\n";
  std::string rendered = "Ann:\t" + kRendered + "\r\n";
  for (int n = 1; n <= 249; ++n) {
    said += "Bob:\t<i>line</i>" + std::to_string(n) + "\r\n";
    rendered += "Bob:\tline" + std::to_string(n) + "\r\n";
  }
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, rendered);
  EXPECT_EQ(room_->Shown(), rendered);
  EXPECT_EQ(room_->Transcript(), said);

  ASSERT_TRUE(room_->Command("say Cy <b>last</b>"));  // Ann's line leaves the 250
  rendered = rendered.substr(rendered.find("\r\n") + 2) + "Cy:\tlast\r\n";
  EXPECT_EQ(ReadTranscript(std::chrono::seconds(10)).text, rendered);
  EXPECT_EQ(room_->Shown(), rendered);
}

TEST_F(PracticeRoom, FloodLeavesTheNewest250LinesWhichAnotherProcessReadsAtOnce) {
  ASSERT_TRUE(room_->Command("flood 300 Bob line 100 Tarvish owner line"));
  ASSERT_TRUE(room_->WaitFor("flooded", {"300"}));
  std::string expected;
  for (int n = 51; n <= 300; ++n) {
    expected +=
        n % 100 == 0 ? "Tarvish:\towner line\r\n" : "Bob:\tline" + std::to_string(n) + "\r\n";
  }
  EXPECT_EQ(Probe({"transcript"}), expected);
  EXPECT_EQ(room_->Transcript(), expected);
}

TEST_F(PracticeRoom, FaultsCloseTheRoomOrEndTheClientAfterLinesFromItsInput) {
  ASSERT_TRUE(room_->Command("signon Tarvish"));
  ASSERT_TRUE(room_->Command("fault close-room-after-lines 2"));
  Probe({"say", "one"});
  Probe({"say", "two"});
  EXPECT_TRUE(room_->WaitFor("closed", {}, std::chrono::seconds(10)));
  EXPECT_EQ(Probe({"room"}), "0");

  ASSERT_TRUE(room_->Command("open Den"));
  ASSERT_TRUE(room_->Command("fault quit-after-lines 1"));
  Probe({"say", "last words"});
  EXPECT_TRUE(room_->WaitFor("said", {"Den", "Tarvish", "last words"}));
  EXPECT_TRUE(room_->WaitFor("fault", {"quit"}));
  EXPECT_TRUE(room_->process().WaitForExit(std::chrono::seconds(10)));
}

// An Enter the room handles late: its sender's wait (napwell's, 2 s) ends first, and the window
// thread answers nothing until the line is taken, a command sent meanwhile included.
TEST_F(PracticeRoom, ALateEnterOutlastsItsSendersWaitAndIsTakenAllTheSame) {
  ASSERT_TRUE(room_->Command("signon Tarvish"));
  ASSERT_TRUE(room_->Command("fault enter-late 4000"));
  Probe({"say", "late line"});
  const std::optional<e2e::Event> late = room_->WaitFor("late", {"Lobby", "4000"});
  ASSERT_TRUE(late);
  const std::vector<e2e::Event> when_the_sender_gave_up = room_->Events();
  EXPECT_TRUE(std::none_of(when_the_sender_gave_up.begin(), when_the_sender_gave_up.end(),
                           [](const e2e::Event& event) { return event.kind == "typed"; }));
  room_->Send("ping meanwhile");
  const std::optional<e2e::Event> typed =
      room_->WaitFor("typed", {"Lobby", "Tarvish", "late line"});
  ASSERT_TRUE(typed);
  EXPECT_GE(typed->Microseconds() - late->Microseconds(), 4'000'000);
  EXPECT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", "late line"}));
  EXPECT_TRUE(room_->WaitFor("pong", {"meanwhile"})) << "answered before the Enter was handled";

  ASSERT_TRUE(room_->Command("fault enter-late normal"));
  Probe({"say", "on time"});
  EXPECT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", "on time"}));
  const std::vector<e2e::Event> all = room_->Events();
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const e2e::Event& event) { return event.kind == "late"; }),
            1);
}

TEST_F(PracticeRoom, ReportsTheDisplaysWindowsAndTakesRealClicks) {
  const std::vector<e2e::TopLevelWindow> windows = room_->Windows();
  const auto frame = std::find_if(windows.begin(), windows.end(), [](const auto& window) {
    return window.class_name == "AOL Frame25";
  });
  ASSERT_NE(frame, windows.end());
  EXPECT_EQ(frame->caption, "Practice Room");
  EXPECT_EQ(std::vector<int>({frame->left, frame->top, frame->width, frame->height}),
            std::vector<int>({520, 0, 500, 740}));
  EXPECT_TRUE(frame->visible);
  EXPECT_FALSE(frame->minimized);
  EXPECT_FALSE(frame->topmost);
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
    return window.process_id != frame->process_id;
  })) << "only the room's own windows were listed";

  // The panel's "Sign on" button, 282 px from the frame's left and 80 px above its foot.
  ASSERT_TRUE(session_.mouse().Click(frame->left + 282, frame->top + frame->height - 80));
  EXPECT_TRUE(room_->WaitFor("opened", {}));
  EXPECT_EQ(Probe({"name"}), "Tarvish");
  session_.Screenshot("signed-on-by-click");
}

}  // namespace
