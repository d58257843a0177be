// The chat scanner over a room whose lines come and go as the fuzzer says: lines dropped at the
// top, polls nested inside handlers, raw transcripts of any bytes. Every line said between polls
// that leave at least one earlier line in the room is raised exactly once, in order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "client/scanner_core.h"
#include "client/transcript.h"
#include "tests/unit/fakes/fake_client_windows.h"

using namespace napwell;
using namespace napwell::testing;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Printable ASCII without the characters that end or split a line.
std::string Printable(FuzzedDataProvider& input, std::size_t most, bool allow_colon) {
  std::string text = input.ConsumeRandomLengthString(most);
  for (char& c : text) {
    c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
    if (!allow_colon && c == ':') c = '.';
  }
  return text;
}

class Room {
 public:
  Room(FuzzedDataProvider& input, std::size_t kept)
      : input_(input),
        kept_(kept),
        windows_(tree_),
        room_(windows_.AddRoom("owner", kept)),
        scanner_(tree_, [this](const std::string& speaker, const std::string& text) {
          OnLine(speaker, text);
        }) {}

  void Run() {
    for (int i = 0; i < 3 && input_.ConsumeBool(); ++i) SayOne();
    scanner_.Start();
    said_.clear();
    while (input_.remaining_bytes() > 0) Step();
    scanner_.Poll();
    Require(raised_ == said_);
  }

 private:
  void SayOne() {
    std::string speaker = Printable(input_, 8, false);
    if (speaker.empty()) speaker = "x";
    const std::string text = Printable(input_, 24, true) + " #" + std::to_string(serial_++);
    windows_.Say(room_, speaker, text);
    said_.push_back(speaker + ":\t" + text);
    ++since_poll_;
  }

  void Step() {
    switch (input_.ConsumeIntegralInRange(0, 2)) {
      case 0:
        SayOne();
        break;
      case 1:
        Poll();
        break;
      default: {
        // Raw bytes as a transcript line: it must never crash the parser.
        const std::string raw = input_.ConsumeRandomLengthString(32);
        if (const auto line = ParseChatLine(raw)) Require(!line->speaker.empty());
        break;
      }
    }
    // The room keeps too few lines to join up with the last read once `kept - 1` lines have come.
    if (since_poll_ + 1 >= kept_) Poll();
  }

  void Poll() {
    since_poll_ = 0;
    scanner_.Poll();
  }

  void OnLine(const std::string& speaker, const std::string& text) {
    raised_.push_back(speaker + ":\t" + text);
    if (nesting_ < 3 && input_.ConsumeBool()) {
      ++nesting_;
      Step();
      --nesting_;
    }
  }

  FuzzedDataProvider& input_;
  std::size_t kept_;
  FakeWindowTree tree_;
  FakeClientWindows windows_;
  FakeRoom room_;
  ScannerCore scanner_;
  std::deque<std::string> said_;
  std::deque<std::string> raised_;
  std::size_t since_poll_ = 0;
  int serial_ = 0;
  int nesting_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto kept = input.ConsumeIntegralInRange<std::size_t>(2, 12);
  Room(input, kept).Run();
  return 0;
}
