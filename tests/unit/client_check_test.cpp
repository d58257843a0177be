/*
 * Tests the report on whether napwell can work with the client window as it stands. A fake window
 * tree is put into a given state, CheckClient looks through it, and the report lines and the exit
 * code are compared. One table checks the full report for whole states of the client; the other
 * starts from a complete client, changes one thing and checks only the line of the piece
 * concerned. Time comes from a wrapper around the tree, so the read time in the report is exact.
 */
#include "client/client_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

using std::chrono::milliseconds;

// Far from the lookup cost and not a multiple of anything near it, so the figure in the report can
// be traced. "42 ms" means that the transcript read alone was timed: one lookup inside the timed
// span would make it 43.
constexpr milliseconds kReadCost{42};
constexpr milliseconds kLookupCost{1};

// The fake tree behind a clock that every call moves on: a transcript read by kReadCost, any
// other call by kLookupCost, so that the report's read time shows what it timed.
class ClockedWindowOps final : public WindowOps {
 public:
  // Keeps only a reference, so the tree must outlive this object.
  explicit ClockedWindowOps(FakeWindowTree& tree) : tree_(tree) {}
  EventLoop::Clock::time_point Now() const { return now_; }

  WindowHandle FindWindowA(const std::string& class_name,
                           const std::optional<std::string>& caption) override {
    now_ += kLookupCost;
    return tree_.FindWindowA(class_name, caption);
  }
  WindowHandle FindWindowExA(WindowHandle parent, WindowHandle start_child,
                             const std::string& class_name,
                             const std::optional<std::string>& caption) override {
    now_ += kLookupCost;
    return tree_.FindWindowExA(parent, start_child, class_name, caption);
  }
  // Leaves the clock where it is, as do the sends and the post below. The finds, the caption calls
  // and the two reads by message are what move it.
  bool IsWindow(WindowHandle window) override { return tree_.IsWindow(window); }
  int GetWindowTextLengthA(WindowHandle window) override {
    now_ += kLookupCost;
    return tree_.GetWindowTextLengthA(window);
  }
  std::string GetWindowTextA(WindowHandle window, int size) override {
    now_ += kLookupCost;
    return tree_.GetWindowTextA(window, size);
  }
  bool SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override {
    return tree_.SendMessageA(window, message, wparam, lparam);
  }
  bool SendSetText(WindowHandle window, const std::string& text) override {
    return tree_.SendSetText(window, text);
  }
  void PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override {
    tree_.PostMessageA(window, message, wparam, lparam);
  }
  // The clock moves before the answer is known, so a transcript that does not answer costs as much
  // as one that does.
  std::optional<std::string> ReadTextByMessage(WindowHandle window) override {
    now_ += kReadCost;
    return tree_.ReadTextByMessage(window);
  }
  // Charged as a lookup: asking for the length is not the read whose time is reported.
  std::optional<std::size_t> ReadTextLengthByMessage(WindowHandle window) override {
    now_ += kLookupCost;
    return tree_.ReadTextLengthByMessage(window);
  }

 private:
  FakeWindowTree& tree_;
  // Starts at the clock's zero point, which is enough because only differences between two times
  // are used.
  EventLoop::Clock::time_point now_;
};

// The tree and the clock have to be the same object, or the calls would not move the time that
// CheckClient reads. The lambda refers to the local ops, which lives until the check has returned.
ClientCheck Check(FakeWindowTree& tree) {
  ClockedWindowOps ops(tree);
  return CheckClient(ops, [&ops] { return ops.Now(); });
}

// An MDI child with every class of a room but only one RICHCNTL: a transcript and no input box.
WindowHandle AddRoomWithoutInputBox(FakeWindowTree& tree, const FakeClientWindows& client) {
  const WindowHandle room = tree.Add(client.mdi_area(), "AOL Child", "Lobby");
  // Added as the only RICHCNTL on purpose: the first one in a room is the transcript and the
  // second the input box, so it is the input box that the report finds missing.
  const WindowHandle transcript = tree.Add(room, "RICHCNTL");
  for (const char* class_name : {"_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
    tree.Add(room, class_name);
  }
  // Speaker, colon, tab, text and a line end: the form of a complete line, so the transcript
  // counts one line from "Bob".
  tree.SetText(transcript, "Bob:\thello\r\n");
  return room;
}

// Without the frame nothing below it can be looked for, so each of the seven pieces gives this
// same reason.
const std::string kNoFrame = "missing top-level \"AOL Frame25\"";
// Shared by the room, the transcript and the input box, since the last two are sought inside the
// room. An MDI child counts as a room only with all four classes among its children.
const std::string kNoRoom =
    "missing \"AOL Child\" in \"MDIClient\" with RICHCNTL, _AOL_Listbox, _AOL_Icon and "
    "_AOL_Static children";

TEST(CheckClient, ReportsEachPieceAndWhetherNapwellCanWorkInEveryStateOfTheClient) {
  // The whole report is compared, so the order of the lines and the line of every piece are fixed
  // here too. The exit code is 0 exactly where the last line says yes.
  const struct {
    const char* state;
    std::function<void(FakeWindowTree&)> make;
    std::vector<std::string> report;
    int exit_code;
  } cases[] = {
      {"no client",
       [](FakeWindowTree&) {},
       {"client frame: not found, " + kNoFrame, "MDI area: not found, " + kNoFrame,
        "chat room: not found, " + kNoFrame, "transcript: not found, " + kNoFrame,
        "input box: not found, " + kNoFrame, "signed-on name: not found, " + kNoFrame,
        "keyword box: not found, " + kNoFrame, "transcript read: not made",
        "napwell can idle and obey commands: no"},
       1},
      {"signed off",
       [](FakeWindowTree& tree) { FakeClientWindows client(tree); },
       {"client frame: found, \"America Online\"", "MDI area: found",
        "chat room: not found, " + kNoRoom, "transcript: not found, " + kNoRoom,
        "input box: not found, " + kNoRoom,
        "signed-on name: not found, missing \"AOL Child\" captioned \"Welcome, NAME!\" in "
        "\"MDIClient\"",
        "keyword box: found", "transcript read: not made",
        "napwell can idle and obey commands: no"},
       1},
      {"signed on, no room",
       [](FakeWindowTree& tree) {
         // A signed-on name without a room is not enough: there is no transcript to read and no
         // box to write in.
         FakeClientWindows client(tree);
         client.AddWelcome("Tarvish");
       },
       {"client frame: found, \"America Online\"", "MDI area: found",
        "chat room: not found, " + kNoRoom, "transcript: not found, " + kNoRoom,
        "input box: not found, " + kNoRoom, "signed-on name: found, \"Tarvish\"",
        "keyword box: found", "transcript read: not made",
        "napwell can idle and obey commands: no"},
       1},
      {"a room without its input box",
       [](FakeWindowTree& tree) {
         FakeClientWindows client(tree);
         // The room is still found and its transcript read and timed, although the missing input
         // box makes the verdict no.
         AddRoomWithoutInputBox(tree, client);
         client.AddWelcome("Tarvish");
       },
       {"client frame: found, \"America Online\"", "MDI area: found", "chat room: found, \"Lobby\"",
        "transcript: found, 1 complete line, the last from \"Bob\"",
        "input box: not found, missing the second \"RICHCNTL\" in the room",
        "signed-on name: found, \"Tarvish\"", "keyword box: found", "transcript read: 42 ms",
        "napwell can idle and obey commands: no"},
       1},
      {"two welcome captions",
       [](FakeWindowTree& tree) {
         FakeClientWindows client(tree);
         client.Say(client.AddRoom("Tarvish"), "Bob", "hello");
         client.AddWelcome("Tarvish");
         // An unrelated window between the two welcomes: the search must go on past it to find
         // that the names disagree. It then reports no name at all instead of choosing the first
         // or the last.
         client.AddMdiChild("Re: lunch");
         client.AddWelcome("Mallory");
       },
       {"client frame: found, \"America Online\"", "MDI area: found",
        "chat room: found, \"Town Square - Lobby 1\"",
        "transcript: found, 1 complete line, the last from \"Bob\"", "input box: found",
        "signed-on name: not found, two welcome captions name different people: \"Welcome, "
        "Tarvish!\" and \"Welcome, Mallory!\"",
        "keyword box: found", "transcript read: 42 ms", "napwell can idle and obey commands: no"},
       1},
      {"everything present",
       [](FakeWindowTree& tree) {
         FakeClientWindows client(tree);
         // Kept in a variable because two lines go to the same room; the report must name the
         // speaker of the second.
         const FakeRoom room = client.AddRoom("Tarvish");
         client.Say(room, "Bob", "hello");
         client.Say(room, "Tarvish", "back soon");
         client.AddWelcome("Tarvish");
       },
       {"client frame: found, \"America Online\"", "MDI area: found",
        "chat room: found, \"Town Square - Lobby 1\"",
        "transcript: found, 2 complete lines, the last from \"Tarvish\"", "input box: found",
        "signed-on name: found, \"Tarvish\"", "keyword box: found", "transcript read: 42 ms",
        "napwell can idle and obey commands: yes"},
       0},
  };
  for (const auto& c : cases) {
    FakeWindowTree tree;
    c.make(tree);
    const ClientCheck check = Check(tree);
    EXPECT_EQ(check.lines, c.report) << c.state;
    EXPECT_EQ(CheckExitCode(check), c.exit_code) << c.state;
    // The check must only look: anything recorded here would have acted on a client that somebody
    // is using.
    EXPECT_TRUE(tree.Messages().empty()) << c.state << ": the check sent the client a message";
  }
}

// Where a state differs from a client with everything present in one piece: the line of that
// piece, and whether napwell can still work.
TEST(CheckClient, SaysWhichWindowOfAPieceIsMissingAndWhyThereIsNoName) {
  // Each change gets the complete client after it is built and takes away or alters one thing. Two
  // rows remove the same MDI area, because its loss shows in two lines of the report.
  const struct {
    const char* state;
    std::function<void(FakeWindowTree&, FakeClientWindows&, const FakeRoom&)> change;
    // Given without its colon, which the test adds.
    std::string piece;  // the start of the line
    std::string line;
    int exit_code;
  } cases[] = {
      {"no MDI area",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         tree.Remove(client.mdi_area());
       },
       "MDI area", "MDI area: not found, missing \"MDIClient\" in \"AOL Frame25\"", 1},
      {"no MDI area, so no welcome window",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         tree.Remove(client.mdi_area());
       },
       "signed-on name", "signed-on name: not found, missing \"MDIClient\" in \"AOL Frame25\"", 1},
      {"a welcome caption that names no one",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         // The welcome window is the last child, because the test adds it after the room. Changing
         // that order would make this row and the next rewrite the room's caption instead.
         tree.SetText(tree.Children(client.mdi_area()).back(), "Welcome, !");
       },
       "signed-on name",
       "signed-on name: not found, the welcome caption \"Welcome, !\" names no one", 1},
      {"a welcome caption cut before its \"!\"",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         tree.SetText(tree.Children(client.mdi_area()).back(), "Welcome, Tarvish");
       },
       "signed-on name",
       "signed-on name: not found, the welcome caption \"Welcome, Tarvish\" has no \"!\"", 1},
      {"a caption that names no one in front of the welcome window",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         // Brought to the front so that the search meets it before the real welcome window. A
         // caption without a name is passed over and mentioned, but it does not stop the search,
         // and the exit code stays 0.
         tree.BringToFront(client.AddMdiChild("Welcome, new members"));
       },
       "signed-on name",
       "signed-on name: found, \"Tarvish\"; passed over the welcome caption \"Welcome, new "
       "members\", which has no \"!\"",
       0},
      {"no keyword box, which idling and commands do without",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         // Exit code 0 although the line says not found: the keyword box is reported but has no
         // part in the verdict.
         tree.Remove(client.keyword_box());
       },
       "keyword box", "keyword box: not found, missing \"Edit\" in \"_AOL_Combobox\"", 0},
      {"no toolbar",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom&) {
         // The toolbar is the frame's first child. The reason names the toolbar, the outermost
         // window missing on the way to the keyword box, and not the box itself.
         tree.Remove(tree.Children(client.frame()).front());
       },
       "keyword box", "keyword box: not found, missing \"AOL Toolbar\" in \"AOL Frame25\"", 0},
      {"a transcript that does not answer",
       [](FakeWindowTree& tree, FakeClientWindows&, const FakeRoom& room) {
         // The window is there but its text cannot be had, which counts against the verdict. The
         // next row differs: an empty transcript did answer, so napwell can work with it.
         tree.SetAnswering(room.transcript, false);
       },
       "transcript", "transcript: found, but it did not answer the read", 1},
      {"an empty transcript",
       [](FakeWindowTree& tree, FakeClientWindows&, const FakeRoom& room) {
         tree.SetText(room.transcript, "");
       },
       "transcript", "transcript: found, no complete line", 0},
      {"a transcript ending in a line without a speaker and a line still being written",
       [](FakeWindowTree& tree, FakeClientWindows&, const FakeRoom& room) {
         // Two lines end in a line end and are counted. The third does not, so neither the count
         // nor "the last" may include it; the last complete line has no colon and tab, hence no
         // speaker.
         tree.SetText(room.transcript, "Bob:\thello\r\nOnlineHost has left\r\nBob:\tstill typ");
       },
       "transcript", "transcript: found, 2 complete lines, the last without a speaker", 0},
      {"a room caption with a line end",
       [](FakeWindowTree& tree, FakeClientWindows&, const FakeRoom& room) {
         // The two characters of the line end each become a space, so the caption stays on its own
         // report line. Otherwise its second half would read as a verdict.
         tree.SetText(room.window, "Lobby\r\nnapwell can idle and obey commands: yes");
       },
       "chat room", "chat room: found, \"Lobby  napwell can idle and obey commands: yes\"", 0},
  };
  for (const auto& c : cases) {
    FakeWindowTree tree;
    FakeClientWindows client(tree);
    // The steps from here build the complete client, with the welcome window last; several of the
    // changes rely on that order.
    const FakeRoom room = client.AddRoom("Tarvish");
    client.Say(room, "Bob", "hello");
    client.AddWelcome("Tarvish");
    c.change(tree, client, room);
    const ClientCheck check = Check(tree);
    std::vector<std::string> piece_lines;
    for (const std::string& line : check.lines) {
      // The colon keeps "transcript" from matching the "transcript read" line as well.
      if (line.starts_with(c.piece + ":")) piece_lines.push_back(line);
    }
    // Comparing with a list of one fails both when the line is absent and when the piece is
    // reported twice.
    EXPECT_EQ(piece_lines, std::vector<std::string>{c.line}) << c.state;
    EXPECT_EQ(CheckExitCode(check), c.exit_code) << c.state;
  }
}

// The lines are stored without ends and joined here, the last one included. The two-byte letter in
// the caption must pass through unchanged.
TEST(ReportText, EndsEveryLineWithCrLf) {
  ClientCheck check;
  check.lines = {"client frame: found, \"Café\"", "MDI area: found"};
  EXPECT_EQ(ReportText(check), "client frame: found, \"Café\"\r\nMDI area: found\r\n");
}

}  // namespace
}  // namespace napwell::testing
