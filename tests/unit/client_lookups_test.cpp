#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/lookups.h"
#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

class LookupsTest : public ::testing::Test {
 protected:
  FakeWindowTree tree;
  FakeClientWindows client{tree};
};

TEST(LookupsWithoutClient, FindNoRoomAndNoName) {
  FakeWindowTree tree;
  EXPECT_EQ(LocateChatRoom(tree), 0u);
  EXPECT_EQ(ReadSignedOnName(tree), "");
  EXPECT_EQ(ReadWindowCaption(tree, 0), "");
}

TEST_F(LookupsTest, ReadWindowCaptionReadsTheWholeCaptionThroughTheAnsiCodePage) {
  EXPECT_EQ(ReadWindowCaption(tree, client.AddMdiChild("Café › Lobby")), "Café › Lobby");
  EXPECT_EQ(ReadWindowCaption(tree, client.AddMdiChild("")), "");
}

TEST_F(LookupsTest, ChatRoomIsTheFirstMdiChildWithAllFourClassesAsDirectChildren) {
  const WindowHandle no_static = client.AddMdiChild("No static");
  for (const char* class_name : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"}) {
    tree.Add(no_static, class_name);
  }
  // All four classes, but the static only one level down.
  const WindowHandle nested_static = client.AddMdiChild("Nested static");
  for (const char* class_name : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"}) {
    tree.Add(nested_static, class_name);
  }
  tree.Add(tree.Add(nested_static, "_AOL_Icon"), "_AOL_Static");
  EXPECT_EQ(LocateChatRoom(tree), 0u);

  const FakeRoom room = client.AddRoom("User1");
  EXPECT_EQ(LocateChatRoom(tree), room.window);
}

// The walk as the client sees it: every MDI child it visits is asked for all four room classes,
// in order, also after one of them was not found.
TEST_F(LookupsTest, EveryVisitedChildIsAskedForAllFourRoomClassesInOrder) {
  const std::vector<std::string> room_classes = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon",
                                                 "_AOL_Static"};
  const WindowHandle no_rich_text = client.AddMdiChild("No rich text");
  for (std::size_t i = 1; i < room_classes.size(); ++i) tree.Add(no_rich_text, room_classes[i]);
  const WindowHandle bare = client.AddMdiChild("Bare");
  const FakeRoom room = client.AddRoom("User1");
  // What each child holds of the four classes, in their order; 0 where it has none.
  const auto first_of_each = [&](WindowHandle child) {
    std::vector<WindowHandle> found;
    for (const std::string& class_name : room_classes) {
      found.push_back(tree.FindWindowExA(child, 0, class_name, std::nullopt));
    }
    return found;
  };
  const std::vector<WindowHandle> in_no_rich_text = first_of_each(no_rich_text);
  const std::vector<WindowHandle> in_room = first_of_each(room.window);

  const std::size_t before = tree.Lookups().size();
  EXPECT_EQ(LocateChatRoom(tree), room.window);

  std::vector<WindowLookup> expected = {
      {0, 0, "AOL Frame25", std::nullopt, client.frame()},
      {client.frame(), 0, "MDIClient", std::nullopt, client.mdi_area()},
  };
  const auto visit = [&](WindowHandle after, WindowHandle child,
                         const std::vector<WindowHandle>& found) {
    expected.push_back({client.mdi_area(), after, "AOL Child", std::nullopt, child});
    for (std::size_t i = 0; i < room_classes.size(); ++i) {
      expected.push_back({child, 0, room_classes[i], std::nullopt, found[i]});
    }
  };
  visit(0, no_rich_text, in_no_rich_text);
  visit(no_rich_text, bare, {0, 0, 0, 0});
  visit(bare, room.window, in_room);
  const std::vector<WindowLookup> seen(tree.Lookups().begin() + before, tree.Lookups().end());
  EXPECT_EQ(seen, expected);
}

TEST_F(LookupsTest, OfTwoRoomsTheFrontmostIsTheChatRoom) {
  const FakeRoom first = client.AddRoom("User1");
  const FakeRoom second = client.AddRoom("User1");
  EXPECT_EQ(LocateChatRoom(tree), first.window);

  tree.BringToFront(second.window);
  EXPECT_EQ(LocateChatRoom(tree), second.window);

  tree.Remove(second.window);
  EXPECT_EQ(LocateChatRoom(tree), first.window);
}

TEST_F(LookupsTest, ARoomOutsideTheMdiAreaIsNoChatRoom) {
  const WindowHandle outside = tree.Add(client.frame(), "AOL Child");
  for (const char* class_name : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
    tree.Add(outside, class_name);
  }
  EXPECT_EQ(LocateChatRoom(tree), 0u);
}

TEST(SignedOnNameFromCaption, TakesTheTextBetweenTheWelcomeAndTheFirstBang) {
  const struct {
    const char* caption;
    const char* name;
  } cases[] = {
      {"Welcome, User1!", "User1"},
      {"Welcome, User1! You have mail.", "User1"},
      {"Welcome, Screen Name!", "Screen Name"},
      {"Welcome, Zoë!", "Zoë"},
      {"Welcome, !", ""},
      {"Welcome, User1", ""},
      {"Welcome, ", ""},
      {"welcome, User1!", ""},
      {"Re: Welcome, User1!", ""},
      {"Welcome,User1!", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignedOnNameFromCaption(c.caption), c.name) << c.caption;
  }
}

// Any window can carry a caption that reads like the welcome window's: when two captions name
// different people, no one is the owner; a caption that names no one is no second name.
TEST(ReadSignedOnName, TakesTheOneNameOfTheWelcomeCaptionsAndNoneWhenTheyDisagree) {
  const struct {
    const char* name;
    std::vector<std::string> captions;  // MDI children in child order
    std::string signed_on;
  } cases[] = {
      {"one welcome among others",
       {"welcome, Lower!", "Re: Welcome, Reply!", "Welcome, User1!"},
       "User1"},
      {"the same name twice", {"Welcome, User1!", "Welcome, User1! You have mail."}, "User1"},
      {"two different names", {"Welcome, User1!", "Welcome, Mallory!"}, ""},
      {"a forged one behind the real one", {"Welcome, User1!", "Room", "Welcome, User2!"}, ""},
      {"a caption without a name in front of a name", {"Welcome, !", "Welcome, User1!"}, "User1"},
      {"a caption without a \"!\" in front of a name",
       {"Welcome, new members", "Welcome, User1!"},
       "User1"},
      {"a caption without a \"!\" behind a name", {"Welcome, User1!", "Welcome, User2"}, "User1"},
      {"nameless captions alone", {"Welcome, new members", "Welcome, !"}, ""},
      {"two names and a nameless caption between them",
       {"Welcome, User1!", "Welcome, new members", "Welcome, Mallory!"},
       ""},
      {"none", {"Send Instant Message", "Town Square"}, ""},
  };
  for (const auto& c : cases) {
    FakeWindowTree tree;
    FakeClientWindows client(tree);
    for (const std::string& caption : c.captions) client.AddMdiChild(caption);
    EXPECT_EQ(ReadSignedOnName(tree), c.signed_on) << c.name;
  }
}

TEST_F(LookupsTest, TheOwnerComesBackOnceTheOtherWelcomeCaptionIsGone) {
  client.AddWelcome("User1");
  const WindowHandle forged = client.AddMdiChild("Welcome, Mallory!");
  EXPECT_EQ(ReadSignedOnName(tree), "");
  tree.Remove(forged);
  EXPECT_EQ(ReadSignedOnName(tree), "User1");
}

// The client opens and closes MDI children while napwell walks them. A walk cannot go on from a
// child closed under it; it starts over, so that nothing behind that child goes unseen and
// nothing the client has closed decides the outcome.
// The window in front of the room and the welcome window closes as the walk stands on it: gone
// at once, or (as under Wine) being destroyed, still a window while the walk finds nothing after
// it. Each lookup finds what lies behind it all the same.
TEST(LookupsBesideAClosingWindow, AChildClosedUnderTheWalkHidesNothingBehindIt) {
  const struct {
    const char* name;
    void (FakeWindowTree::*close)(WindowHandle);
  } closes[] = {{"gone", &FakeWindowTree::Remove}, {"being destroyed", &FakeWindowTree::Unlink}};
  const struct {
    const char* name;
    std::function<void(FakeWindowTree&, FakeClientWindows&, const FakeRoom&)> look_and_check;
  } lookups[] = {
      {"the chat room", [](FakeWindowTree& tree, FakeClientWindows&,
                           const FakeRoom& room) { EXPECT_EQ(LocateChatRoom(tree), room.window); }},
      {"the signed-on name", [](FakeWindowTree& tree, FakeClientWindows&,
                                const FakeRoom&) { EXPECT_EQ(ReadSignedOnName(tree), "User1"); }},
      {"the room a line is said in",
       [](FakeWindowTree& tree, FakeClientWindows& client, const FakeRoom& room) {
         EXPECT_TRUE(SendChatLine(tree, "back in a bit"));
         EXPECT_EQ(client.TranscriptLines(room),
                   (std::vector<std::string>{"User1:\tback in a bit"}));
       }},
  };
  for (const auto& close : closes) {
    for (const auto& lookup : lookups) {
      SCOPED_TRACE(std::string(lookup.name) + ", the window in front " + close.name);
      FakeWindowTree tree;
      FakeClientWindows client(tree);
      const FakeRoom room = client.AddRoom("User1");
      client.AddWelcome("User1");
      const WindowHandle in_front = client.AddMdiChild("Send Instant Message");
      tree.BringToFront(in_front);
      tree.OnFound(in_front, [&] { (tree.*close.close)(in_front); });
      lookup.look_and_check(tree, client, room);
    }
  }
}

// Signing on another name: the old welcome window closes and the new one opens in front while
// the walk has read the old name and stands on the child behind it.
TEST_F(LookupsTest, SigningOnAnotherNameDuringTheWalkNamesTheNewOne) {
  const WindowHandle old_welcome = client.AddWelcome("Other");
  const WindowHandle instant_message = client.AddMdiChild("Send Instant Message");
  tree.OnFound(instant_message, [&] {
    tree.Remove(old_welcome);
    tree.Remove(instant_message);
    tree.BringToFront(client.AddWelcome("User1"));
  });
  EXPECT_EQ(ReadSignedOnName(tree), "User1");
}

TEST_F(LookupsTest, AClientThatClosesEveryChildAsItIsFoundIsNotWalkedForEver) {
  client.AddRoom("User1");
  WindowHandle front = 0;
  std::function<void()> replace_front = [&] {
    if (front != 0) tree.Remove(front);
    front = client.AddMdiChild("Busy");
    tree.BringToFront(front);
    tree.OnFound(front, replace_front);
  };
  replace_front();
  EXPECT_EQ(LocateChatRoom(tree), 0u);
}

TEST_F(LookupsTest, NoWelcomeWindowMeansNoName) {
  client.AddRoom("User1");
  client.AddMdiChild("Send Instant Message");
  EXPECT_EQ(ReadSignedOnName(tree), "");
}

}  // namespace
}  // namespace napwell::testing
