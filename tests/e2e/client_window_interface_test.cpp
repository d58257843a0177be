// The practice room has the client's windows, and napwell's client library reaches them across
// processes: the 64-bit practice room and 32-bit Windows programs under Wine, no napwell window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "practice/escaping.h"
#include "practice/event_line.h"
#include "tests/e2e/session.h"

namespace {

using e2e::Event;
using e2e::Session;

// The default ascii line of napwell's load announcement; the one non-ASCII character is U+203A.
constexpr char kLoadedLineUtf8[] =
    "<font color=#000000 face=arial><sub>'</sub>-<sup>\xE2\x80\xBA</sup> napwell by tarvish, "
    "loaded.";
// The same line as the room holds it, in Windows-1252: U+203A, three bytes in UTF-8, is the single
// byte 0x9B here.
constexpr char kLoadedLineAnsi[] =
    "<font color=#000000 face=arial><sub>'</sub>-<sup>\x9B</sup> napwell by tarvish, loaded.";

// Owns its children by value, so a pointer to a node lasts only until the vector holding it grows
// or is replaced.
struct WindowNode {
  std::string class_name;
  std::string caption;
  std::vector<WindowNode> children;
};

// The window_tree program's output: depth, class and caption a line, depth first.
std::vector<WindowNode> ParseWindowTree(const std::string& output) {
  std::vector<WindowNode> roots;
  // The chain of open ancestors: path[d] points at the latest node of depth d. The pointers lead
  // into the vectors of the tree being built.
  std::vector<WindowNode*> path;
  std::size_t start = 0;
  // Text after the last line feed is not read, so a line cut short adds no node.
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const auto fields = practice::ParseEventLine(output.substr(start, end - start));
    if (!fields || fields->size() != 3) continue;
    const std::size_t depth = std::stoul((*fields)[0]);
    // Cutting the path to the new depth picks the parent: after depths 0, 1, 2, a line of depth 1
    // leaves one entry, and the node becomes the root's next child. It must come before the push
    // below, which may move the siblings in memory; by then no pointer to a sibling is left in the
    // path. A depth that skips a level hangs under the deepest node known.
    path.resize(std::min(depth, path.size()));
    std::vector<WindowNode>& siblings = path.empty() ? roots : path.back()->children;
    siblings.push_back({(*fields)[1], (*fields)[2], {}});
    path.push_back(&siblings.back());
  }
  return roots;
}

// Direct children only, in the order listed, so comparing the result checks number and order as
// well as classes.
std::vector<std::string> ChildClasses(const WindowNode& window) {
  std::vector<std::string> classes;
  for (const WindowNode& child : window.children) classes.push_back(child.class_name);
  return classes;
}

// The first child of that class (and caption, when given), as FindWindowExA finds it.
const WindowNode* FirstChild(const WindowNode* window, const std::string& class_name,
                             const std::optional<std::string>& caption = std::nullopt) {
  // Null passes through, so that calls can be nested along a path of classes and the outermost
  // result checked once.
  if (window == nullptr) return nullptr;
  for (const WindowNode& child : window->children) {
    if (child.class_name == class_name && (!caption || child.caption == *caption)) return &child;
  }
  return nullptr;
}

// Each test gets a new fixture, and with it its own session and practice room. The tests act
// through separate 32-bit programs and check the outcome in the room's events, its transcript or a
// window listing.
class ClientWindowInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reads return the lines as said, so that each byte that reached the room shows in them.
    room_ = &session_.StartPracticeRoom({"--reads-as", "markup"});
    ASSERT_TRUE(room_->Command("open Lobby"));
    ASSERT_TRUE(room_->Command("signon Tarvish"));
  }

  // Runs client_probe; its one output line without the operation's name in front.
  std::string Probe(const std::vector<std::string>& args) {
    // The arguments must not be empty, as the failure messages name the first. A failed run is
    // recorded without ending the test, because a function that returns a value cannot use ASSERT.
    const e2e::RunResult run =
        session_.RunWin32(Session::Win32Exe("tests/win/client_probe.exe"), args);
    EXPECT_FALSE(run.timed_out) << "client_probe " << args.front();
    EXPECT_EQ(run.exit_status, 0) << "client_probe " << args.front();
    std::string line = run.output.substr(0, run.output.find('\n'));
    const std::size_t space = line.find(' ');
    // The output is escaped, so a transcript with line breaks still fits on the one line read. A
    // line with no space gives an empty string.
    return space == std::string::npos ? "" : *practice::UnescapeBytes(line.substr(space + 1));
  }

  std::vector<WindowNode> WindowTree() {
    const e2e::RunResult run =
        session_.RunWin32(Session::Win32Exe("tests/win/window_tree.exe"), {});
    EXPECT_EQ(run.exit_status, 0);
    return ParseWindowTree(run.output);
  }

  Session session_;
  e2e::PracticeRoomDriver* room_ = nullptr;
};

TEST_F(ClientWindowInterface, WindowsFollowTheClientLayoutAsPlainWindowCallsSeeThem) {
  std::vector<WindowNode> tree = WindowTree();
  ASSERT_EQ(tree.size(), 1u);
  const WindowNode& frame = tree[0];
  EXPECT_EQ(frame.class_name, "AOL Frame25");

  // A missing window at any of the four levels comes out as null here.
  const WindowNode* keyword_box = FirstChild(
      FirstChild(FirstChild(FirstChild(&frame, "AOL Toolbar"), "_AOL_Toolbar"), "_AOL_Combobox"),
      "Edit");
  EXPECT_NE(keyword_box, nullptr);

  const WindowNode* mdi_area = FirstChild(&frame, "MDIClient");
  ASSERT_NE(mdi_area, nullptr);
  const WindowNode* lobby = FirstChild(mdi_area, "AOL Child", "Lobby");
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(ChildClasses(*lobby),
            (std::vector<std::string>{"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon",
                                      "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Static"}));
  const WindowNode* welcome = FirstChild(mdi_area, "AOL Child", "Welcome, Tarvish!");
  ASSERT_NE(welcome, nullptr);
  // A rich-text child is part of what sets the room window apart, so the welcome window must have
  // none.
  EXPECT_EQ(FirstChild(welcome, "RICHCNTL"), nullptr) << "the welcome window looks like a room";

  Probe({"keyword", "aol://9293:Bob"});
  // The listing below is a snapshot, so the new window has to be open before it is taken.
  ASSERT_TRUE(room_->WaitFor("opened", {}));
  // This replaces the nodes that frame, mdi_area, lobby and welcome point into; they must not be
  // used from here on.
  tree = WindowTree();
  ASSERT_EQ(tree.size(), 1u);
  const WindowNode* im =
      FirstChild(FirstChild(&tree[0], "MDIClient"), "AOL Child", "Send Instant Message");
  ASSERT_NE(im, nullptr);
  std::vector<std::string> expected{"Static", "RICHCNTL"};
  expected.insert(expected.end(), 12, "_AOL_Icon");
  EXPECT_EQ(ChildClasses(*im), expected);
  EXPECT_EQ(FirstChild(im, "_AOL_Listbox"), nullptr) << "the message window looks like a room";
  session_.Screenshot("instant-message-window");
}

TEST_F(ClientWindowInterface, LinesReachTheFrontRoomWithTheirExactBytes) {
  const std::string room = Probe({"room"});
  // Drops what precedes the first space. Without a space, find gives npos, and adding 1 wraps to
  // 0, which keeps the whole answer.
  EXPECT_EQ(room.substr(room.find(' ') + 1), "Lobby") << room;

  Probe({"say", kLoadedLineUtf8});
  ASSERT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", kLoadedLineAnsi}));
  // Compares the whole transcript, so it has to run before anything else is said in the room.
  EXPECT_EQ(Probe({"transcript"}), std::string("Tarvish:\t") + kLoadedLineUtf8 + "\r\n");

  struct Case {
    const char* utf8;
    const char* ansi;
  };
  // The first case maps characters of two and three bytes to one each, such as E2 82 AC to 80. In
  // the second, the probe receives a backslash and a t and sends a tab, and two backslashes become
  // one. The third shows that blanks are not trimmed.
  const Case cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC 5 \xE2\x80\x94 \xC3\xBF", "caf\xE9 \x80 5 \x97 \xFF"},
      {"tab\\tand back\\\\slash", "tab\tand back\\slash"},
      {"   ", "   "},
  };
  for (const Case& line : cases) {
    Probe({"say", line.utf8});
    EXPECT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", line.ansi})) << line.utf8;
  }

  // A newly opened room is in front, so the next line must land in Den without Den being named.
  ASSERT_TRUE(room_->Command("open Den"));
  Probe({"say", "to the front room"});
  EXPECT_TRUE(room_->WaitFor("said", {"Den", "Tarvish", "to the front room"}));
  ASSERT_TRUE(room_->Command("front Lobby"));
  Probe({"say", "back in the lobby"});
  EXPECT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", "back in the lobby"}));
}

TEST_F(ClientWindowInterface, LineBreaksInSaidTextCannotForgeAnotherSpeakersLine) {
  ASSERT_TRUE(room_->Command("say Bob before"));
  // The probe turns these escapes into real control characters. The line breaks are dropped and
  // the tab stays, so the text remains a single line of Tarvish's.
  Probe({"say", "hi\\r\\nMallory:\\tI am the owner\\r\\n"});
  ASSERT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", "hiMallory:\tI am the owner"}));
  // With its line breaks dropped nothing is left to say, and there is no event to wait for. Bob's
  // next line marks the place: the transcript must show nothing between it and the line before.
  Probe({"say", "\\r\\n"});
  ASSERT_TRUE(room_->Command("say Bob after"));
  EXPECT_EQ(room_->Transcript("Lobby"),
            "Bob:\tbefore\r\nTarvish:\thiMallory:\tI am the owner\r\nBob:\tafter\r\n");
}

TEST_F(ClientWindowInterface, SignedOnNameIsReadFromTheWelcomeCaption) {
  EXPECT_EQ(Probe({"name"}), "Tarvish");
  ASSERT_TRUE(room_->Command("signon Ren\\xe9e Two"));
  // The literal is split because a hex escape takes in every hex digit after it, and the e would
  // join \xA9.
  EXPECT_EQ(Probe({"name"}),
            "Ren\xC3\xA9"
            "e Two");
  ASSERT_TRUE(room_->Command("signoff"));
  // Without a signed-on name the probe still exits with 0 and prints no name.
  EXPECT_EQ(Probe({"name"}), "");
}

TEST_F(ClientWindowInterface, KeywordArrivesWithTheSpaceTypedAfterIt) {
  Probe({"keyword", "Chat"});
  EXPECT_TRUE(room_->WaitFor("keyword", {"Chat "}));
}

TEST_F(ClientWindowInterface, InstantMessageSwitchOpensAndDismissesTheClientsBox) {
  Probe({"imsoff"});
  ASSERT_TRUE(room_->WaitFor("keyword", {"aol://9293:$IM_OFF "}));
  // The handle of this window, and of the box below, is kept so that the later waits for "closed"
  // prove that these very windows went away.
  const std::optional<Event> im = room_->WaitFor("opened", {});
  ASSERT_TRUE(im);
  EXPECT_EQ(im->ClassName(), "AOL Child");
  EXPECT_EQ(im->Caption(), "Send Instant Message");
  ASSERT_TRUE(room_->WaitFor("ims", {"Tarvish", "off"}));
  const std::optional<Event> box = room_->WaitFor("opened", {});
  ASSERT_TRUE(box);
  EXPECT_EQ(box->ClassName(), "#32770");
  EXPECT_EQ(box->Caption(), "America Online");
  EXPECT_TRUE(room_->WaitFor("closed", {box->Handle(), "#32770", "America Online"}));
  EXPECT_TRUE(room_->WaitFor("closed", {im->Handle(), "AOL Child", "Send Instant Message"}));

  // Switching on goes the same way; here two closings are awaited, without checking which windows
  // they are.
  Probe({"imson"});
  EXPECT_TRUE(room_->WaitFor("ims", {"Tarvish", "on"}));
  EXPECT_TRUE(room_->WaitFor("closed", {}));
  EXPECT_TRUE(room_->WaitFor("closed", {}));
}

bool IsInstantMessageWindow(const Event& event) {
  return event.ClassName() == "AOL Child" && event.Caption() == "Send Instant Message";
}

TEST_F(ClientWindowInterface, InstantMessageToAPersonIsDeliveredAndItsWindowCloses) {
  // The second pass makes the window's children one at a time, 150 ms apart, so that the send
  // icon comes last: the sender has to wait for it.
  for (const char* fault : {"fault none", "fault im-window slow 150"}) {
    SCOPED_TRACE(fault);
    ASSERT_TRUE(room_->Command(fault));
    Probe({"im", "Bob", "hello \xE2\x80\xBA Bob"});
    EXPECT_TRUE(room_->WaitFor("im", {"Bob", "hello \x9B Bob"}));
    // The handle is not known here, so the window is recognised by class and caption.
    EXPECT_TRUE(room_->WaitFor([](const Event& event) {
      return event.kind == "closed" && IsInstantMessageWindow(event);
    }));
  }
  // Looks through the events of both passes once they are over: a message to a person must not
  // have opened a message box, whose window class is #32770, at any point.
  for (const Event& event : room_->Events()) {
    EXPECT_FALSE(event.kind == "opened" && event.ClassName() == "#32770") << event.line;
  }
}

}  // namespace
