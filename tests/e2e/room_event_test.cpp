// The practice room's events read by field name: each name finds its field in lines the room
// writes, and a name the kind lacks, a line cut short or an unreadable line fails loudly.
#include "tests/e2e/room_event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "practice/event_line.h"

namespace e2e {
namespace {

// Takes the kind first, then its values, and sends them through the room's own formatter and back
// through the parser, so escaping is covered along with the lookup.
Event Written(std::initializer_list<std::string_view> fields) {
  std::string line = practice::FormatEventLine(fields);
  line.pop_back();  // the "\n"
  return ParseRoomEvent(line);
}

TEST(RoomEvent, EachNameReadsItsOwnFieldOfTheKind) {
  // The tab inside the text must come back as part of the value and not split it in two.
  const Event said = Written({"said", "Lobby", "Tarvish", "hi\tthere", "1234567"});
  EXPECT_EQ(said.Room(), "Lobby");
  EXPECT_EQ(said.Speaker(), "Tarvish");
  EXPECT_EQ(said.Text(), "hi\tthere");
  EXPECT_EQ(said.Microseconds(), 1234567);

  const Event opened = Written({"opened", "0x1a2", "AOL Child", "Send Instant Message"});
  EXPECT_EQ(opened.Handle(), "0x1a2");
  EXPECT_EQ(opened.ClassName(), "AOL Child");
  EXPECT_EQ(opened.Caption(), "Send Instant Message");

  // The "to" field has no accessor of its own, so it is asked for by name.
  const Event im = Written({"im", "$IM_OFF", "=)"});
  EXPECT_EQ(im.Field("to"), "$IM_OFF");
  EXPECT_EQ(im.Text(), "=)");

  // The empty caption must keep its place: were it dropped, "height" at index 7 would give "1"
  // instead of "4". The flags alternate so that a shift by one shows.
  const Event window =
      Written({"window", "0x10", "42", "napwell", "", "1", "2", "3", "4", "1", "0", "1", "0"});
  EXPECT_EQ(window.Field("process"), "42");
  EXPECT_EQ(window.Field("height"), "4");
  EXPECT_EQ(window.Field("topmost"), "1");
  EXPECT_EQ(window.Field("taskbar"), "0");
}

TEST(RoomEvent, AFieldTheEventCannotHaveThrowsNamingKindFieldAndLine) {
  struct Case {
    const char* why;
    Event event;
    std::string name;
  };
  // The first two cases fail because the kind's list lacks the name, the third because index 2
  // lies past two values, and the last two because the kind is not in the table. The final line
  // ends in a lone backslash, which makes it unreadable.
  const Case cases[] = {
      {"the kind has no such field", Written({"keyword", "aol://9293:$IM_ON"}), "speaker"},
      {"lost lines carry no time", Written({"lost", "Lobby", "Tarvish", "hi"}), "microseconds"},
      {"the line ends early", Written({"said", "Lobby", "Tarvish"}), "text"},
      {"the kind is unknown", Written({"party", "Lobby"}), "room"},
      {"the line does not parse", ParseRoomEvent("said\tLobby\\"), "room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    try {
      c.event.Field(c.name);
      // Reached only when Field returned normally; an exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("\"" + c.event.kind + "\""), std::string::npos) << message;
      EXPECT_NE(message.find("\"" + c.name + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.event.line), std::string::npos) << message;
    }
  }
  // Here the field exists, so the exception comes from reading "soon" as a number and not from the
  // lookup.
  EXPECT_THROW(Written({"said", "Lobby", "Tarvish", "hi", "soon"}).Microseconds(),
               std::logic_error);
}

}  // namespace
}  // namespace e2e
