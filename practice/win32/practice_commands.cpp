// The commands of the practice room's standard input, one a line:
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
//   windows                     lists every top-level window of the display (window_list.h)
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
//   help                        replies with this list, one "help" event a line
//   quit                        closes the room and ends the program
// Events: ready FRAME; opened/closed HANDLE CLASS CAPTION; typed ROOM SPEAKER TEXT MICROSECONDS
// (a line was typed into the room's chat input box); said ROOM SPEAKER TEXT MICROSECONDS (when the
// line was added, on the same steady clock); lost ROOM SPEAKER TEXT (a typed line the host dropped,
// or whose room closed before its echo, reported when it would have joined); keyword TEXT; im TO
// TEXT (every instant message sent, the switches to "$IM_ON" and "$IM_OFF" too); ims NAME on|off;
// draft TO TEXT; late ROOM MS MICROSECONDS (an Enter that "fault enter-late" holds MS ms, when it
// came); flooded N; transcript ROOM TEXT; shown ROOM TEXT; reads LENGTHS TEXTS; hung SECONDS and
// unhung (around a hang); window ...; windows N; pong TOKEN; fault quit; error TEXT; bye.
#include <charconv>
#include <chrono>
#include <sstream>

#include "practice/reads_as.h"
#include "practice/win32/event_output.h"
#include "practice/win32/im_window.h"
#include "practice/win32/practice_room.h"
#include "practice/win32/room_window.h"
#include "practice/win32/window_list.h"

namespace practice {
namespace {

constexpr UINT kFloodTickMs = 10;

std::optional<int> PositiveNumber(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

constexpr char kHelp[] =
    "signon NAME\nsignoff\nopen ROOM\nclose ROOM\nfront ROOM\nsay SPEAKER TEXT\n"
    "sayin ROOM SPEAKER TEXT\ntype TEXT\ntypein ROOM TEXT\nimdraft NAME TEXT\nimdrafts\n"
    "child CAPTION\n"
    "closechild CAPTION\n"
    "flood N SPEAKER PREFIX [EVERY MIXSPEAKER MIXTEXT]\n"
    "pace LINES_PER_SECOND\ntranscript [ROOM]\nshown [ROOM]\nwindows\nping [TOKEN]\n"
    "fault none | im-window never|normal|behind|slow MS | im-box never|normal | quit-after-lines N "
    "| close-room-after-lines N | enter-late MS|normal\n"
    "echo MS | echo MIN MAX    (typed lines join after the host's echo; echo 0: at once)\n"
    "lose rate PERCENT [SEED] | lose next N | lose none    (typed lines the host drops)\n"
    "slowreads MS [SECONDS]    (transcripts answer reads MS ms late; slowreads 0: at once)\n"
    "reads    (how many WM_GETTEXTLENGTH and WM_GETTEXT the transcripts answered)\n"
    "hang SECONDS [AFTER]    (the client answers nothing for SECONDS seconds)\n"
    "readsas markup | readsas rendered [nbsp] [onespace] [cut N]    (reads of a transcript get "
    "the lines as said or rendered)\n"
    "help\nquit";

}  // namespace

void PracticeRoom::HandleCommandLine(const std::string& line) {
  if (line.empty()) return;
  std::variant<Command, std::string> parsed = ParseCommand(line);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    ReportError(*error);
    return;
  }
  RunCommand(std::get<Command>(parsed));
}

void PracticeRoom::RunCommand(const Command& command) {
  const std::string& verb = command.verb;
  const std::vector<std::string>& args = command.args;
  if (verb == "signon") {
    SignOn(args[0]);
  } else if (verb == "signoff") {
    SignOff();
  } else if (verb == "open") {
    OpenRoom(args[0]);
  } else if (verb == "close") {
    CloseRoom(args[0]);
  } else if (verb == "front") {
    BringRoomToFront(args[0]);
  } else if (verb == "say") {
    if (RoomWindow* room = FrontRoom()) {
      Say(*room, args[0], args[1]);
    } else {
      ReportError("no room is open");
    }
  } else if (verb == "sayin") {
    if (RoomWindow* room = FindRoom(args[0])) {
      Say(*room, args[1], args[2]);
    } else {
      ReportError("no room " + args[0]);
    }
  } else if (verb == "type") {
    TypeIn(FrontRoom(), args[0]);
  } else if (verb == "typein") {
    if (RoomWindow* room = FindRoom(args[0])) {
      TypeIn(room, args[1]);
    } else {
      ReportError("no room " + args[0]);
    }
  } else if (verb == "imdraft") {
    if (ImWindow* im = OpenInstantMessage(args[0], 0)) im->SetDraft(args[1]);
  } else if (verb == "imdrafts") {
    ReportDrafts();
  } else if (verb == "child") {
    OpenPlainChild(args[0]);
  } else if (verb == "closechild") {
    ClosePlainChild(args[0]);
  } else if (verb == "flood") {
    StartFlood(args);
  } else if (verb == "pace") {
    if (const std::optional<int> pace = PositiveNumber(args[0])) {
      lines_per_second_ = *pace;
    } else {
      ReportError("pace takes a positive number");
    }
  } else if (verb == "transcript") {
    RoomWindow* room = args.empty() ? FrontRoom() : FindRoom(args[0]);
    if (room != nullptr) {
      EmitEvent({"transcript", room->name(), room->TranscriptText()});
    } else {
      ReportError("no such room");
    }
  } else if (verb == "shown") {
    RoomWindow* room = args.empty() ? FrontRoom() : FindRoom(args[0]);
    if (room != nullptr) {
      EmitEvent({"shown", room->name(), room->ShownTranscript()});
    } else {
      ReportError("no such room");
    }
  } else if (verb == "windows") {
    EmitWindowList();
  } else if (verb == "ping") {
    EmitEvent({"pong", args.empty() ? "" : args[0]});
  } else if (verb == "fault") {
    if (const std::optional<std::string> error = ApplyFault(faults_, args)) ReportError(*error);
  } else if (verb == "reads") {
    EmitEvent({"reads", std::to_string(lengths_answered_), std::to_string(texts_answered_)});
  } else if (verb == "readsas") {
    if (const std::optional<ReadsAs> reads_as = ParseReadsAs(args)) {
      reads_as_ = *reads_as;
    } else {
      ReportError("readsas takes markup, or rendered [nbsp] [onespace] [cut N]");
    }
  } else if (verb == "echo" || verb == "lose" || verb == "slowreads" || verb == "hang") {
    RunNetworkCommand(command);
  } else if (verb == "help") {
    std::istringstream lines(kHelp);
    for (std::string help; std::getline(lines, help);) EmitEvent({"help", help});
  } else if (verb == "quit") {
    DestroyWindow(frame_);
  }
}

void PracticeRoom::TypeIn(RoomWindow* room, const std::string& text) {
  if (room == nullptr) return ReportError("no room is open");
  if (signed_on_.empty()) return ReportError("nobody is signed on");
  room->TypeLine(text);
}

void PracticeRoom::RunNetworkCommand(const Command& command) {
  const std::string& verb = command.verb;
  if (verb == "echo") {
    const std::optional<EchoDelay> delay = ParseEcho(command.args);
    if (!delay) return ReportError("echo takes MS or MIN MAX, at most an hour");
    echo_.SetDelay(*delay);
  } else if (verb == "lose") {
    const std::optional<LineLoss> loss = ParseLoss(command.args);
    if (!loss) return ReportError("lose takes rate PERCENT [SEED], next N or none");
    ApplyLoss(echo_, *loss);
  } else if (verb == "slowreads") {
    const std::optional<SlowReads> slow =
        ParseSlowReads(command.args, std::chrono::steady_clock::now());
    if (!slow) return ReportError("slowreads takes MS [SECONDS]");
    slow_reads_ = *slow;
  } else if (const std::optional<Hang> hang = ParseHang(command.args)) {
    if (hang->after.count() == 0) return HangFor(hang->length);
    hang_to_come_ = hang->length;
    SetTimer(frame_, kHangTimer, static_cast<UINT>(std::chrono::milliseconds(hang->after).count()),
             nullptr);
  } else {
    ReportError("hang takes SECONDS [AFTER]");
  }
}

void PracticeRoom::StartFlood(const std::vector<std::string>& args) {
  if (flood_) return ReportError("a flood is running");
  if (args.size() != 3 && args.size() != 6) return ReportError("flood takes 3 or 6 arguments");
  const std::optional<int> count = PositiveNumber(args[0]);
  if (!count) return ReportError("flood takes a positive count");
  RoomWindow* room = FrontRoom();
  if (room == nullptr) return ReportError("no room is open");
  FloodRun run;
  run.plan.count = *count;
  run.plan.speaker = args[1];
  run.plan.prefix = args[2];
  if (args.size() == 6) {
    const std::optional<int> every = PositiveNumber(args[3]);
    if (!every) return ReportError("flood takes a positive interval for mixed lines");
    run.plan.mix_every = *every;
    run.plan.mix_speaker = args[4];
    run.plan.mix_text = args[5];
  }
  run.room = room->window();
  run.started_ms = GetTickCount64();
  flood_ = std::move(run);
  SetTimer(frame_, kFloodTimer, kFloodTickMs, nullptr);
  OnFloodTick();
}

void PracticeRoom::OnFloodTick() {
  if (!flood_) return;
  RoomWindow* room = FindRoom(flood_->room);
  if (room == nullptr) return EndFlood();
  const auto elapsed = static_cast<long long>(GetTickCount64() - flood_->started_ms);
  const int due = FloodLinesDue(elapsed, lines_per_second_, flood_->said, flood_->plan.count);
  for (int i = 0; i < due; ++i) {
    const FloodLine line = FloodLineAt(flood_->plan, ++flood_->said);
    Say(*room, line.speaker, line.text);
  }
  if (flood_->said == flood_->plan.count) EndFlood();
}

void PracticeRoom::EndFlood() {
  KillTimer(frame_, kFloodTimer);
  EmitEvent({"flooded", std::to_string(flood_->said)});
  flood_.reset();
}

}  // namespace practice
