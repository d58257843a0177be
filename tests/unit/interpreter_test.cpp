/*
 * Feeds chat lines to the interpreter and checks which of them act as commands and in what order
 * their effects come. Most tests compare the fake core's whole event list, in which reading the
 * signed-on name is an event too, so a line that is ignored still leaves a trace of how far it
 * got. The fake reports the end of the program by throwing ProgramEnded, which lets a test go on
 * after an exit. Commands queued in inside_next_pause run nested inside the command that is
 * pausing.
 */
#include "core/interpreter.h"

#include <gtest/gtest.h>

#include "tests/unit/fakes/announcement_start.h"
#include "tests/unit/fakes/core_fakes.h"

namespace napwell {
namespace {

using namespace napwell::testing;
using Lines = std::vector<std::string>;

class InterpreterTest : public ::testing::Test, protected FakeCore {
 protected:
  // Speaks as a person; a line from napwell itself needs a direct call with SaidBy::Napwell.
  void Say(const std::string& speaker, const std::string& text) {
    interpreter.HandleChatLine(speaker, text, SaidBy::Person);
  }
};

// Just a space ends the word, so a leading space gives an empty word and a tab stays part of it.
// Neither " exit" nor "exit\tnow" can then match a command.
TEST(HeadWord, IsEverythingBeforeTheFirstSpace) {
  EXPECT_EQ(HeadWord("exit now please"), "exit");
  EXPECT_EQ(HeadWord(" exit"), "");
  EXPECT_EQ(HeadWord("exit"), "exit");
  EXPECT_EQ(HeadWord("exit\tnow"), "exit\tnow");
  EXPECT_EQ(HeadWord(""), "");
}

TEST_F(InterpreterTest, LinesThatAreNoCommandOfTheOwnerDoNothing) {
  // Sam is the signed-on name. His lines fail on letter case, a leading space or extra characters
  // in the word; the other speakers fail on the name, where a space inside or at the end counts as
  // a difference.
  const std::pair<std::string, std::string> cases[] = {
      {"Sam", "Exit"},        {"Sam", "EXIT"},   {"Sam", " exit"},       {"Sam", "exit!"},
      {"Sam", "exitlinkerx"}, {"Sam", ""},       {"Sam", "hello there"}, {"S am", "exit"},
      {"Sam ", "exit"},       {"Bob", "exit"},   {"Bob", "minimize"},    {"Bob", "setascii x"},
      {"Bob", "startidle"},   {"Bob", "imsoff"}, {"", "exit"},
  };
  for (const auto& [speaker, text] : cases) {
    room.events.clear();
    Say(speaker, text);
    EXPECT_EQ(room.events, CoreEvents{SignedOnNameRead{}})
        << speaker << ": " << text << " (the name is read for every line, and nothing else done)";
  }
}

// The list of command words is what the commands table of the README is checked against: each
// word of it is obeyed, and a word near one of them is not.
TEST_F(InterpreterTest, EveryListedWordIsACommandAndNoOtherWordIs) {
  for (const std::string_view word : kCommandWords) {
    room.events.clear();
    try {
      Say("Sam", std::string(word));
    } catch (const ProgramEnded&) {
      // The exception is expected for this one word. Catching it keeps the loop going through the
      // rest of the list, and the check below still applies, since exit announces itself before it
      // ends.
      EXPECT_EQ(word, "exit");
    }
    EXPECT_FALSE(LinesSaid(room.events).empty()) << word << " is listed but announces nothing";
  }
  // Near misses: parts of command words, a longer word, one joined to its argument by a tab, and
  // one with a capital.
  for (const char* word : {"help", "start", "stop", "ims", "exitlinkers", "setascii\tx", "Adv"}) {
    room.events.clear();
    Say("Sam", word);
    EXPECT_EQ(room.events, CoreEvents{SignedOnNameRead{}}) << word;
  }
}

TEST_F(InterpreterTest, ALineNapwellSaidIsNoCommandWhateverItsFirstWord) {
  for (const char* text : {"adv napwell by tarvish.", "exit", "setascii x", "stopidle", "imsoff"}) {
    room.events.clear();
    interpreter.HandleChatLine("Sam", text, SaidBy::Napwell);
    // Not even the name is read, unlike for a person's line: who produced the line is settled
    // before the question of the owner comes up.
    EXPECT_EQ(room.events, CoreEvents{}) << text;
  }
}

TEST_F(InterpreterTest, TheOwnerIsMatchedWithoutRegardToLetterCase) {
  // Pairs whose cases lie at different distances: Ä and ä are 0x20 apart, Ё and ё 0x50, and Ÿ and
  // ÿ 0x79, so folding by one fixed offset would fail. The names are written as UTF-8 bytes. A hex
  // escape swallows the hex digits that follow it, so a name with a letter from a to f right after
  // an escape needs its literal split there.
  const struct {
    const char* signed_on;
    const char* speaker;
  } names[] = {
      {"SaM \xC3\x84ngel \xC5\x92\xC5\xA0\xC5\xB8\xC5\xBD",
       "sAm \xC3\xA4NGEL \xC5\x93\xC5\xA1\xC3\xBF\xC5\xBE"},
      {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0 \xD0\x81\xD0\xB6",        // "Жора Ёж"
       "\xD0\xB6\xD0\x9E\xD0\xA0\xD0\x90 \xD1\x91\xD0\x96"},       // "жОРА ёЖ"
      {"\xCE\x86\xCF\x81\xCE\xB7\xCF\x82",                         // "Άρης"
       "\xCE\xAC\xCE\xA1\xCE\x97\xCF\x82"},                        // "άΡΗς"
      {"\xC5\x9Eule \xC5\x81ukasz", "\xC5\x9FULE \xC5\x82UKASZ"},  // "Şule Łukasz", "şULE łUKASZ"
  };
  for (const auto& [signed_on, speaker] : names) {
    room.events.clear();
    // Takes effect at once, because the name is read anew for each line a person says.
    client.signed_on = signed_on;
    Say(speaker, "adv");
    EXPECT_EQ(LinesSaid(room.events), (Lines{kAnnouncementStart + " napwell by tarvish.",
                                             kAnnouncementStart + " a team kelvor production."}))
        << speaker;
  }
}

TEST_F(InterpreterTest, NobodySignedOnMeansNoOwnerEvenForAnEmptySpeaker) {
  client.signed_on = "";
  // The empty speaker equals the empty name, so a bare comparison would take this line for the
  // owner's.
  Say("", "adv");
  Say("Sam", "adv");
  EXPECT_EQ(room.events, (CoreEvents{SignedOnNameRead{}, SignedOnNameRead{}}));
}

TEST_F(InterpreterTest, MinimizeMinimizesTheMainWindowEveryTime) {
  Say("sam", "minimize");
  Say("sam", "minimize");
  // Counted rather than noted as on or off, so a second command that did nothing or restored the
  // window would show.
  EXPECT_EQ(window.minimized, 2);
}

TEST_F(InterpreterTest, SetAsciiTakesTheTextFromItsTenthCharacterOn) {
  // The word has eight characters and the separator is the ninth, so the text starts at index 9.
  // Eight or nine characters give an empty text, "setascii  x" gives " x", and a space at the end
  // is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"setascii", ""},
      {"setascii ", ""},
      {"setascii  ", " "},
      {"setascii  x", " x"},
      {"setascii <b>*</b> ", "<b>*</b> "},
  };
  for (const auto& [text, ascii] : cases) {
    room.events.clear();
    Say("Sam", text);
    EXPECT_EQ(window.ascii, ascii) << text;
    // The announcement already carries the new text, so it is set before the line is said.
    EXPECT_EQ(LinesSaid(room.events),
              Lines{kAnnouncementHeader + ascii + " napwell by tarvish, ascii set."})
        << text;
  }
  room.events.clear();
  // The last case left its own text in place, so the reset has something to undo. What follows the
  // word is ignored.
  Say("Sam", "resetascii now");
  EXPECT_EQ(window.ascii, kDefaultAscii);
  EXPECT_EQ(LinesSaid(room.events),
            Lines{kAnnouncementStart + " napwell by tarvish, reset ascii."});
}

TEST_F(InterpreterTest, StopIdleResetsTheCountersButNotTheBoxes) {
  // Started by button so that the boxes are locked; a start from chat would leave nothing for the
  // last two checks to show.
  idling.StartIdling(Trigger::MainWindowButton);
  window.counters[IdleCounter::Minutes] = "9";
  window.counters[IdleCounter::Days] = "2";
  Say("Sam", "stopidle");
  EXPECT_FALSE(window.timer_on);
  EXPECT_EQ(window.counters[IdleCounter::Minutes], "0");
  EXPECT_EQ(window.counters[IdleCounter::Days], "0");
  EXPECT_TRUE(window.read_only);
  EXPECT_EQ(window.box_look, FakeMainWindow::Look::Grey);
}

TEST_F(InterpreterTest, ExitAnnouncesAndEndsAtOnceWhateverFollowsTheWord) {
  EXPECT_THROW(Say("Sam", "exit now, thanks"), ProgramEnded);
  // One line without a pause or a status after it, then the end.
  EXPECT_EQ(room.events, (CoreEvents{SignedOnNameRead{},
                                     Said{kAnnouncementStart + " napwell by tarvish, unloaded."},
                                     ProgramEnd{}}));
}

TEST_F(InterpreterTest, ACommandInsideAPauseRunsWholeAndShowsInTheSecondLine) {
  // The nested stop runs from its name read to its last counter reset before the start says its
  // second line. The timer was switched on before the first line and is not touched again, so it
  // ends off.
  room.inside_next_pause.push_back([&] { Say("Sam", "stopidle"); });
  Say("Sam", "startidle");
  EXPECT_FALSE(window.timer_on);
  EXPECT_EQ(
      room.events,
      (CoreEvents{SignedOnNameRead{}, MinuteTimerSet{true},
                  Said{kAnnouncementStart + " napwell by tarvish, started."}, Paused{1},
                  SignedOnNameRead{}, MinuteTimerSet{false},
                  Said{kAnnouncementStart + " napwell by tarvish, stopped."}, Paused{1},
                  Said{kAnnouncementStart + " (u: sam)"}, CounterSet{IdleCounter::Minutes, "0"},
                  CounterSet{IdleCounter::Hours, "0"}, CounterSet{IdleCounter::Days, "0"},
                  Said{kAnnouncementStart + " (u: sam) (r: lunch)"}}));

  room.events.clear();
  // The second line of imsoff begins with the new "#", so it is put together after the pause. The
  // switch itself comes last, once both lines are out.
  room.inside_next_pause.push_back([&] { Say("Sam", "setascii #"); });
  Say("Sam", "imsoff");
  EXPECT_EQ(
      room.events,
      (CoreEvents{SignedOnNameRead{}, Said{kAnnouncementStart + " napwell by tarvish, ims off."},
                  Paused{1}, SignedOnNameRead{}, AsciiSet{"#"},
                  Said{kAnnouncementHeader + "# napwell by tarvish, ascii set."},
                  Said{kAnnouncementHeader + "# (u: sam)"}, InstantMessagesSwitched{false}}));
}

TEST_F(InterpreterTest, ExitInsideAPauseEndsThereAndTheSecondLineNeverGoesOut) {
  room.inside_next_pause.push_back([&] { Say("Sam", "exit"); });
  // The exception passes through the stopidle that was waiting, so neither its status line nor the
  // counter resets that would follow it appear in the list.
  EXPECT_THROW(Say("Sam", "stopidle"), ProgramEnded);
  EXPECT_EQ(room.events, (CoreEvents{SignedOnNameRead{}, MinuteTimerSet{false},
                                     Said{kAnnouncementStart + " napwell by tarvish, stopped."},
                                     Paused{1}, SignedOnNameRead{},
                                     Said{kAnnouncementStart + " napwell by tarvish, unloaded."},
                                     ProgramEnd{}}));
}

}  // namespace
}  // namespace napwell
