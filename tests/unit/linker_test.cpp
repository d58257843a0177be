#include "core/linker.h"

#include <gtest/gtest.h>

#include "tests/unit/fakes/core_fakes.h"

namespace napwell {
namespace {

TEST(LinkLine, JoinsUrlAndNameWithNothingTrimmedOrEscaped) {
  EXPECT_EQ(ComposeLinkLine("my site", "http://example.org"),
            "< a href=http://example.org>my site</a>");
  EXPECT_EQ(ComposeLinkLine("", ""), "< a href=></a>");
  // The quote, the bracket and the outer spaces all pass through unchanged.
  EXPECT_EQ(ComposeLinkLine(" <b>a</b> ", " u\"> "), "< a href= u\"> > <b>a</b> </a>");
}

TEST(UnloadLinker, ClearsAnnouncesWithTheCurrentAsciiThenHides) {
  using namespace testing;
  FakeChatRoom room;
  FakeMainWindow window{room.events};
  // Differs from the default, so the expected line proves the ascii comes from the window.
  window.ascii = "~";
  FakeLinker linker{room.events};
  Announcer announcer{room, window};
  UnloadLinker(linker, announcer);
  const std::string unloaded =
      "<font color=#000000 face=arial>~ napwell by tarvish, linker unloaded.";
  EXPECT_EQ(room.events, (CoreEvents{LinkerBoxesCleared{}, Said{unloaded}, LinkerHidden{}}));
}

}  // namespace
}  // namespace napwell
