#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/instant_messages.h"
#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_event_loop.h"
#include "tests/unit/fakes/fake_window_tree.h"

namespace napwell::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(EnterKeyword, TypesTheKeywordThenASpaceThenEnterIntoTheKeywordBox) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);

  // The order is the point: the keys act on the text already in the box, so Enter has to come
  // last.
  EnterKeyword(tree, "aol://9293:Buddy");

  EXPECT_EQ(tree.Messages(),
            (std::vector<WindowMessage>{SentText(client.keyword_box(), "aol://9293:Buddy"),
                                        Sent(client.keyword_box(), wm::kChar, 32),
                                        Sent(client.keyword_box(), wm::kChar, 13)}));
}

TEST(EnterKeyword, ReachesNoWindowWithoutTheToolbarChain) {
  FakeWindowTree tree;
  const WindowHandle frame = tree.Add(0, "AOL Frame25");
  const WindowHandle toolbar = tree.Add(frame, "AOL Toolbar");
  // The combo box sits one level too deep.
  tree.Add(tree.Add(tree.Add(toolbar, "_AOL_Toolbar"), "Other"), "_AOL_Combobox");

  EXPECT_FALSE(EnterKeyword(tree, "news"));

  // The text goes to handle 0, where no window takes it. EnterKeyword then returns false and does
  // not send the space or the Enter.
  EXPECT_EQ(tree.Messages(), (std::vector<WindowMessage>{SentText(0, "news")}));
}

// The client side of an instant message: the keyword box goes to "aol://9293:NAME", and the test
// decides when the window opens and what the send icon does.
struct InstantMessageClient {
  // The reaction keeps this object's address, so the object must not be copied or moved after it
  // is built.
  InstantMessageClient() {
    tree.React(client.keyword_box(), wm::kChar, [this](const WindowMessage& message) {
      // napwell types a space (32) before Enter (13), and a link is followed on Enter alone.
      if (message.wparam != 13) return;
      std::string keyword = tree.Text(client.keyword_box());
      // Drops spaces at the end so that they don't become part of the recipient. For text that is
      // empty or all spaces, find_last_not_of gives npos, npos + 1 wraps to 0, and everything is
      // erased.
      keyword.erase(keyword.find_last_not_of(' ') + 1);
      constexpr std::string_view kLink = "aol://9293:";
      // on_link is empty until a test sets it, and calling an empty std::function throws. A client
      // without a handler just opens nothing.
      if (keyword.starts_with(kLink) && on_link) on_link(keyword.substr(kLink.size()));
    });
  }

  // The whole window opens `delay` after the link; releasing its send icon runs on_send.
  void OpenWindowAfter(milliseconds delay) {
    on_link = [this, delay](const std::string& recipient) {
      loop.Schedule(delay, [this, recipient] {
        im = client.AddInstantMessageWindow(recipient);
        tree.React(im.icons[8], wm::kLButtonUp,
                   [this, recipient](const WindowMessage&) { on_send(recipient); });
      });
    };
  }

  // A message box of the client, and its button.
  void AddMessageBox() { box_button = tree.Children(client.AddMessageBox()).front(); }

  // The messages from the send icon's press on.
  std::vector<WindowMessage> MessagesFromPress() const {
    const auto& all = tree.Messages();
    // If nothing was pressed this finds the end of the list, and the result is empty.
    const auto press = std::find_if(all.begin(), all.end(), [](const WindowMessage& m) {
      return m.message == wm::kLButtonDown;
    });
    return {press, all.end()};
  }

  // The send icon's press and release, then what follows.
  std::vector<WindowMessage> PressAndRelease(std::vector<WindowMessage> then = {}) const {
    // Uses the handles of the window that was opened, so it has to be called after the run.
    std::vector<WindowMessage> messages{Sent(im.icons[8], wm::kLButtonDown),
                                        Sent(im.icons[8], wm::kLButtonUp)};
    messages.insert(messages.end(), then.begin(), then.end());
    return messages;
  }

  std::vector<WindowMessage> KeywordMessages(const std::string& keyword) const {
    return {SentText(client.keyword_box(), keyword), Sent(client.keyword_box(), wm::kChar, 32),
            Sent(client.keyword_box(), wm::kChar, 13)};
  }

  FakeWindowTree tree;
  // Built from tree, so tree must be declared above it: members are initialised in the order of
  // their declaration.
  FakeClientWindows client{tree};
  FakeEventLoop loop;
  FakeInstantMessageWindow im;
  WindowHandle box_button = 0;
  std::function<void(const std::string& recipient)> on_link;
  // Does nothing by default, so that releasing the icon never calls an empty function.
  std::function<void(const std::string& recipient)> on_send = [](const std::string&) {};
};

// GoogleTest makes a new object for each test, so each starts with fresh windows and a clock at
// zero.
class InstantMessageTest : public ::testing::Test, protected InstantMessageClient {};

TEST_F(InstantMessageTest, SwitchingInstantMessagesOffSendsSmileToImOffAndDismissesTheBox) {
  std::string setting = "on";
  WindowHandle button = 0;
  OpenWindowAfter(milliseconds(300));
  on_send = [&](const std::string& recipient) {
    // The setting changes only if the text is already in the box when the icon is released, so
    // this also proves that typing comes before the press.
    if (recipient == "$IM_OFF" && tree.Text(im.text_box) == "=)") setting = "off";
    loop.Schedule(milliseconds(150), [&] {
      const WindowHandle box = client.AddMessageBox();
      // Kept here because the box is gone by the time the expected messages are written down.
      button = tree.Children(box).front();
    });
  };

  SetInstantMessagesOff(tree, loop);

  // The full order: keyword, text, press and release of the icon, then the space key on the box's
  // button, and the close of the window last.
  std::vector<WindowMessage> expected = KeywordMessages("aol://9293:$IM_OFF");
  expected.insert(expected.end(),
                  {SentText(im.text_box, "=)"), Sent(im.icons[8], wm::kLButtonDown),
                   Sent(im.icons[8], wm::kLButtonUp), Posted(button, wm::kKeyDown, wm::kVkSpace),
                   Posted(button, wm::kKeyUp, wm::kVkSpace), Posted(im.window, wm::kClose)});
  EXPECT_EQ(tree.Messages(), expected);
  EXPECT_EQ(setting, "off");
  EXPECT_EQ(tree.FindWindowA("#32770", std::string("America Online")), 0u);
  EXPECT_FALSE(tree.IsWindow(im.window));
  // 300 ms until the window opens and 150 ms until the box appears. Both waits end as soon as the
  // thing waited for is there, with no fixed pause on top.
  EXPECT_EQ(loop.Elapsed(), milliseconds(450));
}

TEST_F(InstantMessageTest, SwitchingInstantMessagesOnSendsSmileToImOn) {
  std::string recipient_seen;
  OpenWindowAfter(milliseconds(0));
  on_send = [&](const std::string& recipient) {
    recipient_seen = recipient;
    client.AddMessageBox();
  };

  SetInstantMessagesOn(tree, loop);

  EXPECT_EQ(recipient_seen, "$IM_ON");
  EXPECT_EQ(tree.Messages().front(), SentText(client.keyword_box(), "aol://9293:$IM_ON"));
  EXPECT_FALSE(tree.IsWindow(im.window));
}

TEST_F(InstantMessageTest, TheSendIconIsPressedOnlyOnceAllNineIconsExist) {
  // The client builds the window one child per pass: the window, its text box, then each icon.
  int icons_when_pressed = 0;
  std::function<void()> add_icon = [&] {
    im.icons.push_back(tree.Add(im.window, "_AOL_Icon"));
    tree.React(im.icons.back(), wm::kLButtonDown, [&](const WindowMessage&) {
      icons_when_pressed = static_cast<int>(im.icons.size());
    });
    if (im.icons.size() < 12) loop.Schedule(milliseconds(0), add_icon);
  };
  on_link = [&](const std::string&) {
    loop.Schedule(milliseconds(0), [&] {
      im.window = tree.Add(client.mdi_area(), "AOL Child", "Send Instant Message");
      tree.Add(im.window, "Static", "To: Buddy");
      loop.Schedule(milliseconds(0), [&] {
        im.text_box = tree.Add(im.window, "RICHCNTL");
        loop.Schedule(milliseconds(0), add_icon);
      });
    });
  };

  SendInstantMessage(tree, loop, "Buddy", "hello");

  EXPECT_EQ(icons_when_pressed, 9);
  const std::vector<WindowMessage> from_press = MessagesFromPress();
  ASSERT_GE(from_press.size(), 2u);
  EXPECT_EQ(from_press[0], Sent(im.icons[8], wm::kLButtonDown));
  EXPECT_EQ(from_press[1], Sent(im.icons[8], wm::kLButtonUp));
}

// The window opens after the keyword, as the one napwell asked for, but with too few icons.
TEST(SendInstantMessage, WithFewerThanNineIconsNothingIsPressedAndTheWaitGivesUpAtItsBound) {
  for (int icon_count : {0, 1, 4, 5, 8}) {
    InstantMessageClient c;
    c.on_link = [&c, icon_count](const std::string&) {
      c.loop.Schedule(milliseconds(100), [&c, icon_count] {
        c.im = c.client.AddInstantMessageWindow("Buddy", icon_count);
      });
    };

    SendInstantMessage(c.tree, c.loop, "Buddy", "hello");

    ASSERT_TRUE(c.tree.IsWindow(c.im.window)) << icon_count << " icons";
    EXPECT_EQ(c.tree.Messages(), c.KeywordMessages("aol://9293:Buddy")) << icon_count << " icons";
    EXPECT_EQ(c.loop.Elapsed(), seconds(10)) << icon_count << " icons";
  }
}

TEST_F(InstantMessageTest, AWindowThatNeverOpensEndsTheFirstWaitAtItsBoundWithNothingTyped) {
  SendInstantMessage(tree, loop, "Buddy", "hello");

  EXPECT_EQ(tree.Messages(), KeywordMessages("aol://9293:Buddy"));
  EXPECT_EQ(loop.Elapsed(), seconds(10));
  // It slept between passes rather than spinning.
  EXPECT_LE(loop.passes(), 10000 / 20 + 1);
}

TEST_F(InstantMessageTest, WithoutClientTheKeywordGoesNowhereAndTheWaitGivesUp) {
  FakeWindowTree no_client;
  // Works on an empty tree of its own; only the clock comes from the fixture.
  SendInstantMessage(no_client, loop, "Buddy", "hello");

  EXPECT_EQ(no_client.Messages(), (std::vector<WindowMessage>{SentText(0, "aol://9293:Buddy")}));
  EXPECT_EQ(loop.Elapsed(), seconds(10));
}

// A client that stops answering while napwell types: nothing is pressed after a box that did not
// take its text in time.
TEST_F(InstantMessageTest, NothingIsPressedAfterABoxThatDidNotTakeItsText) {
  OpenWindowAfter(milliseconds(0));
  bool sent = false;
  on_send = [&](const std::string&) { sent = true; };
  // The old handler is copied into open before on_link is replaced, so the new one can call it and
  // then add a step.
  on_link = [this, open = on_link](const std::string& recipient) {
    open(recipient);
    // Scheduled after the window's opening and with the same delay, so im.text_box is already set
    // when this runs.
    loop.Schedule(milliseconds(0), [this] { tree.SetAnswering(im.text_box, false); });
  };

  SetInstantMessagesOff(tree, loop);

  EXPECT_FALSE(sent);
  EXPECT_TRUE(tree.MessagesTo(im.icons[8]).empty());
  // The text was tried and is the last message sent. When the box does not take it, the icon is
  // not pressed, as that would send something other than "=)".
  EXPECT_EQ(tree.Messages().back(), SentText(im.text_box, "=)"));
}

TEST(EnterKeyword, PressesNothingMoreOnceTheKeywordBoxStopsAnswering) {
  FakeWindowTree tree;
  FakeClientWindows client(tree);
  // The box can still be found, unlike in the test without the toolbar chain, but a text that is
  // not taken in time stops the keys all the same.
  tree.SetAnswering(client.keyword_box(), false);

  EXPECT_FALSE(EnterKeyword(tree, "news"));
  EXPECT_EQ(tree.Messages(), (std::vector<WindowMessage>{SentText(client.keyword_box(), "news")}));
}

// The second wait, after the send icon, ends in one of four ways; the window opens 100 ms after
// the keyword in each, and `from_press` is what napwell sends from the send icon's press on.
TEST(SendInstantMessage, TheSecondWaitEndsAsItsOutcomeSays) {
  const struct {
    const char* outcome;
    // Runs before the message is sent, on a client whose window is already set to open after 100
    // ms.
    std::function<void(InstantMessageClient&)> arrange;
    // A function and not a list, because the handles it names are known only after the run.
    std::function<std::vector<WindowMessage>(const InstantMessageClient&)> from_press;
    milliseconds waited;
    bool window_open_after;
  } cases[] = {
      {"the window closes by itself after the send: no key, no close",
       [](InstantMessageClient& c) {
         c.on_send = [&c](const std::string&) {
           // The window opens at 100 ms and goes 200 ms after the send, which makes the 300 ms
           // expected.
           c.loop.Schedule(milliseconds(200), [&c] { c.tree.Remove(c.im.window); });
         };
       },
       [](const InstantMessageClient& c) { return c.PressAndRelease(); }, milliseconds(300), false},
      {"no outcome: the wait ends at its bound with nothing pressed or closed",
       [](InstantMessageClient&) {},
       [](const InstantMessageClient& c) { return c.PressAndRelease(); },
       milliseconds(100) + seconds(10), true},
      {"a box that opened for another reason ends the wait and is dismissed",
       [](InstantMessageClient& c) { c.AddMessageBox(); },
       [](const InstantMessageClient& c) {
         return c.PressAndRelease({Posted(c.box_button, wm::kKeyDown, wm::kVkSpace),
                                   Posted(c.box_button, wm::kKeyUp, wm::kVkSpace),
                                   Posted(c.im.window, wm::kClose)});
       },
       milliseconds(100), false},
      {"the box opens as the window closes: its button is still pressed",
       [](InstantMessageClient& c) {
         c.on_send = [&c](const std::string&) {
           // Both signs of an end are there together. The box has to be looked after even though
           // the window is gone; the close then goes to handle 0, where it reaches nothing.
           c.tree.Remove(c.im.window);
           c.AddMessageBox();
         };
       },
       [](const InstantMessageClient& c) {
         return c.PressAndRelease({Posted(c.box_button, wm::kKeyDown, wm::kVkSpace),
                                   Posted(c.box_button, wm::kKeyUp, wm::kVkSpace),
                                   Posted(0, wm::kClose)});
       },
       milliseconds(100), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    InstantMessageClient client;
    client.OpenWindowAfter(milliseconds(100));
    c.arrange(client);

    SendInstantMessage(client.tree, client.loop, "Buddy", "hello");

    EXPECT_EQ(client.MessagesFromPress(), c.from_press(client));
    EXPECT_EQ(client.loop.Elapsed(), c.waited);
    EXPECT_EQ(client.tree.IsWindow(client.im.window), c.window_open_after);
    // Holds for each row: a box that appeared was dismissed, and the other rows never had one.
    EXPECT_EQ(client.tree.FindWindowA("#32770", std::string("America Online")), 0u);
  }
}

// The person's own message windows, open before the keyword (a draft to a friend in each), are
// never written into, pressed or closed, wherever they lie in child order; the message goes into
// the window the keyword opened, and when none opens, nowhere.
TEST_F(InstantMessageTest, ThePersonsOwnMessageWindowsAreNeverTouched) {
  const struct {
    const char* name;
    std::vector<bool> own_in_front;  // one own window per entry: in front of the new one, or behind
    bool new_window_opens;
  } cases[] = {
      {"one in front", {true}, true},
      {"one behind", {false}, true},
      {"one in front and one behind", {true, false}, true},
      {"one in front, no new window", {true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindowTree own_tree;
    FakeClientWindows own_client(own_tree);
    FakeEventLoop own_loop;
    std::vector<FakeInstantMessageWindow> own;
    for (std::size_t i = 0; i < c.own_in_front.size(); ++i) {
      own.push_back(own_client.AddInstantMessageWindow("Friend"));
      own_tree.SetText(own.back().text_box, "see you at eight?");
    }
    FakeInstantMessageWindow opened;
    own_tree.React(own_client.keyword_box(), wm::kChar, [&](const WindowMessage& message) {
      if (message.wparam != 13 || !c.new_window_opens) return;
      own_loop.Schedule(milliseconds(100), [&] {
        opened = own_client.AddInstantMessageWindow("$IM_OFF");
        // The client puts a new window first; the person's windows said to lie in front of it
        // come back in front.
        own_tree.BringToFront(opened.window);
        for (std::size_t i = 0; i < own.size(); ++i) {
          if (c.own_in_front[i]) own_tree.BringToFront(own[i].window);
        }
        own_tree.React(opened.icons[8], wm::kLButtonUp,
                       [&](const WindowMessage&) { own_client.AddMessageBox(); });
      });
    });

    SetInstantMessagesOff(own_tree, own_loop);

    for (const FakeInstantMessageWindow& window : own) {
      EXPECT_EQ(own_tree.Text(window.text_box), "see you at eight?");
      EXPECT_TRUE(own_tree.IsWindow(window.window));
      for (WindowHandle child : own_tree.Children(window.window)) {
        EXPECT_TRUE(own_tree.MessagesTo(child).empty());
      }
      EXPECT_TRUE(own_tree.MessagesTo(window.window).empty());
    }
    if (c.new_window_opens) {
      EXPECT_EQ(own_tree.MessagesTo(opened.text_box),
                (std::vector<WindowMessage>{SentText(opened.text_box, "=)")}));
      EXPECT_EQ(own_tree.MessagesTo(opened.icons[8]).size(), 2u);
      EXPECT_FALSE(own_tree.IsWindow(opened.window));
    } else {
      EXPECT_EQ(own_tree.Messages(), KeywordMessages("aol://9293:$IM_OFF"));
      EXPECT_EQ(own_loop.Elapsed(), seconds(10));
    }
  }
}

// The person opens a message to a friend while napwell waits for its own window, or for the
// client's box after sending: the friend's window is new too, and may come first in child order,
// but it shows another recipient. It keeps its draft and stays open; the message goes into
// napwell's window, which is the one closed, or nowhere when that one never opens. The client's box
// comes 300 ms after the send.
TEST(SendInstantMessage, AWindowThePersonOpensDuringTheWaitIsNeverTouched) {
  const struct {
    const char* name;
    std::optional<milliseconds> own_opens_after;  // none: napwell's window never opens
    milliseconds friend_opens_after;
    std::string friend_recipient;
  } cases[] = {
      {"the friend's opens first and stays first", milliseconds(300), milliseconds(200), "Friend"},
      {"the friend's opens in front of napwell's while the box is due", milliseconds(100),
       milliseconds(200), "Friend"},
      {"only the friend's opens", std::nullopt, milliseconds(200), "Friend"},
      {"a friend whose name holds napwell's recipient", milliseconds(300), milliseconds(200),
       "$IM_OFF2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstantMessageClient client;
    FakeInstantMessageWindow friends;
    client.on_link = [&](const std::string& recipient) {
      if (c.own_opens_after) {
        client.loop.Schedule(*c.own_opens_after, [&client, recipient] {
          client.im = client.client.AddInstantMessageWindow(recipient);
          client.tree.React(client.im.icons[8], wm::kLButtonUp, [&client](const WindowMessage&) {
            client.loop.Schedule(milliseconds(300), [&client] { client.AddMessageBox(); });
          });
        });
      }
      client.loop.Schedule(c.friend_opens_after, [&] {
        friends = client.client.AddInstantMessageWindow(c.friend_recipient);
        client.tree.BringToFront(friends.window);
        client.tree.SetText(friends.text_box, "see you at eight?");
      });
    };

    SetInstantMessagesOff(client.tree, client.loop);

    EXPECT_EQ(client.tree.Text(friends.text_box), "see you at eight?");
    EXPECT_TRUE(client.tree.IsWindow(friends.window));
    EXPECT_TRUE(client.tree.MessagesTo(friends.icons[8]).empty());
    EXPECT_TRUE(client.tree.MessagesTo(friends.window).empty());
    if (c.own_opens_after) {
      EXPECT_EQ(client.tree.MessagesTo(client.im.text_box),
                (std::vector<WindowMessage>{SentText(client.im.text_box, "=)")}));
      EXPECT_EQ(client.tree.MessagesTo(client.im.window),
                (std::vector<WindowMessage>{Posted(client.im.window, wm::kClose)}));
    } else {
      EXPECT_EQ(client.tree.Messages(), client.KeywordMessages("aol://9293:$IM_OFF"));
    }
  }
}

// The person closes one of their own message windows while napwell walks over them: the walk
// starts over, and neither the closing window nor one behind it is taken for the new one.
TEST_F(InstantMessageTest, AnOwnWindowClosedUnderTheWalkIsNotTakenForTheNewOne) {
  const struct {
    const char* name;
    void (FakeWindowTree::*close)(WindowHandle);
  } cases[] = {{"gone", &FakeWindowTree::Remove}, {"being destroyed", &FakeWindowTree::Unlink}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindowTree own_tree;
    FakeClientWindows own_client(own_tree);
    FakeEventLoop own_loop;
    const FakeInstantMessageWindow closing = own_client.AddInstantMessageWindow("Buddy");
    const FakeInstantMessageWindow behind = own_client.AddInstantMessageWindow("Buddy");
    own_tree.SetText(behind.text_box, "draft");
    own_tree.OnFound(closing.window, [&] { (own_tree.*c.close)(closing.window); });

    SendInstantMessage(own_tree, own_loop, "Buddy", "hello");

    EXPECT_EQ(own_tree.Text(behind.text_box), "draft");
    EXPECT_TRUE(own_tree.MessagesTo(behind.icons[8]).empty());
    EXPECT_EQ(own_tree.Messages(), KeywordMessages("aol://9293:Buddy"));
  }
}

TEST_F(InstantMessageTest, HandlersDueDuringTheWaitsRunInsideThem) {
  const FakeRoom room = client.AddRoom("User1");
  OpenWindowAfter(milliseconds(500));
  on_send = [&](const std::string&) {
    loop.Schedule(milliseconds(500), [&] { tree.Remove(im.window); });
  };
  // Due at 200 ms, inside the first wait, which lasts until the window opens at 500 ms.
  loop.Schedule(milliseconds(200), [&] { SendChatLine(tree, "tick in first wait"); });
  // Due at 700 ms, inside the second wait, which lasts from the send at 500 ms until the window
  // goes at 1000 ms.
  loop.Schedule(milliseconds(700), [&] { SendChatLine(tree, "tick in second wait"); });

  SendInstantMessage(tree, loop, "Buddy", "hello");

  EXPECT_EQ(
      client.TranscriptLines(room),
      (std::vector<std::string>{"User1:\ttick in first wait", "User1:\ttick in second wait"}));
  const auto& all = tree.Messages();
  // Gives a message's place in the record. One that is absent gets the length of the list, which
  // would satisfy the second comparison below, so it is the transcript check above that proves
  // both ticks were sent.
  const auto position = [&](const WindowMessage& message) {
    return std::find(all.begin(), all.end(), message) - all.begin();
  };
  EXPECT_LT(position(SentText(room.input_box, "tick in first wait")),
            position(SentText(im.text_box, "hello")));
  EXPECT_GT(position(SentText(room.input_box, "tick in second wait")),
            position(Sent(im.icons[8], wm::kLButtonUp)));
}

}  // namespace
}  // namespace napwell::testing
