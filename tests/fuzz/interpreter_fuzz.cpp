// Chat lines from the room, owner's and others', through the interpreter with fake windows; lines
// may also arrive inside the interpreter's pauses. Nothing may crash, every line napwell says must
// be an announcement, and nothing but reading the signed-on name happens without an owner's line.
// napwell's own lines come back as the scanner raises their echo, said by the owner, with an ascii
// the owner may have set to a command word: handling one does nothing at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "core/announcements.h"
#include "core/interpreter.h"
#include "core/screen_name.h"
#include "tests/unit/fakes/core_fakes.h"

using namespace napwell;
using namespace napwell::testing;

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  FakeCore core;
  auto& room = core.room;
  auto& client = core.client;
  client.signed_on = input.ConsumeRandomLengthString(16);

  bool owner_spoke = false;
  auto say = [&] {
    const std::string speaker = input.ConsumeRandomLengthString(16);
    const std::string text = input.ConsumeRandomLengthString(64);
    owner_spoke = owner_spoke || (!client.signed_on.empty() &&
                                  LowerScreenName(speaker) == LowerScreenName(client.signed_on));
    core.interpreter.HandleChatLine(speaker, text, SaidBy::Person);
  };
  auto echo = [&] {
    const std::vector<std::string> said = LinesSaid(room.events);
    if (said.empty()) return;
    const std::size_t events_before = room.events.size();
    core.interpreter.HandleChatLine(
        client.signed_on, said[input.ConsumeIntegralInRange<std::size_t>(0, said.size() - 1)],
        SaidBy::Napwell);
    Require(room.events.size() == events_before);
  };
  try {
    while (input.remaining_bytes() > 0) {
      if (input.ConsumeBool()) room.inside_next_pause.push_back(say);
      say();
      if (input.ConsumeBool()) echo();
    }
  } catch (const ProgramEnded&) {
  }
  for (const std::string& line : LinesSaid(room.events)) Require(line.starts_with(kFontHeader));
  if (client.signed_on.empty() || !owner_spoke) {
    for (const CoreEvent& event : room.events) {
      Require(std::holds_alternative<SignedOnNameRead>(event));
    }
  }
  return 0;
}
