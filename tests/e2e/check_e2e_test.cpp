// "napwell /check" beside the practice room: the 32-bit napwell.exe reports what it can see of the
// client, to a file or in a message box, with the exit code that says whether it could work there,
// and sends the client nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/napwell_lines.h"
#include "tests/e2e/session.h"

namespace {

using namespace std::chrono_literals;
using e2e::Event;
using e2e::kOwner;
using e2e::Session;
using e2e::TopLevelWindow;
namespace fs = std::filesystem;

// napwell's first start under Wine on a fresh display takes a while.
constexpr auto kNapwellTimeout = 90s;

const std::string kNoRoom =
    "missing \"AOL Child\" in \"MDIClient\" with RICHCNTL, _AOL_Listbox, _AOL_Icon and "
    "_AOL_Static children";
const std::regex kReadTime("transcript read: [0-9]+ ms");

// The path as a Windows program under Wine names it: Wine maps Z: to the root.
std::string WinePath(const fs::path& path) {
  std::string windows_path = "Z:" + path.string();
  for (char& c : windows_path) {
    if (c == '/') c = '\\';
  }
  return windows_path;
}

struct CheckRun {
  int exit_code = -1;
  std::vector<std::string> lines;
};

class CheckE2e : public ::testing::Test {
 protected:
  // Runs "napwell /check:PATH" to its end; the report's lines, each of which must end in CR LF.
  CheckRun RunCheck() {
    const fs::path report = session_.artifacts_dir() + "/check-report.txt";
    const e2e::RunResult run = session_.RunWin32(Session::Win32Exe("app/napwell.exe"),
                                                 {"/check:" + WinePath(report)}, kNapwellTimeout);
    EXPECT_FALSE(run.timed_out);
    CheckRun check{run.exit_status, {}};
    std::ifstream file(report, std::ios::binary);
    EXPECT_TRUE(file) << "no report at " << report;
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      check.lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "a report line without CR LF: " << text.substr(start);
    return check;
  }

  // The report's read-time line checked for its form and printed, then set to a form that every
  // report of a read shares.
  static void ShowReadTime(std::vector<std::string>& lines) {
    for (std::string& line : lines) {
      if (!std::regex_match(line, kReadTime)) continue;
      std::cout << "napwell /check: " << line << "\n";
      line = "transcript read: N ms";
    }
  }

  // Nothing reached a room and no keyword was entered: no line typed into an input box, none said
  // as the signed-on user, no keyword. Every event so far has come once the room answers a ping.
  void ExpectNothingSentToTheClient() {
    ASSERT_TRUE(room_->Command("ping checked"));
    for (const Event& event : room_->Events()) {
      EXPECT_NE(event.kind, "typed") << event.line;
      EXPECT_NE(event.kind, "keyword") << event.line;
      if (event.kind == "said") {
        EXPECT_NE(event.fields.at(1), kOwner) << event.line;
      }
    }
  }

  // The first top-level window of that class and caption once it shows, within the timeout.
  std::optional<TopLevelWindow> WaitForShownWindow(const std::string& class_name,
                                                   const std::string& caption,
                                                   std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
      for (const TopLevelWindow& window : room_->Windows()) {
        if (window.class_name == class_name && window.caption == caption && window.visible) {
          return window;
        }
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  void Say(const std::string& speaker, const std::string& text) {
    ASSERT_TRUE(room_->Command("say " + speaker + " " + practice::EscapeBytes(text)));
  }

  Session session_;
  e2e::PracticeRoomDriver* room_ = nullptr;
};

// A state of the client, and the report and exit code of "napwell /check" in it.
struct ClientState {
  const char* name;
  std::vector<std::string> room_args;
  std::vector<std::pair<std::string, std::string>> said;  // speaker and text, before the check
  std::vector<std::string> report;
  int exit_code;
};

void PrintTo(const ClientState& state, std::ostream* out) { *out << state.name; }

const std::vector<ClientState> kClientStates = {
    {"NothingOpenButTheFrame",
     {},
     {},
     {"client frame: found, \"Practice Room\"", "MDI area: found",
      "chat room: not found, " + kNoRoom, "transcript: not found, " + kNoRoom,
      "input box: not found, " + kNoRoom,
      "signed-on name: not found, missing \"AOL Child\" captioned \"Welcome, NAME!\" in "
      "\"MDIClient\"",
      "keyword box: found", "transcript read: not made", "napwell can idle and obey commands: no"},
     1},
    {"SignedOnWithoutARoom",
     {"--signon", kOwner},
     {},
     {"client frame: found, \"Practice Room\"", "MDI area: found",
      "chat room: not found, " + kNoRoom, "transcript: not found, " + kNoRoom,
      "input box: not found, " + kNoRoom, "signed-on name: found, \"Tarvish\"",
      "keyword box: found", "transcript read: not made", "napwell can idle and obey commands: no"},
     1},
    {"InARoomSignedOn",
     {"--room", "Lobby", "--signon", kOwner},
     {{"Bob", "hello all"}, {"Ann", "hi Bob"}},
     {"client frame: found, \"Practice Room\"", "MDI area: found", "chat room: found, \"Lobby\"",
      "transcript: found, 2 complete lines, the last from \"Ann\"", "input box: found",
      "signed-on name: found, \"Tarvish\"", "keyword box: found", "transcript read: N ms",
      "napwell can idle and obey commands: yes"},
     0},
};

class CheckInClientState : public CheckE2e, public ::testing::WithParamInterface<ClientState> {};

TEST_P(CheckInClientState, ReportsEachPieceWithTheExitCodeAndSendsNothing) {
  const ClientState& state = GetParam();
  room_ = &session_.StartPracticeRoom(state.room_args);
  for (const auto& [speaker, text] : state.said) Say(speaker, text);
  CheckRun check = RunCheck();
  ShowReadTime(check.lines);
  EXPECT_EQ(check.lines, state.report);
  EXPECT_EQ(check.exit_code, state.exit_code);
  ExpectNothingSentToTheClient();
}

INSTANTIATE_TEST_SUITE_P(States, CheckInClientState, ::testing::ValuesIn(kClientStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckE2e, AReportPathThatCannotBeWrittenEndsWithTwoAndNothingShown) {
  room_ = &session_.StartPracticeRoom({"--room", "Lobby", "--signon", kOwner});
  const fs::path missing_dir = session_.artifacts_dir() + "/no such folder";
  const e2e::RunResult run =
      session_.RunWin32(Session::Win32Exe("app/napwell.exe"),
                        {"-CHECK:" + WinePath(missing_dir / "report.txt")}, kNapwellTimeout);
  // A message box would have held napwell until the timeout.
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.output, "");
  ExpectNothingSentToTheClient();
}

// Plain "/check" shows the report in a message box and no window of napwell's own; the exit code
// comes once a person has closed the box.
TEST_F(CheckE2e, PlainCheckShowsTheReportInAMessageBox) {
  room_ = &session_.StartPracticeRoom({"--room", "Lobby", "--signon", kOwner});
  Say("Bob", "hello all");
  e2e::ChildProcess& napwell = session_.StartNapwell({"/check"});
  const std::optional<TopLevelWindow> box =
      WaitForShownWindow("#32770", "napwell", kNapwellTimeout);
  ASSERT_TRUE(box) << "no message box \"napwell\"";
  for (const TopLevelWindow& window : room_->Windows()) {
    EXPECT_NE(window.class_name, "napwell") << "napwell's own window " << window.caption;
  }
  session_.Screenshot("check-message-box");

  // A press of Enter on the box, with the pointer over it, as a person closes it.
  EXPECT_TRUE(session_.mouse().MoveTo(box->left + box->width / 2, box->top + box->height / 3));
  e2e::ProcessSpec enter;
  enter.argv = {"/usr/bin/xdotool", "key", "Return"};
  enter.env_overrides = {{"DISPLAY", session_.display()}};
  const e2e::RunResult pressed = e2e::RunToEnd(enter, 10s);
  EXPECT_EQ(pressed.exit_status, 0);

  EXPECT_EQ(napwell.WaitForExit(30s), std::optional<int>(0));
  ExpectNothingSentToTheClient();
}

}  // namespace
