#include <gtest/gtest.h>

#include "client/lookups.h"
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
// different people, no one is the owner.
TEST(ReadSignedOnName, TakesTheOneNameOfTheWelcomeCaptionsAndNoneWhenTheyDisagree) {
  const struct {
    const char* name;
    std::vector<std::string> captions;  // MDI children in child order
    std::string signed_on;
  } cases[] = {
      {"one welcome among others", {"welcome, Lower!", "Re: Welcome, Reply!", "Welcome, User1!"},
       "User1"},
      {"the same name twice", {"Welcome, User1!", "Welcome, User1! You have mail."}, "User1"},
      {"two different names", {"Welcome, User1!", "Welcome, Mallory!"}, ""},
      {"a forged one behind the real one", {"Welcome, User1!", "Room", "Welcome, User2!"}, ""},
      {"a caption without a name beside a name", {"Welcome, !", "Welcome, User1!"}, ""},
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

TEST_F(LookupsTest, NoWelcomeWindowMeansNoName) {
  client.AddRoom("User1");
  client.AddMdiChild("Send Instant Message");
  EXPECT_EQ(ReadSignedOnName(tree), "");
}

}  // namespace
}  // namespace napwell::testing
