// napwell beside a chat client that misbehaves: a client that is not there yet, one that ends
// while napwell waits for its instant-message window or its message box, a room that closes
// between the two lines of a pair, rooms that change, an owner who signs off, lines of 64 KiB and
// text outside the Western code page. Every test fails when napwell's process ends, when it no
// longer answers its owner, or when a line reaches a room that should not.
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/napwell_lines.h"
#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/session.h"
#include "tests/e2e/x_display.h"

namespace {

using namespace std::chrono_literals;
using e2e::Announcement;
using e2e::Event;
using e2e::kDefaultAscii;
using e2e::kLoaded;
using e2e::kOwner;
using e2e::kStarted;
using e2e::kStopped;
using Clock = std::chrono::steady_clock;

// How long napwell may take to answer its owner on a busy machine before it counts as hung.
constexpr auto kAnswerTimeout = 10s;
// How long an owner waits for an answer before saying a command again (AnswersAdvInARoomNewToIt).
constexpr auto kRepeatAfter = 2s;
// How long each instant-message wait lasts before napwell gives up.
constexpr auto kInstantMessageBound = 10s;

const std::string kImsOff = Announcement(" napwell by tarvish, ims off.");
const std::string kImsOn = Announcement(" napwell by tarvish, ims on.");
const std::string kEmptyShortStatus = Announcement(" (u: )");
const std::string kEmptyLongStatus = Announcement(" (u: ) (r: )");

// One line that napwell said: every line it says begins with the font header.
struct SaidLine {
  std::string room;
  std::string speaker;
  std::string text;
  friend bool operator==(const SaidLine&, const SaidLine&) = default;
};

void PrintTo(const SaidLine& line, std::ostream* out) {
  const std::string text = practice::EscapeBytes(line.text);
  *out << line.room << " " << line.speaker << ": "
       << (text.size() <= 160
               ? text
               : text.substr(0, 160) + "... (" + std::to_string(line.text.size()) + " bytes)");
}

std::vector<SaidLine> AdvPair(const std::string& room, std::string_view ascii = kDefaultAscii,
                              const std::string& speaker = kOwner) {
  return {{room, speaker, Announcement(" napwell by tarvish.", ascii)},
          {room, speaker, Announcement(" a team kelvor production.", ascii)}};
}

std::vector<SaidLine> Joined(std::initializer_list<std::vector<SaidLine>> parts) {
  std::vector<SaidLine> all;
  for (const std::vector<SaidLine>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool IsInstantMessageWindow(const Event& event) {
  return event.ClassName() == "AOL Child" && event.Caption() == "Send Instant Message";
}

bool IsMessageBox(const Event& event) { return event.ClassName() == "#32770"; }

class NapwellFaults : public ::testing::Test {
 protected:
  void TearDown() override {
    if (napwell_ != nullptr) {
      EXPECT_FALSE(napwell_->WaitForExit(0ms)) << "napwell's process ended";
    }
  }

  // A client with the room Lobby open and the owner signed on, unless the arguments say otherwise.
  e2e::PracticeRoomDriver& StartClient(const std::vector<std::string>& args = {
                                           "--room", "Lobby", "--signon", kOwner}) {
    return session_.StartPracticeRoom(args);
  }
  e2e::PracticeRoomDriver& room() { return session_.room(); }

  // Starts napwell beside the running client and waits for its loaded line in the front room.
  void StartNapwellBesideClient(const std::string& front_room = "Lobby") {
    napwell_ = &session_.StartNapwell();
    ASSERT_TRUE(room().WaitFor("said", {front_room, kOwner, kLoaded}, 90s))
        << "napwell did not load";
  }

  // Says the text in the front room as that speaker, as a person in the room would.
  void Say(const std::string& speaker, const std::string& text) {
    std::string escaped_speaker;
    for (char c : practice::EscapeBytes(speaker))
      escaped_speaker += c == ' ' ? "\\x20" : std::string(1, c);
    ASSERT_TRUE(room().Command("say " + escaped_speaker + " " + practice::EscapeBytes(text)));
  }
  void Owner(const std::string& text) { Say(kOwner, text); }

  // The next line napwell says with this text, in this room, as this speaker.
  std::optional<Event> AwaitLine(const std::string& room_name, const std::string& text,
                                 std::chrono::milliseconds timeout = kAnswerTimeout,
                                 const std::string& speaker = kOwner) {
    return room().WaitFor("said", {room_name, speaker, text}, timeout);
  }

  // The owner's "adv" is answered with both lines: napwell runs and handles its owner's commands.
  [[nodiscard]] bool AnswersAdv(const std::string& room_name = "Lobby",
                                std::string_view ascii = kDefaultAscii,
                                const std::string& speaker = kOwner) {
    Say(speaker, "adv");
    for (const SaidLine& line : AdvPair(room_name, ascii, speaker)) {
      if (!AwaitLine(room_name, line.text, kAnswerTimeout, speaker)) {
        ADD_FAILURE() << "napwell did not answer \"adv\" from " << speaker << " in " << room_name;
        return false;
      }
    }
    return true;
  }

  // A room that napwell finds anew is history as napwell first reads it, so an "adv" said before
  // that read goes unanswered. The owner says it again until napwell answers, once.
  [[nodiscard]] bool AnswersAdvInARoomNewToIt(const std::string& room_name = "Lobby",
                                              std::string_view ascii = kDefaultAscii) {
    const std::vector<SaidLine> answer = AdvPair(room_name, ascii);
    for (const Clock::time_point give_up = Clock::now() + kAnswerTimeout; Clock::now() < give_up;) {
      Owner("adv");
      if (AwaitLine(room_name, answer[0].text, kRepeatAfter)) {
        if (AwaitLine(room_name, answer[1].text)) return true;
        break;
      }
    }
    ADD_FAILURE() << "napwell did not answer \"adv\" in " << room_name;
    return false;
  }

  // Every line napwell has said in the current client, in order.
  std::vector<SaidLine> NapwellLines() {
    std::vector<SaidLine> lines;
    for (const Event& event : room().Events()) {
      if (event.kind == "said" && e2e::IsAnnouncement(event.Text())) {
        lines.push_back({event.Room(), event.Speaker(), event.Text()});
      }
    }
    return lines;
  }

  std::vector<Event> EventsOfKind(const std::string& kind) {
    std::vector<Event> found;
    for (const Event& event : room().Events()) {
      if (event.kind == kind) found.push_back(event);
    }
    return found;
  }

  // napwell's own top-level windows, as the client's window list shows them.
  std::vector<e2e::TopLevelWindow> NapwellWindows() {
    std::vector<e2e::TopLevelWindow> windows = room().Windows();
    std::erase_if(windows, [](const e2e::TopLevelWindow& w) { return w.class_name != "napwell"; });
    return windows;
  }

  e2e::Session session_;
  e2e::ChildProcess* napwell_ = nullptr;
};

TEST_F(NapwellFaults, WithoutAClientAtStartTheLoadedLineIsLostAndAClientArrivingLaterIsServed) {
  napwell_ = &session_.StartNapwell();
  // The main window shows only after the load has announced "loaded." to no client at all.
  ASSERT_TRUE(e2e::WaitForShownXWindows(session_.display(), "napwell.exe", 2, 90s))
      << "napwell's main and commands windows did not show";
  StartClient();
  ASSERT_TRUE(AnswersAdvInARoomNewToIt());
  EXPECT_EQ(NapwellLines(), AdvPair("Lobby"));
}

// The client ends while napwell waits for its instant-message window (which the client withholds),
// and again, with the next client, while it waits for the message box after pressing send.
// Each time a new client starts, and napwell answers the owner there.
TEST_F(NapwellFaults, ClientEndingDuringEitherInstantMessageWaitLeavesNapwellServingTheNext) {
  struct Case {
    const char* fault;
    const char* waiting_sign;  // the client's event after which napwell is in the wait
    std::vector<std::string> sign_fields;
  };
  const Case cases[] = {
      {"fault im-window never", "keyword", {"aol://9293:$IM_OFF "}},
      {"fault im-box never", "ims", {kOwner, "off"}},
  };
  StartClient();
  StartNapwellBesideClient();
  std::vector<SaidLine> expected = {{"Lobby", kOwner, kLoaded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_TRUE(room().Command(c.fault));
    Owner("imsoff");
    ASSERT_TRUE(room().WaitFor(c.waiting_sign, c.sign_fields, kAnswerTimeout));
    expected.push_back({"Lobby", kOwner, kImsOff});
    expected.push_back({"Lobby", kOwner, kEmptyShortStatus});
    EXPECT_EQ(NapwellLines(), expected);
    ASSERT_TRUE(room().Quit());

    StartClient();
    ASSERT_TRUE(AnswersAdvInARoomNewToIt());
    expected = AdvPair("Lobby");
  }

  // The switch works with the new client, whatever is left of a wait on the old one.
  Owner("imson");
  ASSERT_TRUE(room().WaitFor("ims", {kOwner, "on"}, kAnswerTimeout));
  const std::optional<Event> box = room().WaitFor(
      [](const Event& e) { return e.kind == "opened" && IsMessageBox(e); }, kAnswerTimeout);
  ASSERT_TRUE(box);
  EXPECT_TRUE(room().WaitFor("closed", {box->Handle()}, kAnswerTimeout)) << "box left open";
  EXPECT_TRUE(
      room().WaitFor([](const Event& e) { return e.kind == "closed" && IsInstantMessageWindow(e); },
                     kAnswerTimeout))
      << "instant-message window left open";
  expected.push_back({"Lobby", kOwner, kImsOn});
  expected.push_back({"Lobby", kOwner, kEmptyShortStatus});
  EXPECT_EQ(NapwellLines(), expected);
}

// "stopidle" and "imsoff" said back to back: the instant-message switch runs inside stopidle's
// one-second pause, so stopidle's status line comes only once the switch has given up.
TEST_F(NapwellFaults, InstantMessageWaitsGiveUpAfterTheirBoundAndPressNothing) {
  StartClient();
  StartNapwellBesideClient();

  struct Case {
    const char* fault;
    const char* waiting_sign;
    std::vector<std::string> sign_fields;
  };
  const Case cases[] = {
      {"fault im-window never", "keyword", {"aol://9293:$IM_OFF "}},
      {"fault im-box never", "ims", {kOwner, "off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_TRUE(room().Command("fault none"));
    ASSERT_TRUE(room().Command(c.fault));
    Owner("stopidle");
    Owner("imsoff");
    ASSERT_TRUE(AwaitLine("Lobby", kStopped));
    ASSERT_TRUE(AwaitLine("Lobby", kImsOff));
    ASSERT_TRUE(AwaitLine("Lobby", kEmptyShortStatus));
    ASSERT_TRUE(room().WaitFor(c.waiting_sign, c.sign_fields, kAnswerTimeout));
    const Clock::time_point waiting_since = Clock::now();
    ASSERT_TRUE(AwaitLine("Lobby", kEmptyShortStatus, kInstantMessageBound + kAnswerTimeout))
        << "the wait did not give up";
    const auto waited = Clock::now() - waiting_since;
    std::cout << c.fault << ": napwell gave up after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() << " ms\n";
    EXPECT_GE(waited, kInstantMessageBound - 1s) << "the wait gave up early";
  }
  ASSERT_TRUE(room().Command("fault none"));

  // Nothing was pressed: no message went out and no box opened, and the window napwell gave up
  // on is still open. The next switch takes the new window, in front, and closes only that.
  std::vector<Event> opened_windows = EventsOfKind("opened");
  std::erase_if(opened_windows, [](const Event& e) { return !IsInstantMessageWindow(e); });
  ASSERT_EQ(opened_windows.size(), 1u) << "only the second case's window opens";
  const std::string abandoned = opened_windows[0].Handle();
  Owner("imson");
  ASSERT_TRUE(room().WaitFor("ims", {kOwner, "on"}, kAnswerTimeout));
  ASSERT_TRUE(
      room().WaitFor([](const Event& e) { return e.kind == "closed" && IsInstantMessageWindow(e); },
                     kAnswerTimeout));
  for (const Event& closed : EventsOfKind("closed")) {
    EXPECT_NE(closed.Handle(), abandoned) << "the abandoned window was closed: " << closed.line;
  }
  EXPECT_EQ(EventsOfKind("ims").size(), 2u);

  const std::vector<SaidLine> pair_around_switch = {{"Lobby", kOwner, kStopped},
                                                    {"Lobby", kOwner, kImsOff},
                                                    {"Lobby", kOwner, kEmptyShortStatus},
                                                    {"Lobby", kOwner, kEmptyShortStatus}};
  EXPECT_EQ(NapwellLines(),
            Joined({{{"Lobby", kOwner, kLoaded}},
                    pair_around_switch,
                    pair_around_switch,
                    {{"Lobby", kOwner, kImsOn}, {"Lobby", kOwner, kEmptyShortStatus}}}));
}

TEST_F(NapwellFaults, RoomClosingBetweenTheLinesOfAPairLosesTheSecondLine) {
  StartClient();
  StartNapwellBesideClient();
  // The client closes the room as soon as it has said napwell's next line.
  ASSERT_TRUE(room().Command("fault close-room-after-lines 1"));
  Owner("stopidle");
  ASSERT_TRUE(AwaitLine("Lobby", kStopped));
  const Clock::time_point first_line_at = Clock::now();
  ASSERT_TRUE(room().WaitFor("closed", {}, kAnswerTimeout));
  // A line sent to no room leaves no trace to wait for: the room stays closed until the pause
  // (one second) is surely over, so that the status line has gone nowhere.
  std::this_thread::sleep_until(first_line_at + 3s);
  ASSERT_TRUE(room().Command("open Lobby"));
  ASSERT_TRUE(AnswersAdvInARoomNewToIt());
  EXPECT_EQ(NapwellLines(),
            Joined({{{"Lobby", kOwner, kLoaded}, {"Lobby", kOwner, kStopped}}, AdvPair("Lobby")}));
}

// Lines go to the front room, the one napwell finds first; when another room comes to the front,
// napwell watches that one, and lines said there before, or meanwhile in the room it left, are
// history: no command among them is carried out.
TEST_F(NapwellFaults, WhileIdlingARoomChangeReplaysNothingAndLinesGoToTheFrontRoom) {
  StartClient({"--room", "Den", "--room", "Lobby", "--signon", kOwner});
  StartNapwellBesideClient("Lobby");
  Owner("startidle");
  ASSERT_TRUE(AwaitLine("Lobby", kStarted));
  ASSERT_TRUE(AwaitLine("Lobby", kEmptyLongStatus));
  Owner("setascii [lobby]");
  const std::string ascii_set = Announcement(" napwell by tarvish, ascii set.", "[lobby]");
  ASSERT_TRUE(AwaitLine("Lobby", ascii_set));

  ASSERT_TRUE(room().Command("sayin Den " + std::string(kOwner) + " setascii [said in den]"));
  ASSERT_TRUE(room().Command("front Den"));
  ASSERT_TRUE(AnswersAdvInARoomNewToIt("Den", "[lobby]"));
  ASSERT_TRUE(room().Command("sayin Lobby " + std::string(kOwner) + " setascii [said in lobby]"));
  ASSERT_TRUE(room().Command("front Lobby"));
  ASSERT_TRUE(AnswersAdvInARoomNewToIt("Lobby", "[lobby]"));

  ASSERT_TRUE(room().Command("close Lobby"));
  ASSERT_TRUE(AnswersAdvInARoomNewToIt("Den", "[lobby]"));

  EXPECT_EQ(NapwellLines(), Joined({{{"Lobby", kOwner, kLoaded},
                                     {"Lobby", kOwner, kStarted},
                                     {"Lobby", kOwner, kEmptyLongStatus},
                                     {"Lobby", kOwner, ascii_set}},
                                    AdvPair("Den", "[lobby]"),
                                    AdvPair("Lobby", "[lobby]"),
                                    AdvPair("Den", "[lobby]")}));
}

// Without the welcome window nobody is the owner; whoever signs on next is. Each line that must do
// nothing is followed by one that must be answered, so that napwell has judged it before the
// client changes again.
TEST_F(NapwellFaults, SigningOffLeavesNoOwnerAndSigningOnMakesTheNewNameTheOwner) {
  StartClient();
  StartNapwellBesideClient();
  ASSERT_TRUE(room().Command("signoff"));
  for (const char* command : {"setascii [obeyed while signed off]", "linker", "minimize"}) {
    Owner(command);
  }
  ASSERT_TRUE(room().Command("signon Other"));
  ASSERT_TRUE(AnswersAdv("Lobby", kDefaultAscii, "Other"));
  Owner("setascii [obeyed the former owner]");
  ASSERT_TRUE(AnswersAdv("Lobby", kDefaultAscii, "Other"));
  ASSERT_TRUE(room().Command("signon " + std::string(kOwner)));
  Say("Other", "setascii [obeyed the one signed off]");
  ASSERT_TRUE(AnswersAdv());

  EXPECT_EQ(NapwellLines(), Joined({{{"Lobby", kOwner, kLoaded}},
                                    AdvPair("Lobby", kDefaultAscii, "Other"),
                                    AdvPair("Lobby", kDefaultAscii, "Other"),
                                    AdvPair("Lobby")}));
  const std::vector<e2e::TopLevelWindow> windows = NapwellWindows();
  EXPECT_EQ(windows.size(), 2u) << "the linker was opened";
  for (const e2e::TopLevelWindow& window : windows) {
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.minimized);
  }
}

// The room shows long lines whole and as said, markup and all, so that the long ascii is taken
// byte for byte; they are of words, which its rich-text control lays out at once.
TEST_F(NapwellFaults, LinesOf64KiBFromAnySpeakerAreHandledAsAnyOther) {
  StartClient();
  ASSERT_TRUE(room().SetReadsAs("markup whole"));
  StartNapwellBesideClient();
  std::string long_text;
  while (long_text.size() < 64 * 1024)
    long_text += "0123456789 abcdefghijklmnopqrstuvwxyz <b>&amp;| ";
  long_text.resize(64 * 1024);

  Say("Bob", long_text);
  Say("Bob", "adv " + long_text);
  Owner(long_text);
  ASSERT_TRUE(AnswersAdv());
  Owner("adv " + long_text);
  for (const SaidLine& line : AdvPair("Lobby")) ASSERT_TRUE(AwaitLine("Lobby", line.text));
  Owner("setascii " + long_text);
  const std::string long_ascii_set = Announcement(" napwell by tarvish, ascii set.", long_text);
  ASSERT_TRUE(AwaitLine("Lobby", long_ascii_set));
  ASSERT_TRUE(AnswersAdv("Lobby", long_text));
  Owner("resetascii");
  const std::string reset = Announcement(" napwell by tarvish, reset ascii.");
  ASSERT_TRUE(AwaitLine("Lobby", reset));

  EXPECT_EQ(NapwellLines(), Joined({{{"Lobby", kOwner, kLoaded}},
                                    AdvPair("Lobby"),
                                    AdvPair("Lobby"),
                                    {{"Lobby", kOwner, long_ascii_set}},
                                    AdvPair("Lobby", long_text),
                                    {{"Lobby", kOwner, reset}}}));
}

// The client holds text in the Western code page (Windows-1252), and napwell converts at its
// boundary with the client: every byte of that code page that napwell reads comes back unchanged
// when it says it, screen names compare after lower-casing the code page's letters, and
// characters that the code page lacks, typed into napwell's own handle box, reach the room as "?".
TEST_F(NapwellFaults, TextCrossesTheClientBoundaryInTheWesternCodePage) {
  // Cyrillic, which Windows-1252 lacks, typed from keys that hold it.
  ASSERT_TRUE(e2e::SetKeyboardLayout(session_.display(), "ru"));
  StartClient();
  StartNapwellBesideClient();
  std::vector<SaidLine> expected = {{"Lobby", kOwner, kLoaded}};

  std::string every_high_byte;
  for (int byte = 0x80; byte <= 0xFF; ++byte) every_high_byte += static_cast<char>(byte);
  Owner("setascii " + every_high_byte);
  expected.push_back(
      {"Lobby", kOwner, Announcement(" napwell by tarvish, ascii set.", every_high_byte)});
  ASSERT_TRUE(AwaitLine("Lobby", expected.back().text));
  Owner("resetascii");
  expected.push_back({"Lobby", kOwner, Announcement(" napwell by tarvish, reset ascii.")});
  ASSERT_TRUE(AwaitLine("Lobby", expected.back().text));

  const std::optional<e2e::TopLevelWindow> main_window =
      e2e::FindNapwellWindow(room().Windows(), e2e::NapwellWindow::Main);
  ASSERT_TRUE(main_window);
  const e2e::ScreenPoint handle_box = e2e::ToScreen(*main_window, e2e::layout::kMainHandleBox);
  ASSERT_TRUE(session_.mouse().Click(handle_box.x, handle_box.y));
  ASSERT_TRUE(e2e::TypeText(session_.display(), "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0"));  // "Жора"
  Owner("stopidle");
  expected.push_back({"Lobby", kOwner, kStopped});
  expected.push_back({"Lobby", kOwner, Announcement(" (u: " + std::string(4, '?') + ")")});
  for (std::size_t i = expected.size() - 2; i < expected.size(); ++i) {
    ASSERT_TRUE(AwaitLine("Lobby", expected[i].text));
  }

  struct NameCase {
    const char* signed_on;
    const char* speaker;
    bool is_owner;
  };
  const NameCase names[] = {
      {"\xC9MILE", "\xE9mile", true},                  // Latin-1 capitals and small letters
      {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},  // the other capitals of the code page
      {"Ren\xE9\x81", "REN\xC9\x81", true},            // 0x81 stands for no character but itself
      {"Ren\xE9", "Rene", false},                      // an accent is no matter of case
  };
  for (const NameCase& name : names) {
    SCOPED_TRACE(practice::EscapeBytes(name.speaker));
    ASSERT_TRUE(room().Command("signon " + practice::EscapeBytes(name.signed_on)));
    // The owner's own line comes second: once it is answered, the speaker's line has been judged.
    Say(name.speaker, "setascii [the speaker's]");
    Say(name.signed_on, "setascii [the owner's]");
    for (const char* ascii : {"[the speaker's]", "[the owner's]"}) {
      if (std::string_view(ascii) == "[the speaker's]" && !name.is_owner) continue;
      expected.push_back(
          {"Lobby", name.signed_on, Announcement(" napwell by tarvish, ascii set.", ascii)});
      EXPECT_TRUE(AwaitLine("Lobby", expected.back().text, kAnswerTimeout, name.signed_on));
    }
  }
  EXPECT_EQ(NapwellLines(), expected);
}

}  // namespace
