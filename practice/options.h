#pragma once
// The practice room's command line:
//   --at X,Y                  the frame's top-left corner in screen pixels (default 520,0, clear of
//                             napwell)
//   --size W,H                the frame's size in pixels (default 500,740)
//   --signon NAME             sign on at start
//   --room NAME               open a chat room at start (may be given more than once)
// and the client's behaviours, each the command run at start: the network's (network_commands.h)
//   --echo MS[,MAX]           "echo MS [MAX]"
//   --lose PERCENT[,SEED]     "lose rate PERCENT [SEED]"
//   --lose-next N             "lose next N"
//   --slowreads MS[,SECONDS]  "slowreads MS [SECONDS]": slow from the first read on
//   --hang SECONDS[,AFTER]    "hang SECONDS [AFTER]"
// what its transcripts answer to a read (reads_as.h)
//   --reads-as markup|rendered[,WORD...]
//                             "readsas markup|rendered [WORD...]" (default rendered), e.g.
//                             "--reads-as rendered,nbsp,cut,60" for "readsas rendered nbsp cut 60"
// and its faults (faults.h)
//   --fault NAME[,VALUE...]   "fault NAME [VALUE...]", e.g. "--fault enter-late,2500"; may be
//                             given more than once
#include <string>
#include <variant>
#include <vector>

#include "practice/command.h"

namespace practice {

struct Options {
  int x = 520;
  int y = 0;
  int width = 500;
  int height = 740;
  std::string signon;
  std::vector<std::string> rooms;
  std::vector<Command> behaviours;  // in the order given
};

// The options, or a text that says what is wrong.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args);

}  // namespace practice
