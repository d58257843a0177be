#include <gtest/gtest.h>

#include <chrono>

#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_event_loop.h"
#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(SendChatLine, SetsTheSecondRichTextOfTheRoomThenPressesEnter) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  const FakeRoom room = client.AddRoom("User1");

  SendChatLine(tree, "<font face=\"Arial\">  hello › there");

  // The whole vector is compared, so the text must come before the Enter character and no further
  // message may go to any window.
  EXPECT_EQ(tree.Messages(), (std::vector<WindowMessage>{
                                 SentText(room.input_box, "<font face=\"Arial\">  hello › there"),
                                 Sent(room.input_box, wm::kChar, 13)}));
  EXPECT_EQ(client.TranscriptLines(room),
            (std::vector<std::string>{"User1:\t<font face=\"Arial\">  hello › there"}));
}

TEST(SendChatLine, GoesToTheFrontmostOfTwoRooms) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  const FakeRoom back = client.AddRoom("User1");
  const FakeRoom front = client.AddRoom("User1");
  tree.BringToFront(front.window);

  SendChatLine(tree, "hi");

  EXPECT_EQ(client.TranscriptLines(front), std::vector<std::string>{"User1:\thi"});
  EXPECT_TRUE(tree.MessagesTo(back.input_box).empty());
}

TEST(SendChatLine, ReachesNoWindowWithoutClientOrWithoutASecondRichText) {
  FakeWindowTree no_client;
  EXPECT_FALSE(SendChatLine(no_client, "hi"));
  // The text is still sent, to handle 0, and the tree records it there. No Enter follows, since
  // the text was not taken.
  EXPECT_EQ(no_client.Messages(), (std::vector<WindowMessage>{SentText(0, "hi")}));

  FakeWindowTree tree;
  FakeClientWindows client(tree);
  // This child has all four room classes, so it is found as the chat room; only the second
  // RICHCNTL is lacking. The text must then go to handle 0 and not fall back to the one rich text
  // there is.
  const WindowHandle room = client.AddMdiChild("One rich text");
  const WindowHandle only_rich_text = tree.Add(room, "RICHCNTL");
  for (const char* class_name : {"_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
    tree.Add(room, class_name);
  }
  EXPECT_FALSE(SendChatLine(tree, "hi"));
  EXPECT_TRUE(tree.MessagesTo(only_rich_text).empty());
  EXPECT_EQ(tree.MessagesTo(0).size(), 1u);
}

// A hung client does not take the line in time: Enter is not pressed on a box that may hold
// whatever the person at the keyboard typed; once the client answers again lines go out.
TEST(SendChatLine, PressesNoEnterOnABoxThatDidNotTakeTheLine) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  const FakeRoom room = client.AddRoom("User1");
  tree.SetAnswering(room.input_box, false);

  EXPECT_FALSE(SendChatLine(tree, "lost"));
  EXPECT_EQ(tree.MessagesTo(room.input_box),
            (std::vector<WindowMessage>{SentText(room.input_box, "lost")}));

  tree.SetAnswering(room.input_box, true);
  EXPECT_TRUE(SendChatLine(tree, "said"));
  // Only "said" appears: the line that failed is neither kept nor sent again later.
  EXPECT_EQ(client.TranscriptLines(room), std::vector<std::string>{"User1:\tsaid"});
}

// A client busy when Enter comes takes it later: the line may still show, and napwell says so.
TEST(SendChatLine, AnEnterNotAnsweredInTimeMayStillSayTheLine) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  const FakeRoom room = client.AddRoom("User1");
  tree.React(room.input_box, kSetTextMessage,
             [&](const WindowMessage&) { tree.SetAnswering(room.input_box, false); });

  EXPECT_TRUE(SendChatLine(tree, "late"));
  EXPECT_EQ(tree.MessagesTo(room.input_box),
            (std::vector<WindowMessage>{SentText(room.input_box, "late"),
                                        Sent(room.input_box, wm::kChar, 13)}));
}

TEST(WaitSeconds, ReturnsAfterTheSecondsHaveElapsedWithoutSpinning) {
  FakeEventLoop loop;
  WaitSeconds(loop, 1);
  EXPECT_EQ(loop.Elapsed(), seconds(1));
  // Nothing pending: one sleep straight to the deadline.
  EXPECT_EQ(loop.sleeps(), 1);
}

TEST(WaitSeconds, ReturnsAtOnceForNoTime) {
  for (int seconds_to_wait : {0, -5}) {
    FakeEventLoop loop;
    bool ran = false;
    // This handler is due at once, so it would run if the wait gave the loop even one turn. Zero
    // and negative seconds must both return before that.
    loop.Schedule(milliseconds(0), [&] { ran = true; });
    WaitSeconds(loop, seconds_to_wait);
    EXPECT_EQ(loop.Elapsed(), seconds(0));
    EXPECT_FALSE(ran) << seconds_to_wait;
  }
}

class PauseNestingTest : public ::testing::Test {
 protected:
  FakeWindowTree tree;
  FakeClientWindows client{tree};
  // Members are initialised in the order they are declared, so the tree must come before the
  // client and the client before the room.
  FakeRoom room = client.AddRoom("User1");
  FakeEventLoop loop;

  // A two-line announcement: a line, a one-second pause, a line.
  void SayPair(const std::string& first, const std::string& second) {
    SendChatLine(tree, first);
    WaitSeconds(loop, 1);
    SendChatLine(tree, second);
  }
};

TEST_F(PauseNestingTest, AHandlerDueInsideThePauseRunsThereAndItsLinesFallBetween) {
  loop.Schedule(milliseconds(300), [&] { SendChatLine(tree, "tick"); });

  SayPair("first", "second");

  EXPECT_EQ(client.TranscriptLines(room),
            (std::vector<std::string>{"User1:\tfirst", "User1:\ttick", "User1:\tsecond"}));
  EXPECT_EQ(loop.Elapsed(), seconds(1));
}

TEST_F(PauseNestingTest, ANestedPauseRunsToItsEndBeforeTheOuterOneReturns) {
  milliseconds nested_pair_ended_at{};
  // The handler starts at 600 ms and its own one-second pause ends at 1600 ms. The outer pause was
  // due at 1000 ms but cannot return until the handler does, so "second" comes last and the outer
  // wait adds no time of its own.
  loop.Schedule(milliseconds(600), [&] {
    SayPair("tick one", "tick two");
    nested_pair_ended_at = std::chrono::duration_cast<milliseconds>(loop.Elapsed());
  });

  SayPair("first", "second");

  EXPECT_EQ(client.TranscriptLines(room),
            (std::vector<std::string>{"User1:\tfirst", "User1:\ttick one", "User1:\ttick two",
                                      "User1:\tsecond"}));
  EXPECT_EQ(nested_pair_ended_at, milliseconds(1600));
  EXPECT_EQ(loop.Elapsed(), milliseconds(1600));
}

TEST_F(PauseNestingTest, AHandlerDueAfterThePauseDoesNotRunInsideIt) {
  bool ran = false;
  // Due one millisecond past the end of the pause, so it must still be pending when the wait
  // returns.
  loop.Schedule(milliseconds(1001), [&] { ran = true; });
  WaitSeconds(loop, 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(loop.Elapsed(), seconds(1));
}

}  // namespace
}  // namespace napwell::testing
