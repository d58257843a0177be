#pragma once
// A test's world with the practice room alone: the room "Lobby" open, nobody signed on, and a way
// to read its transcript from another process with a time limit, as a client's automation does.
// A fixture for a room that behaves otherwise from the start passes the options, e.g.
// PracticeRoomFixture({"--reads-as", "rendered"}).
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "practice/escaping.h"
#include "tests/e2e/session.h"
#include "tests/e2e/wine.h"

namespace e2e {

struct TranscriptRead {
  bool answered = false;  // false: a message was not answered within the time limit
  long long took_ms = 0;
  std::string text;
};

class PracticeRoomFixture : public ::testing::Test {
 protected:
  // The room's options besides "--room Lobby".
  explicit PracticeRoomFixture(std::vector<std::string> options = {})
      : options_(std::move(options)) {}

  void SetUp() override {
    std::vector<std::string> args{"--room", "Lobby"};
    args.insert(args.end(), options_.begin(), options_.end());
    room_ = &session_.StartPracticeRoom(args);
  }

  // The room's transcript read by practice/transcript_reader.exe, each message waiting at most
  // the time limit.
  TranscriptRead ReadTranscript(std::chrono::milliseconds limit,
                                const std::string& room = "Lobby") {
    ProcessSpec launch;
    launch.argv = {kWine64Loader, Session::Win64Exe("practice/transcript_reader.exe"), room,
                   std::to_string(limit.count())};
    launch.env_overrides = WineEnvironment(WinePrefixPath(), session_.display());
    launch.stderr_path = session_.artifacts_dir() + "/transcript_reader.stderr.log";
    const RunResult run = RunToEnd(launch, std::chrono::seconds(60));
    EXPECT_EQ(run.exit_status, 0) << run.output;
    // "read MILLISECONDS TEXT" or "timeout MILLISECONDS"
    const std::string line = run.output.substr(0, run.output.find('\n'));
    const std::size_t first_space = line.find(' ');
    const std::size_t second_space = line.find(' ', first_space + 1);
    TranscriptRead read;
    read.answered = line.substr(0, first_space) == "read";
    const std::string took = line.substr(first_space + 1, second_space - first_space - 1);
    std::from_chars(took.data(), took.data() + took.size(), read.took_ms);
    if (read.answered) {
      read.text = practice::UnescapeBytes(line.substr(second_space + 1)).value_or("");
    }
    return read;
  }

  std::vector<std::string> options_;
  Session session_;
  PracticeRoomDriver* room_ = nullptr;
};

}  // namespace e2e
