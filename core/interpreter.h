#pragma once
// The chat commands the signed-on user types in the room.
#include <array>
#include <string>
#include <string_view>

#include "core/announcements.h"
#include "core/idling.h"
#include "core/ports.h"

namespace napwell {

struct InterpreterPorts {
  MainWindow& main_window;
  LinkerWindow& linker;
  CommandsWindow& commands;
  ChatClient& client;
  Program& program;
};

// Who typed a line of the room: a person, or napwell itself (the echo of a line it said).
enum class SaidBy { Person, Napwell };

// The words the owner may begin a line with, in the order the head word is tried against them.
// The interpreter obeys these and no other.
inline constexpr std::array<std::string_view, 12> kCommandWords = {
    "minimize",   "commands",  "setascii", "resetascii", "adv",   "linker",
    "exitlinker", "startidle", "stopidle", "imsoff",     "imson", "exit",
};

// The line's first word: everything before the first space, or the whole line.
std::string HeadWord(const std::string& line);

class ChatCommandInterpreter {
 public:
  ChatCommandInterpreter(InterpreterPorts ports, Announcer& announcer, Idling& idling)
      : ports_(ports), announcer_(announcer), idling_(idling) {}
  // A line napwell said is never a command, though its text may begin with one's word (an ascii
  // set to "adv" in a client that shows lines without their markup): it would answer itself.
  void HandleChatLine(const std::string& speaker, const std::string& text, SaidBy said_by);

 private:
  bool IsOwner(const std::string& speaker);

  InterpreterPorts ports_;
  Announcer& announcer_;
  Idling& idling_;
};

}  // namespace napwell
