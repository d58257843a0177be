// The practice room as a client on a network: what its user types joins the transcript only
// after the host's echo, in the order typed, or is lost; its transcript can answer reads late, and
// its window thread can hang. Read from outside as napwell sees it: events, and the transcript
// read by another process with a time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/keyboard_typing.h"
#include "tests/e2e/practice_room_fixture.h"

namespace {

using e2e::Event;
using std::chrono::milliseconds;
using std::chrono::seconds;

class PracticeNetwork : public e2e::PracticeRoomFixture {
 protected:
  // The events of this kind in the Lobby, from the given speaker, in the order they came.
  std::vector<Event> EventsOf(const std::string& kind, const std::string& speaker) const {
    std::vector<Event> found;
    for (const Event& event : room_->Events()) {
      if (event.kind == kind && event.Room() == "Lobby" && event.Speaker() == speaker) {
        found.push_back(event);
      }
    }
    return found;
  }

  // Types the lines and waits until each has been said or lost; the texts of the lost ones.
  std::set<std::string> TypeAndSeeWhatIsLost(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_TRUE(room_->Type(text));
    std::set<std::string> lost;
    for (const std::string& text : texts) {
      const std::optional<Event> fate = room_->WaitFor([&](const Event& event) {
        return (event.kind == "said" || event.kind == "lost") && event.Text() == text;
      });
      if (!fate) {
        ADD_FAILURE() << "neither said nor lost: " << text;
      } else if (fate->kind == "lost") {
        lost.insert(text);
      }
    }
    return lost;
  }
};

TEST_F(PracticeNetwork, TypedLinesJoinAfterTheEchoInTheOrderTypedWhileOthersArriveAtOnce) {
  ASSERT_TRUE(room_->Command("signon Tarvish"));
  ASSERT_TRUE(room_->SetEchoDelay(milliseconds(100), milliseconds(700)));
  std::vector<std::string> typed;
  for (int n = 0; n < 12; ++n) {
    typed.push_back("typed " + std::to_string(n));
    ASSERT_TRUE(room_->Type(typed.back()));
    ASSERT_TRUE(room_->Command("say Bob other " + std::to_string(n)));
  }
  ASSERT_TRUE(room_->WaitFor("said", {"Lobby", "Tarvish", typed.back()}));

  const std::vector<Event> typed_events = EventsOf("typed", "Tarvish");
  const std::vector<Event> said_events = EventsOf("said", "Tarvish");
  ASSERT_EQ(typed_events.size(), typed.size());
  ASSERT_EQ(said_events.size(), typed.size());
  for (std::size_t n = 0; n < typed.size(); ++n) {
    EXPECT_EQ(said_events[n].Text(), typed[n]) << "said out of the order typed";
    EXPECT_GE(said_events[n].Microseconds() - typed_events[n].Microseconds(), 100'000)
        << typed[n] << " joined before the echo's least delay";
  }
  // Each of Bob's lines was said at once, before the line typed just ahead of it came back.
  const std::string transcript = room_->Transcript();
  for (std::size_t n = 0; n < typed.size(); ++n) {
    const std::size_t bob = transcript.find("Bob:\tother " + std::to_string(n) + "\r\n");
    const std::size_t own = transcript.find("Tarvish:\t" + typed[n] + "\r\n");
    ASSERT_NE(bob, std::string::npos);
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(bob, own) << typed[n];
  }
}

TEST_F(PracticeNetwork, LinesTheHostDropsNeverShowAndAreReported) {
  ASSERT_TRUE(room_->Command("signon Tarvish"));
  ASSERT_TRUE(room_->LoseNext(2));
  EXPECT_EQ(TypeAndSeeWhatIsLost({"next a", "next b", "next c"}),
            (std::set<std::string>{"next a", "next b"}));

  // The same seed drops the same lines of a run: about half of them here, never all or none.
  const auto run = [&](const std::string& name) {
    std::vector<std::string> texts;
    for (int n = 0; n < 20; ++n) texts.push_back(name + " " + std::to_string(n));
    std::set<int> lost_numbers;
    for (const std::string& text : TypeAndSeeWhatIsLost(texts)) {
      lost_numbers.insert(std::stoi(text.substr(name.size() + 1)));
    }
    return lost_numbers;
  };
  ASSERT_TRUE(room_->LoseAtRate(50, 7));
  const std::set<int> first = run("first");
  ASSERT_TRUE(room_->LoseAtRate(50, 7));
  EXPECT_EQ(run("second"), first);
  EXPECT_GT(first.size(), 0u);
  EXPECT_LT(first.size(), 20u);

  ASSERT_TRUE(room_->LoseNone());
  EXPECT_TRUE(TypeAndSeeWhatIsLost({"kept"}).empty());
  const std::string transcript = room_->Transcript();
  EXPECT_EQ(transcript.find("next a"), std::string::npos);
  EXPECT_NE(transcript.find("Tarvish:\tnext c\r\n"), std::string::npos);
  for (int n : first) {
    EXPECT_EQ(transcript.find("first " + std::to_string(n) + "\r\n"), std::string::npos) << n;
  }
}

TEST_F(PracticeNetwork, SlowReadsAreAnsweredLateForTheirPeriodOnly) {
  ASSERT_TRUE(room_->Command("say Bob before"));
  const auto period_end = std::chrono::steady_clock::now() + seconds(20);
  ASSERT_TRUE(room_->SlowReads(milliseconds(1500), seconds(20)));

  EXPECT_FALSE(ReadTranscript(milliseconds(1000)).answered) << "a read within 1 s";
  const e2e::TranscriptRead patient = ReadTranscript(seconds(10));
  EXPECT_TRUE(patient.answered);
  EXPECT_GE(patient.took_ms, 1500);
  EXPECT_EQ(patient.text, "Bob:\tbefore\r\n");
  // The room goes on between the reads.
  ASSERT_TRUE(room_->Command("say Bob meanwhile"));
  EXPECT_EQ(room_->Transcript(), "Bob:\tbefore\r\nBob:\tmeanwhile\r\n");

  std::this_thread::sleep_until(period_end + seconds(1));
  const e2e::TranscriptRead after = ReadTranscript(milliseconds(1000));
  EXPECT_TRUE(after.answered) << "slow after the period";
  EXPECT_EQ(after.text, "Bob:\tbefore\r\nBob:\tmeanwhile\r\n");
}

TEST_F(PracticeNetwork, AHungRoomAnswersNothingThenHandlesWhatCameMeanwhile) {
  ASSERT_TRUE(room_->Command("say Bob before"));
  ASSERT_TRUE(room_->Hang(seconds(6)));
  room_->Send("say Bob meanwhile");
  EXPECT_FALSE(ReadTranscript(milliseconds(1000)).answered) << "a read within 1 s";
  ASSERT_TRUE(room_->WaitFor("unhung"));
  const std::optional<Event> meanwhile = room_->WaitFor("said", {"Lobby", "Bob", "meanwhile"});
  EXPECT_TRUE(meanwhile) << "not handled after the hang";
  const e2e::TranscriptRead after = ReadTranscript(milliseconds(1000));
  EXPECT_TRUE(after.answered);
  EXPECT_EQ(after.text, "Bob:\tbefore\r\nBob:\tmeanwhile\r\n");
}

// The person's own lines from the panel, as the signed-on user, go through the host too.
TEST_F(PracticeNetwork, ThePanelsLinesAsTheSignedOnUserWaitForTheEcho) {
  // The panel speaks as "Visitor" until told otherwise.
  ASSERT_TRUE(room_->Command("signon Visitor"));
  ASSERT_TRUE(room_->SetEchoDelay(milliseconds(300)));
  const std::vector<e2e::TopLevelWindow> windows = room_->Windows();
  const auto frame = std::find_if(windows.begin(), windows.end(), [](const auto& window) {
    return window.class_name == "AOL Frame25";
  });
  ASSERT_NE(frame, windows.end());
  // The panel's text box and its "Say" button, on its third row, 22 px above the frame's foot.
  const int row_y = frame->top + frame->height - 22;
  ASSERT_TRUE(session_.mouse().Click(frame->left + 306, row_y));
  ASSERT_TRUE(e2e::TypeText(session_.display(), "from the panel"));
  ASSERT_TRUE(session_.mouse().Click(frame->left + 460, row_y));

  const std::vector<std::string> line = {"Lobby", "Visitor", "from the panel"};
  const std::optional<Event> typed = room_->WaitFor("typed", line);
  const std::optional<Event> said = room_->WaitFor("said", line);
  ASSERT_TRUE(typed);
  ASSERT_TRUE(said);
  EXPECT_GE(said->Microseconds() - typed->Microseconds(), 300'000);
}

// Every behaviour can be on from the start, by the room's command line.
class PracticeNetworkAtStart : public e2e::PracticeRoomFixture {
 protected:
  void SetUp() override {
    room_ = &session_.StartPracticeRoom({"--room", "Lobby", "--signon", "Tarvish", "--echo", "400",
                                         "--lose-next", "1", "--slowreads", "1500,60", "--hang",
                                         "2,1"});
  }
};

TEST_F(PracticeNetworkAtStart, OptionsSwitchTheBehavioursOnBeforeTheFirstLine) {
  EXPECT_TRUE(room_->WaitFor("hung", {"2"}));
  EXPECT_TRUE(room_->WaitFor("unhung"));
  ASSERT_TRUE(room_->Type("first"));
  ASSERT_TRUE(room_->Type("second"));
  const std::optional<Event> typed = room_->WaitFor("typed", {"Lobby", "Tarvish", "second"});
  EXPECT_TRUE(room_->WaitFor("lost", {"Lobby", "Tarvish", "first"}));
  const std::optional<Event> said = room_->WaitFor("said", {"Lobby", "Tarvish", "second"});
  ASSERT_TRUE(typed);
  ASSERT_TRUE(said);
  EXPECT_GE(said->Microseconds() - typed->Microseconds(), 400'000);
  EXPECT_FALSE(ReadTranscript(milliseconds(1000)).answered) << "a read within 1 s";
}

}  // namespace
