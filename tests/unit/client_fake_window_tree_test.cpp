// The fake window tree stands in for Windows in every client test, so its lookup rules are
// checked here against what the Win32 calls do.
#include <gtest/gtest.h>

#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

// Child order is the order of adding until something is brought to the front. A search begins just
// after the start child, or at the first child when that is 0.
TEST(FakeWindowTree, FindsChildrenInChildOrderAfterTheStartChild) {
  FakeWindowTree tree;
  const WindowHandle parent = tree.Add(0, "AOL Child");
  const WindowHandle first = tree.Add(parent, "_AOL_Icon");
  tree.Add(parent, "RICHCNTL");
  const WindowHandle second = tree.Add(parent, "_AOL_Icon");

  EXPECT_EQ(tree.FindWindowExA(parent, 0, "_AOL_Icon", std::nullopt), first);
  EXPECT_EQ(tree.FindWindowExA(parent, first, "_AOL_Icon", std::nullopt), second);
  // The end of the children is reported as 0, which is what ends a walk.
  EXPECT_EQ(tree.FindWindowExA(parent, second, "_AOL_Icon", std::nullopt), 0u);

  tree.BringToFront(second);
  EXPECT_EQ(tree.FindWindowExA(parent, 0, "_AOL_Icon", std::nullopt), second);
}

TEST(FakeWindowTree, ParentZeroSearchesTopLevelWindowsAndClassesCountOnlyAsDirectChildren) {
  FakeWindowTree tree;
  const WindowHandle frame = tree.Add(0, "AOL Frame25");
  const WindowHandle mdi = tree.Add(frame, "MDIClient");
  tree.Add(mdi, "AOL Child", "Room");

  EXPECT_EQ(tree.FindWindowExA(0, 0, "AOL Frame25", std::nullopt), frame);
  EXPECT_EQ(tree.FindWindowA("AOL Frame25", std::nullopt), frame);
  // The MDIClient exists but lies one level down, and a search never goes below the direct
  // children.
  EXPECT_EQ(tree.FindWindowExA(0, 0, "MDIClient", std::nullopt), 0u);
  EXPECT_EQ(tree.FindWindowExA(frame, 0, "AOL Child", std::nullopt), 0u);
}

TEST(FakeWindowTree, AStartChildThatIsNotAChildOfTheParentFindsNothing) {
  FakeWindowTree tree;
  const WindowHandle a = tree.Add(0, "AOL Child");
  const WindowHandle b = tree.Add(0, "AOL Child");
  const WindowHandle in_a = tree.Add(a, "_AOL_Icon");
  tree.Add(b, "_AOL_Icon");

  // The start child is a live window, only under another parent. The search gives up and does not
  // begin again from b's first child.
  EXPECT_EQ(tree.FindWindowExA(b, in_a, "_AOL_Icon", std::nullopt), 0u);
  tree.Remove(in_a);
  // A stale start child gives the same 0 as the end of the children, so a caller can't tell from
  // the result alone whether its walk was complete or was broken off.
  EXPECT_EQ(tree.FindWindowExA(a, in_a, "_AOL_Icon", std::nullopt), 0u);
}

TEST(FakeWindowTree, CaptionsMatchWhenGivenAndCompareWithoutAsciiCase) {
  FakeWindowTree tree;
  tree.Add(0, "#32770", "Other");
  const WindowHandle box = tree.Add(0, "#32770", "America Online");

  EXPECT_EQ(tree.FindWindowA("#32770", std::string("America Online")), box);
  EXPECT_EQ(tree.FindWindowA("#32770", std::string("AMERICA ONLINE")), box);
  // The whole caption has to match; a beginning is not enough.
  EXPECT_EQ(tree.FindWindowA("#32770", std::string("America")), 0u);
}

TEST(FakeWindowTree, RemovingAWindowRemovesWhatIsInsideIt) {
  FakeWindowTree tree;
  const WindowHandle window = tree.Add(0, "AOL Child");
  const WindowHandle child = tree.Add(window, "RICHCNTL");
  tree.Remove(window);

  EXPECT_FALSE(tree.IsWindow(window));
  EXPECT_FALSE(tree.IsWindow(child));
  EXPECT_EQ(tree.FindWindowA("AOL Child", std::nullopt), 0u);
}

TEST(FakeWindowTree, TextIsKeptInCodePage1252) {
  FakeWindowTree tree;
  const WindowHandle window = tree.Add(0, "AOL Child", "€uro ›› é");

  // Each of these characters is one ANSI character.
  EXPECT_EQ(tree.GetWindowTextLengthA(window), 9);
  // The size counts the terminating zero, as in Win32: 10 holds all nine characters, 3 holds two,
  // and 0 holds none.
  EXPECT_EQ(tree.GetWindowTextA(window, 10), "€uro ›› é");
  EXPECT_EQ(tree.GetWindowTextA(window, 3), "€u");
  EXPECT_EQ(tree.GetWindowTextA(window, 0), "");

  tree.SendSetText(window, "漢 ok");
  // What the code page lacks is replaced before the text is stored, and the recorded message holds
  // the replaced text too.
  EXPECT_EQ(tree.Text(window), "? ok");
  EXPECT_EQ(tree.Messages().back(), SentText(window, "? ok"));
}

TEST(FakeWindowTree, CodePage1252MappingRoundTripsAndReplacesWhatItLacks) {
  const std::string every_byte = [] {
    std::string bytes;
    // Byte 0 is left out because it ends a string in the ANSI calls. The rest includes the five
    // bytes to which code page 1252 assigns no character, and they have to survive the round trip
    // as well.
    for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
  }();
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every_byte)), every_byte);
  EXPECT_EQ(Utf8ToCp1252("\xE2\x80\xBA"), "\x9B");
  // The literal is split because "\xFFb" would be read as one long hex escape. 0xFF never occurs
  // in UTF-8 and 0xC3 lacks its second byte, so each becomes one "?".
  EXPECT_EQ(Utf8ToCp1252("a\xFF"
                         "b\xC3"),
            "a?b?");
  // A character of four bytes becomes one "?" and not four.
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");
}

TEST(FakeWindowTree, RecordsEveryMessageAndHandleZeroSwallowsThem) {
  FakeWindowTree tree;
  const WindowHandle window = tree.Add(0, "Edit");
  int reactions = 0;
  tree.React(window, wm::kChar, [&](const WindowMessage&) { ++reactions; });
  // This reaction must never run: a message to handle 0 is recorded but reaches no window. The one
  // reaction counted below comes from the window's own kChar.
  tree.React(0, wm::kChar, [&](const WindowMessage&) { ++reactions; });

  tree.SendMessageA(0, wm::kChar, 13, 0);
  tree.SendMessageA(window, wm::kChar, 13, 0);
  tree.PostMessageA(window, wm::kKeyUp, wm::kVkSpace, 0);

  EXPECT_EQ(tree.Messages(),
            (std::vector<WindowMessage>{Sent(0, wm::kChar, 13), Sent(window, wm::kChar, 13),
                                        Posted(window, wm::kKeyUp, wm::kVkSpace)}));
  EXPECT_EQ(reactions, 1);
}

TEST(FakeWindowTree, CloseRemovesTheWindowAsDefWindowProcWould) {
  FakeWindowTree tree;
  const WindowHandle window = tree.Add(0, "AOL Child");
  // The fake acts on a posted close at once, so no event loop has to run before the window is
  // gone.
  tree.PostMessageA(window, wm::kClose, 0, 0);
  EXPECT_FALSE(tree.IsWindow(window));
}

}  // namespace
}  // namespace napwell::testing
