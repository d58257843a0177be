// The chat scanner at the practice room's flood pace with the owner's commands mixed in, and across
// room changes: each command is carried out once and in the order said, and a room napwell turns
// to is read from that moment on, nothing of it or of the room left behind replayed.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/napwell_in_room.h"

namespace {

using e2e::Announcement;
using e2e::Event;

constexpr char kAsciiSet[] = " napwell by tarvish, ascii set.";

// What napwell says for the owner's lines in order, the ascii carried from one line to the next as
// napwell carries it: "adv" gives its two lines, "setascii X" its confirmation with X.
class ExpectedReplies {
 public:
  void Add(const std::string& owner_line) {
    if (owner_line == "adv") {
      lines_.push_back(Announcement(" napwell by tarvish.", ascii_));
      lines_.push_back(Announcement(" a team kelvor production.", ascii_));
    } else if (owner_line.starts_with("setascii ")) {
      ascii_ = owner_line.substr(9);
      lines_.push_back(Announcement(kAsciiSet, ascii_));
    }
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string ascii_{e2e::kDefaultAscii};
  std::vector<std::string> lines_;
};

struct Tally {
  int missed = 0;
  int repeated = 0;
};

// Lines expected and not said, and lines said more often than expected (or not expected at all).
Tally CountDifferences(const std::vector<std::string>& expected,
                       const std::vector<std::string>& said) {
  std::map<std::string, int> balance;
  for (const std::string& line : expected) ++balance[line];
  for (const std::string& line : said) --balance[line];
  Tally tally;
  for (const auto& [line, count] : balance) {
    if (count > 0) tally.missed += count;
    if (count < 0) tally.repeated -= count;
  }
  return tally;
}

class ScannerFlood : public e2e::NapwellInRoom {
 protected:
  // Waits for napwell's confirmation of a setascii the owner says now; every command said before
  // it has been answered by then, since napwell takes the lines in order.
  // `napwell_lines` is the kind of event that shows napwell's lines: "said", or "typed" where the
  // host may lose them.
  void SettleWith(const std::string& ascii, const std::string& napwell_lines = "said") {
    ASSERT_TRUE(room_->Command("say Tarvish setascii " + ascii));
    ASSERT_TRUE(room_->WaitFor(
        [&](const Event& event) {
          return event.kind == napwell_lines && event.Text() == Announcement(kAsciiSet, ascii);
        },
        std::chrono::seconds(60)))
        << "napwell did not confirm setascii " << ascii;
  }

  // The owner says probes in the front room until napwell answers one: a line said before napwell
  // has first read a room it turned to is part of that room's history, and stays unanswered.
  // Returns the answered probe's ascii.
  std::string AwaitNapwellReading(const std::string& room) {
    for (int probe = 1; probe <= 20; ++probe) {
      const std::string ascii = room + "-probe-" + std::to_string(probe);
      OwnerSays("setascii " + ascii);
      if (const std::optional<Event> reply = NextLine(std::chrono::seconds(3))) {
        EXPECT_EQ(reply->Room(), room) << reply->line;
        EXPECT_EQ(reply->Text(), Announcement(kAsciiSet, ascii)) << reply->line;
        std::cout << "napwell answered in " << room << " from probe " << probe << "\n";
        return ascii;
      }
    }
    ADD_FAILURE() << "napwell answered no probe in " << room;
    return "";
  }

  // 10,000 lines of another speaker at the flood's pace, the owner's commands mixed in: every
  // 100th line is adv, and every 97 lines the owner says setascii with a counter. napwell's lines
  // are read from events of the kind `napwell_lines`.
  void FloodWithCommandsMixedIn(const std::string& napwell_lines) {
    constexpr int kLines = 10000;
    constexpr int kSetasciiEvery = 97;
    const std::size_t first_event = room_->Events().size();

    // Every 100th line of the flood is the owner's adv; between them the owner says setascii with
    // a counter, each time the flood has passed another 97 lines.
    ASSERT_TRUE(room_->Command("flood " + std::to_string(kLines) + " Bob line 100 Tarvish adv"));
    int setascii_said = 0;
    for (int line = kSetasciiEvery; line <= kLines; line += kSetasciiEvery) {
      if (line % 100 == 0) continue;
      ASSERT_TRUE(room_->WaitFor("said", {"Lobby", "Bob", "line" + std::to_string(line)}))
          << "the flood stopped before line " << line;
      room_->Send("say Tarvish setascii n" + std::to_string(++setascii_said));
    }
    ASSERT_TRUE(room_->WaitFor("flooded", {std::to_string(kLines)}, std::chrono::seconds(120)));
    SettleWith("end", napwell_lines);

    const std::vector<Event> events = room_->Events();
    int flood_lines = 0;
    ExpectedReplies expected;
    std::vector<std::string> said_by_napwell;
    long long first_us = -1;
    long long last_flood_us = 0;
    int lost = 0;
    for (std::size_t i = first_event; i < events.size(); ++i) {
      const Event& event = events[i];
      if (event.kind == "lost") ++lost;
      if (event.kind == napwell_lines && event.Speaker() == "Tarvish" &&
          e2e::IsAnnouncement(event.Text())) {
        said_by_napwell.push_back(event.Text());
        continue;
      }
      if (event.kind != "said") continue;
      ASSERT_EQ(event.Room(), "Lobby") << event.line;
      const std::string& text = event.Text();
      if (first_us < 0) first_us = event.Microseconds();
      if (event.Speaker() == "Bob") {
        ++flood_lines;
        last_flood_us = event.Microseconds();
      } else if (!e2e::IsAnnouncement(text)) {
        expected.Add(text);
      }
    }
    const Tally tally = CountDifferences(expected.lines(), said_by_napwell);
    const int commands = kLines / 100 + setascii_said + 1;
    std::cout << "flood: " << flood_lines << " lines of another speaker and " << commands
              << " owner commands (" << kLines / 100 << " adv, " << setascii_said + 1
              << " setascii) in " << (last_flood_us - first_us) / 1000 << " ms; napwell said "
              << said_by_napwell.size() << " lines of " << expected.lines().size()
              << " expected; missed " << tally.missed << ", said more than once " << tally.repeated
              << "; the host lost " << lost << "\n";
    EXPECT_EQ(flood_lines, kLines - kLines / 100);
    EXPECT_EQ(tally.missed, 0);
    EXPECT_EQ(tally.repeated, 0);
    EXPECT_EQ(said_by_napwell, expected.lines()) << "napwell's lines are out of order";
  }
};

TEST_F(ScannerFlood, TenThousandLinesWithCommandsMixedInRunEachCommandOnceInOrder) {
  FloodWithCommandsMixedIn("said");
}

// The same beside a host that echoes napwell's lines 50 to 1500 ms late and loses some of them:
// what napwell typed shows that each command ran once, in order.
TEST_F(ScannerFlood, TenThousandLinesThroughAHostThatEchoesLateAndLosesLinesRunEachCommandOnce) {
  ASSERT_TRUE(room_->SetEchoDelay(std::chrono::milliseconds(50), std::chrono::milliseconds(1500)));
  ASSERT_TRUE(room_->LoseAtRate(2, 7));
  FloodWithCommandsMixedIn("typed");
  int lost = 0;
  for (const Event& event : room_->Events()) lost += event.kind == "lost";
  EXPECT_GT(lost, 0) << "the host lost no line";
}

// The owner says the same command over and over, each time as soon as a person can after napwell
// has answered the one before, until the room holds nothing but those commands and their answers.
// A read of the full room then looks the same whether no line came or one command and its answer
// came: napwell reads the room right after its own line and often while it waits for its echo, so
// that the answer and the next command are read apart.
TEST_F(ScannerFlood, ACommandRepeatedUntilItFillsTheRoomIsAnsweredEveryTime) {
  // The room keeps 250 lines: the last 35 repeats read a full room.
  constexpr int kRepeats = 160;
  constexpr auto kReactionTime = std::chrono::milliseconds(250);
  for (int n = 1; n <= kRepeats; ++n) {
    SCOPED_TRACE("repeat " + std::to_string(n));
    OwnerSays("setascii x");
    const std::optional<Event> reply = NextLine(std::chrono::seconds(5));
    ASSERT_TRUE(reply) << "napwell did not answer";
    ASSERT_EQ(reply->Text(), Announcement(kAsciiSet, "x"));
    std::this_thread::sleep_for(kReactionTime);
  }
}

TEST_F(ScannerFlood, RoomChangesReplayNothingOfEitherRoom) {
  // The lobby fills with 300 lines, 30 of them the owner's adv, all answered.
  ASSERT_TRUE(room_->Command("flood 300 Bob line 10 Tarvish adv"));
  ASSERT_TRUE(room_->WaitFor("flooded", {"300"}));
  SettleWith("lobby");
  const std::size_t before_change = room_->Events().size();

  // The den opens, and while napwell reads the lobby again, the den gets the owner's setascii and
  // adv; then the den comes to the front with them as its history.
  ASSERT_TRUE(room_->Command("open Den"));
  ASSERT_TRUE(room_->Command("front Lobby"));
  AwaitNapwellReading("Lobby");
  ASSERT_TRUE(room_->Command("sayin Den Tarvish setascii old-den"));
  ASSERT_TRUE(room_->Command("sayin Den Tarvish adv"));
  ASSERT_TRUE(room_->Command("sayin Den Bob hello"));
  ASSERT_TRUE(room_->Command("front Den"));
  ASSERT_TRUE(room_->WaitFor("said", {"Den", "Bob", "hello"}));
  std::string ascii = AwaitNapwellReading("Den");
  Say("Bob", "adv");
  OwnerSays("adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish.", ascii),
                     Announcement(" a team kelvor production.", ascii)},
                    "Den");

  // Back to the lobby, full of answered commands: none of them runs again.
  ASSERT_TRUE(room_->Command("front Lobby"));
  ascii = AwaitNapwellReading("Lobby");
  OwnerSays("adv");
  ExpectNapwellSays({Announcement(" napwell by tarvish.", ascii),
                     Announcement(" a team kelvor production.", ascii)});

  // And the den again, whose lines were all seen before.
  ASSERT_TRUE(room_->Command("front Den"));
  ascii = AwaitNapwellReading("Den");
  OwnerSays("setascii last");
  ExpectNapwellSays({Announcement(kAsciiSet, "last")}, "Den");

  int napwell_lines = 0;
  const std::vector<Event> events = room_->Events();
  for (std::size_t i = before_change; i < events.size(); ++i) {
    if (events[i].kind == "said" && e2e::IsAnnouncement(events[i].Text())) ++napwell_lines;
  }
  std::cout << "room changes: napwell said " << napwell_lines << " lines after the first change\n";
}

}  // namespace
