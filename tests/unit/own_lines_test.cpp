// napwell's own lines, known by what napwell did: what a client may do to a line napwell typed,
// and whether the line that shows is raised as napwell's echo or as a line of the room (a command,
// when the owner said it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/echo_text.h"
#include "client/scanner_poller.h"
#include "client/send_and_wait.h"
#include "tests/unit/fakes/fake_client_windows.h"
#include "tests/unit/fakes/fake_poll_timer.h"
#include "tests/unit/fakes/fake_window_tree.h"
#include "tests/unit/fakes/signed_on_speaker.h"

namespace napwell::testing {
namespace {

// A long line of napwell's, as its status line with a long reason is.
const std::string kLongLine =
    "startidle (u: sam) (r: gone to the shops for bread and milk and back again in an hour)";

TEST(EchoText, TellsWhatAClientMayShowOfALineFromAnotherLine) {
  const struct {
    const char* what;
    std::string shown;
    std::string expected;
    bool shows;
  } cases[] = {
      {"as typed", "adv napwell by tarvish.", "adv napwell by tarvish.", true},
      {"a character the code page lacks, as ?", "(r: ? back)", "(r: \u2665 back)", true},
      {"one outside the BMP, as ??", "(r: ?? back)", "(r: \U0001F600 back)", true},
      {"the no-break space", "a\u00A0b", "a b", true},
      {"spaces in a row, as one", "a b", "a   b", true},
      {"spaces at the ends gone", "adv", "  adv ", true},
      {"a no-break space beside a space", "a b", "a\u00A0 b", true},
      {"an entity napwell leaves, decoded", "x \u2665 y", "x &hearts; y", true},
      {"an entity napwell leaves, decoded and read as ?", "x ? y", "x &hearts; y", true},
      {"an entity napwell leaves, as written", "x &hearts; y", "x &hearts; y", true},
      {"a numbered entity, decoded", "x ? y", "x &#1234567; y", true},
      {"cut at the client's limit", kLongLine.substr(0, 40), kLongLine, true},
      {"cut, with ...", kLongLine.substr(0, 40) + "...", kLongLine, true},
      {"cut, with \u2026", kLongLine.substr(0, 40) + "\u2026", kLongLine, true},
      {"cut, with spaces collapsed", "startidle (u: sam)  (r: gone to the shops for", kLongLine,
       true},
      {"the owner's short command that begins napwell's line", "adv", "adv napwell by tarvish.",
       false},
      {"cut shorter than any client cuts", kLongLine.substr(0, kShortestCutLine - 1), kLongLine,
       false},
      {"longer than the line", "adv napwell by tarvish. more", "adv napwell by tarvish.", false},
      {"another word", "adv napwell by tarvis.", "adv napwell by tarvish.", false},
      {"a ? where an ASCII character was", "adv napwell by tarvis?.", "adv napwell by tarvish.",
       false},
      {"a cut line that goes on differently", kLongLine.substr(0, 40) + "x", kLongLine, false},
      {"an ampersand that is no entity", "fish ? chips", "fish & chips", false},
      {"empty, for a line", "", "adv", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EchoText(c.shown).Shows(EchoText(c.expected)), c.shows) << c.what;
  }
}

// A room of a client whose host echoes what its user types only when the test says (the echo of
// napwell's line is the line as the row shows it), with "User1" signed on unless a row says.
struct OwnLinesRoom {
  explicit OwnLinesRoom(const std::string& signed_on)
      : scanner(
            tree,
            [this](const ScannedLine& line) {
              raised.push_back({line.speaker + ": " + line.text, line.echo});
            },
            SignedOnSpeaker(signed_on), timer) {
    client.HoldEchoes(room);
    scanner.Start();
  }

  // napwell types the line (as typed, and as napwell reads it rendered); the client holds it.
  void NapwellTypes(const std::string& typed, const std::string& displayed) {
    ASSERT_TRUE(SendChatLine(tree, typed));
    scanner.NoteLineSaid(typed, displayed);
  }
  void NapwellTypes(const std::string& text) { NapwellTypes(text, text); }
  // The line shows in the room, spoken by the speaker.
  void Shows(const std::string& speaker, const std::string& text) {
    client.Say(room, speaker, text);
  }
  void Poll() { scanner.OnPollTimer(); }
  void Wait(std::uint32_t ms) { timer.Advance(ms); }

  struct Raised {
    std::string line;
    bool echo;
    friend bool operator==(const Raised&, const Raised&) = default;
    friend void PrintTo(const Raised& raised, std::ostream* out) {
      *out << (raised.echo ? "echo " : "room ") << raised.line;
    }
  };

  FakeWindowTree tree;
  FakeClientWindows client{tree};
  FakeRoom room = client.AddRoom("User1");
  FakePollTimer timer;
  std::vector<Raised> raised;
  ScannerPoller scanner;
};

struct OwnLineCase {
  const char* what;
  std::function<void(OwnLinesRoom&)> script;
  std::vector<OwnLinesRoom::Raised> raised;
  std::string signed_on = "User1";
};

TEST(OwnLines, ALineNapwellTypedIsItsEchoAndTheOwnersLineACommand) {
  const std::string adv = "adv napwell by tarvish.";
  const OwnLineCase cases[] = {
      {"shown as typed",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, true}}},
      {"shown as a person reads it",
       [](OwnLinesRoom& r) {
         r.NapwellTypes("<b>adv</b> hi", "adv hi");
         r.Shows("User1", "adv hi");
       },
       {{"User1: adv hi", true}}},
      {"its \u2665 entity read as ?, its &nbsp; as the no-break space, its two spaces as one",
       [](OwnLinesRoom& r) {
         r.NapwellTypes("startidle (r: &#9829;&nbsp;back  soon)",
                        "startidle (r: \u2665 back  soon)");
         r.Shows("User1", "startidle (r: ?\u00A0back soon)");
       },
       {{"User1: startidle (r: ?\u00A0back soon)", true}}},
      {"cut at the client's length limit",
       [](OwnLinesRoom& r) {
         r.NapwellTypes(kLongLine);
         r.Shows("User1", kLongLine.substr(0, 60) + "...");
       },
       {{"User1: " + kLongLine.substr(0, 60) + "...", true}}},
      {"a member says napwell's line before its echo: the member's is no echo, napwell's is",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("Buddy", adv);
         r.Poll();
         r.Shows("User1", adv);
       },
       {{"Buddy: " + adv, false}, {"User1: " + adv, true}}},
      {"the owner says napwell's text after its echo: a command",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("User1", adv);
         r.Poll();
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, true}, {"User1: " + adv, false}}},
      {"the owner types napwell's text while its echo is due: one echo, one command",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("User1", adv);
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, true}, {"User1: " + adv, false}}},
      {"the owner's short command while napwell's line that begins with it is due",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("User1", "adv");
         r.Shows("User1", adv);
       },
       {{"User1: adv", false}, {"User1: " + adv, true}}},
      {"an Enter the client took late: still awaited",
       [&](OwnLinesRoom& r) {
         r.tree.React(r.room.input_box, kSetTextMessage,
                      [&r](const WindowMessage&) { r.tree.SetAnswering(r.room.input_box, false); });
         r.NapwellTypes(adv);
         r.Wait(2500);
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, true}}},
      {"an echo within the bound",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Wait(ScannerCore::kEchoAwaitedAtMostMs - 1);
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, true}}},
      {"the echo of a line the client lost never shows: past the bound the owner's is a command",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Wait(ScannerCore::kEchoAwaitedAtMostMs);
         r.Shows("User1", adv);
       },
       {{"User1: " + adv, false}}},
      {"while no signed-on name can be read, a line of any speaker may be the echo",
       [&](OwnLinesRoom& r) {
         r.NapwellTypes(adv);
         r.Shows("Buddy", adv);
         r.Poll();
         r.Shows("User1", adv);
       },
       {{"Buddy: " + adv, true}, {"User1: " + adv, false}},
       ""},
  };
  for (const OwnLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    OwnLinesRoom room(c.signed_on);
    c.script(room);
    room.Poll();
    EXPECT_EQ(room.raised, c.raised);
  }
}

// A room change drops the echoes awaited in the room left: the owner's line of the same text in
// the new room is theirs. A line typed into the new room before any poll saw the change is
// awaited there.
TEST(OwnLines, ARoomChangeDropsTheEchoesOfTheRoomLeft) {
  OwnLinesRoom r("User1");
  r.NapwellTypes("adv napwell by tarvish.");
  const FakeRoom other = r.client.AddRoom("User1");
  r.tree.BringToFront(other.window);
  r.Poll();
  r.client.Say(other, "User1", "adv napwell by tarvish.");
  r.Poll();
  const FakeRoom third = r.client.AddRoom("User1");
  r.client.HoldEchoes(third);
  r.tree.BringToFront(third.window);
  r.NapwellTypes("adv hi");
  r.client.Say(third, "User1", "adv hi");
  r.Poll();
  EXPECT_EQ(r.raised, (std::vector<OwnLinesRoom::Raised>{{"User1: adv napwell by tarvish.", false},
                                                         {"User1: adv hi", true}}));
}

}  // namespace
}  // namespace napwell::testing
