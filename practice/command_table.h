#pragma once
// The commands of the practice room's standard input, one a line (command.h), in one table: each
// verb with how many arguments it takes, its line of "help" and its handler. What they do:
//   signon NAME                 sign on: opens "Welcome, NAME!" (signing off whoever was on)
//   signoff                     closes the welcome window
//   open ROOM / close ROOM      opens a chat room window captioned ROOM, in front; closes it
//   front ROOM                  brings the room to the front, first in child order
//   say SPEAKER TEXT            says TEXT as SPEAKER in the front room, at once
//   sayin ROOM SPEAKER TEXT     the same in the named room
//   type TEXT                   types TEXT into the front room's chat input box and presses Enter,
//                               as the signed-on user: the line goes through the host (echo, lose)
//   typein ROOM TEXT            the same in the named room
//   imdraft NAME TEXT           the person opens an instant message window to NAME and types TEXT
//                               into it, a draft that stays there until they send it
//   imdrafts                    replies "draft TO TEXT" for each open instant message window, in
//                               child order: what its message box holds
//   child CAPTION               opens an empty "AOL Child" captioned CAPTION, in front
//   closechild CAPTION          closes the first MDI child captioned CAPTION
//   flood N SPEAKER PREFIX [EVERY MIXSPEAKER MIXTEXT]
//                               says PREFIX1 .. PREFIXN as SPEAKER in the front room at the pace;
//                               every EVERY-th line is MIXTEXT said by MIXSPEAKER instead; ends
//                               with "flooded N"
//   pace LINES_PER_SECOND       the flood's pace (default 500, i.e. 50 lines per 100 ms)
//   transcript [ROOM]           replies "transcript ROOM TEXT" (the front room by default)
//   shown [ROOM]                replies "shown ROOM TEXT": what the transcript box shows, brought
//                               up to date first (long lines cut, see room_transcript.h)
//   styleat INDEX [ROOM]        replies "style ROOM INDEX FACE POINTS EFFECTS COLOUR": the style
//                               of the box's character INDEX as the control reports it
//                               (win32/transcript_box.h)
//   windows                     lists every top-level window of the display (win32/window_list.h)
//   ping [TOKEN]                replies "pong TOKEN": every command before it has been handled
//   fault ...                   see faults.h
//   echo MS | echo MIN MAX      the host echoes typed lines after a delay (see network_commands.h)
//   lose rate PERCENT [SEED] | lose next N | lose none
//                               the host drops typed lines
//   slowreads MS [SECONDS]      transcripts answer reads MS ms late
//   reads                       replies "reads LENGTHS TEXTS": how many WM_GETTEXTLENGTH and
//                               WM_GETTEXT the rooms' transcripts have answered, late ones too
//   hang SECONDS [AFTER]        the window thread answers nothing for SECONDS seconds
//   readsas markup | readsas rendered [nbsp] [onespace] [cut N]
//                               what the transcripts answer to a read: the lines as said (the
//                               default) or rendered as a person sees them, "&nbsp;" as U+00A0,
//                               runs of spaces as one, the text cut after N characters, as the
//                               words ask (see reads_as.h)
//   help                        replies with the table's help, one "help" event a line
//   quit                        closes the room and ends the program
// Events: ready FRAME; opened/closed HANDLE CLASS CAPTION; typed ROOM SPEAKER TEXT MICROSECONDS
// (a line was typed into the room's chat input box); said ROOM SPEAKER TEXT MICROSECONDS (when the
// line was added, on the same steady clock); lost ROOM SPEAKER TEXT (a typed line the host dropped,
// or whose room closed before its echo, reported when it would have joined); keyword TEXT; im TO
// TEXT (every instant message sent, the switches to "$IM_ON" and "$IM_OFF" too); ims NAME on|off;
// draft TO TEXT; late ROOM MS MICROSECONDS (an Enter that "fault enter-late" holds MS ms, when it
// came); flooded N; transcript ROOM TEXT; shown ROOM TEXT; reads LENGTHS TEXTS; hung SECONDS and
// unhung (around a hang); window ...; windows N; pong TOKEN; fault quit; error TEXT; help TEXT;
// bye.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "practice/command.h"

namespace practice {

// The room's side of the table: one handler a verb, given as many arguments as its row allows.
class CommandHandlers {
 public:
  using Args = std::vector<std::string>;

  virtual void OnSignOn(const Args& args) = 0;
  virtual void OnSignOff(const Args& args) = 0;
  virtual void OnOpen(const Args& args) = 0;
  virtual void OnClose(const Args& args) = 0;
  virtual void OnFront(const Args& args) = 0;
  virtual void OnSay(const Args& args) = 0;
  virtual void OnSayIn(const Args& args) = 0;
  virtual void OnType(const Args& args) = 0;
  virtual void OnTypeIn(const Args& args) = 0;
  virtual void OnImDraft(const Args& args) = 0;
  virtual void OnImDrafts(const Args& args) = 0;
  virtual void OnChild(const Args& args) = 0;
  virtual void OnCloseChild(const Args& args) = 0;
  virtual void OnFlood(const Args& args) = 0;
  virtual void OnPace(const Args& args) = 0;
  virtual void OnTranscript(const Args& args) = 0;
  virtual void OnShown(const Args& args) = 0;
  virtual void OnStyleAt(const Args& args) = 0;
  virtual void OnWindows(const Args& args) = 0;
  virtual void OnPing(const Args& args) = 0;
  virtual void OnFault(const Args& args) = 0;
  virtual void OnEcho(const Args& args) = 0;
  virtual void OnLose(const Args& args) = 0;
  virtual void OnSlowReads(const Args& args) = 0;
  virtual void OnReads(const Args& args) = 0;
  virtual void OnHang(const Args& args) = 0;
  virtual void OnReadsAs(const Args& args) = 0;
  virtual void OnHelp(const Args& args) = 0;
  virtual void OnQuit(const Args& args) = 0;

 protected:
  ~CommandHandlers() = default;
};

struct CommandRow {
  std::string_view verb;
  std::size_t min_args;
  std::size_t max_args;
  std::string_view help;  // its line of "help"
  void (CommandHandlers::*handler)(const CommandHandlers::Args& args);
};

// Every command, in the order "help" lists them.
std::span<const CommandRow> CommandTable();
// The verb's row, or none when the room has no such command.
const CommandRow* FindCommand(std::string_view verb);
// "help"'s lines: each row's, in the table's order.
std::vector<std::string_view> HelpLines();
// Runs the handler of the command's verb with its arguments; a verb the table lacks does nothing.
void RunCommand(CommandHandlers& handlers, const Command& command);

}  // namespace practice
