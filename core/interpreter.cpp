#include "core/interpreter.h"

#include <algorithm>

#include "core/linker.h"
#include "core/screen_name.h"

namespace napwell {

namespace {
// "setascii" and the one space behind it.
constexpr std::size_t kSetAsciiPrefixLength = 9;
}  // namespace

// With no space, find gives npos and substr takes the whole line; a leading space gives an empty
// word, which matches no command.
std::string HeadWord(const std::string& line) { return line.substr(0, line.find(' ')); }

// The name is read afresh for each line checked, so a change of sign-on counts at once. Letter
// case is ignored but spaces are not.
bool ChatCommandInterpreter::IsOwner(const std::string& speaker) {
  const std::string owner = LowerScreenName(ports_.client.ReadSignedOnName());
  // With nobody signed on there is no owner, even for a line whose speaker is empty.
  return !owner.empty() && LowerScreenName(speaker) == owner;
}

void ChatCommandInterpreter::HandleChatLine(const std::string& speaker, const std::string& text,
                                            SaidBy said_by) {
  if (said_by == SaidBy::Napwell || !IsOwner(speaker) || text.empty()) return;
  const std::string word = HeadWord(text);
  if (std::ranges::find(kCommandWords, word) == kCommandWords.end()) return;
  if (word == "minimize") {
    ports_.main_window.Minimize();
    announcer_.Announce(text::kMinimized);
  } else if (word == "commands") {
    ports_.commands.Show();
    announcer_.Announce(text::kViewingCommands);
  } else if (word == "setascii") {
    ports_.main_window.SetAscii(
        text.size() > kSetAsciiPrefixLength ? text.substr(kSetAsciiPrefixLength) : std::string());
    announcer_.Announce(text::kAsciiSet);
  } else if (word == "resetascii") {
    ports_.main_window.SetAscii(std::string(kDefaultAscii));
    announcer_.Announce(text::kResetAscii);
  } else if (word == "adv") {
    announcer_.AnnounceAdv();
  } else if (word == "linker") {
    ports_.linker.Show();
    announcer_.Announce(text::kLinkerLoaded);
  } else if (word == "exitlinker") {
    UnloadLinker(ports_.linker, announcer_);
  } else if (word == "startidle") {
    idling_.StartIdling(Trigger::ChatCommand);
  } else if (word == "stopidle") {
    idling_.StopIdling(Trigger::ChatCommand);
  } else if (word == "imsoff") {
    announcer_.AnnounceWithStatus(text::kImsOff, StatusLine::Short);
    ports_.client.SetInstantMessagesOff();
  } else if (word == "imson") {
    announcer_.AnnounceWithStatus(text::kImsOn, StatusLine::Short);
    ports_.client.SetInstantMessagesOn();
  } else if (word == "exit") {
    announcer_.Announce(text::kUnloaded);
    ports_.program.End();
  }
}

}  // namespace napwell
