#include "practice/command_table.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

using H = CommandHandlers;

constexpr std::array<CommandRow, 29> kCommands{{
    {"signon", 1, 1, "signon NAME", &H::OnSignOn},
    {"signoff", 0, 0, "signoff", &H::OnSignOff},
    {"open", 1, 1, "open ROOM", &H::OnOpen},
    {"close", 1, 1, "close ROOM", &H::OnClose},
    {"front", 1, 1, "front ROOM", &H::OnFront},
    {"say", 2, 2, "say SPEAKER TEXT", &H::OnSay},
    {"sayin", 3, 3, "sayin ROOM SPEAKER TEXT", &H::OnSayIn},
    {"type", 1, 1, "type TEXT", &H::OnType},
    {"typein", 2, 2, "typein ROOM TEXT", &H::OnTypeIn},
    {"imdraft", 2, 2, "imdraft NAME TEXT", &H::OnImDraft},
    {"imdrafts", 0, 0, "imdrafts", &H::OnImDrafts},
    {"child", 1, 1, "child CAPTION", &H::OnChild},
    {"closechild", 1, 1, "closechild CAPTION", &H::OnCloseChild},
    {"flood", 3, 6, "flood N SPEAKER PREFIX [EVERY MIXSPEAKER MIXTEXT]", &H::OnFlood},
    {"pace", 1, 1, "pace LINES_PER_SECOND", &H::OnPace},
    {"transcript", 0, 1, "transcript [ROOM]", &H::OnTranscript},
    {"shown", 0, 1, "shown [ROOM]", &H::OnShown},
    {"styleat", 1, 2, "styleat INDEX [ROOM]", &H::OnStyleAt},
    {"windows", 0, 0, "windows", &H::OnWindows},
    {"ping", 0, 1, "ping [TOKEN]", &H::OnPing},
    {"fault", 1, 3,
     "fault none | im-window never|normal|behind|slow MS | im-box never|normal | quit-after-lines "
     "N | close-room-after-lines N | enter-late MS|normal",
     &H::OnFault},
    {"echo", 1, 2,
     "echo MS | echo MIN MAX    (typed lines join after the host's echo; echo 0: at once)",
     &H::OnEcho},
    {"lose", 1, 3,
     "lose rate PERCENT [SEED] | lose next N | lose none    (typed lines the host drops)",
     &H::OnLose},
    {"slowreads", 1, 2,
     "slowreads MS [SECONDS]    (transcripts answer reads MS ms late; slowreads 0: at once)",
     &H::OnSlowReads},
    {"reads", 0, 0, "reads    (how many WM_GETTEXTLENGTH and WM_GETTEXT the transcripts answered)",
     &H::OnReads},
    {"hang", 1, 2, "hang SECONDS [AFTER]    (the client answers nothing for SECONDS seconds)",
     &H::OnHang},
    {"readsas", 1, 6,
     "readsas markup [whole] | readsas rendered [nbsp] [onespace] [cut N] [whole]    (what a "
     "transcript holds and reads get: the lines as said or rendered)",
     &H::OnReadsAs},
    {"help", 0, 0, "help", &H::OnHelp},
    {"quit", 0, 0, "quit", &H::OnQuit},
}};

}  // namespace

std::span<const CommandRow> CommandTable() { return kCommands; }

const CommandRow* FindCommand(std::string_view verb) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [&](const CommandRow& row) { return row.verb == verb; });
  return found == kCommands.end() ? nullptr : &*found;
}

std::vector<std::string_view> HelpLines() {
  std::vector<std::string_view> lines;
  for (const CommandRow& row : kCommands) lines.push_back(row.help);
  return lines;
}

void RunCommand(CommandHandlers& handlers, const Command& command) {
  if (const CommandRow* row = FindCommand(command.verb)) (handlers.*(row->handler))(command.args);
}

}  // namespace practice
