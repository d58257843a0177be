/*
 * Runs the commands of standard input. HandleLine parses a line and dispatches it to one of the On
 * handlers, which finds its room or parses its arguments, then acts on the parts the room lent it
 * by reference. A bad argument or missing room ends in an "error" event and leaves the settings as
 * they were. Handlers index args without checking its size, so the argument count must be settled
 * before they run.
 */
#include "practice/win32/room_commands.h"

#include <chrono>
#include <limits>
#include <optional>
#include <variant>

#include "practice/network_commands.h"
#include "practice/number_argument.h"
#include "practice/win32/event_output.h"
#include "practice/win32/plain_child.h"
#include "practice/win32/room_events.h"
#include "practice/win32/window_list.h"

namespace practice {

void RoomCommands::HandleLine(const std::string& line) {
  if (line.empty()) return;
  // The variant holds a Command or an error text. Once the error case has returned, std::get
  // cannot throw.
  std::variant<Command, std::string> parsed = ParseCommand(line);
  if (const auto* error = std::get_if<std::string>(&parsed)) return ReportError(*error);
  RunCommand(*this, std::get<Command>(parsed));
}

void RoomCommands::TypeIn(RoomWindow* room, const std::string& text) {
  if (room == nullptr) return ReportError("no room is open");
  // Without this error the text would sit in the input box unnoticed, since the room ignores typed
  // lines while nobody is signed on.
  if (parts_.user.name().empty()) return ReportError("nobody is signed on");
  room->TypeLine(text);
}

RoomWindow* RoomCommands::RoomNamedIn(const Args& args) const {
  // The result is null when no room is open or none has that name, so callers must test it.
  return args.empty() ? parts_.rooms.Front() : parts_.rooms.Find(args[0]);
}

void RoomCommands::OnSignOn(const Args& args) { parts_.user.SignOn(args[0]); }

void RoomCommands::OnSignOff(const Args&) { parts_.user.SignOff(); }

void RoomCommands::OnOpen(const Args& args) { parts_.rooms.Open(args[0]); }

void RoomCommands::OnClose(const Args& args) { parts_.rooms.Close(args[0]); }

void RoomCommands::OnFront(const Args& args) { parts_.rooms.BringToFront(args[0]); }

void RoomCommands::OnSay(const Args& args) {
  RoomWindow* room = parts_.rooms.Front();
  if (room == nullptr) return ReportError("no room is open");
  // Goes straight into the transcript, so any speaker will do and nobody has to be signed on. Only
  // the type commands pass through the input box and the echo.
  parts_.rooms.Say(*room, args[0], args[1]);
}

void RoomCommands::OnSayIn(const Args& args) {
  RoomWindow* room = parts_.rooms.Find(args[0]);
  if (room == nullptr) return ReportError("no room " + args[0]);
  parts_.rooms.Say(*room, args[1], args[2]);
}

void RoomCommands::OnType(const Args& args) { TypeIn(parts_.rooms.Front(), args[0]); }

void RoomCommands::OnTypeIn(const Args& args) {
  RoomWindow* room = parts_.rooms.Find(args[0]);
  // TypeIn would also catch a null room, but its message could not say which name was asked for.
  if (room == nullptr) return ReportError("no room " + args[0]);
  TypeIn(room, args[1]);
}

void RoomCommands::OnImDraft(const Args& args) {
  // When no window comes back, the draft is dropped without an error here.
  if (ImWindow* im = parts_.instant_messages.Open(args[0], 0)) im->SetDraft(args[1]);
}

void RoomCommands::OnImDrafts(const Args&) { parts_.instant_messages.ReportDrafts(); }

void RoomCommands::OnChild(const Args& args) {
  OpenPlainChild(parts_.frame.mdi_area(), parts_.events, args[0]);
}

void RoomCommands::OnCloseChild(const Args& args) {
  ClosePlainChild(parts_.frame.mdi_area(), args[0]);
}

void RoomCommands::OnFlood(const Args& args) { parts_.flood.Start(args); }

void RoomCommands::OnPace(const Args& args) {
  const std::optional<int> pace = PositiveNumber(args[0]);
  if (!pace) return ReportError("pace takes a positive number");
  parts_.flood.SetPace(*pace);
}

void RoomCommands::OnTranscript(const Args& args) {
  RoomWindow* room = RoomNamedIn(args);
  if (room == nullptr) return ReportError("no such room");
  // This is the text the room keeps, whereas OnShown asks the transcript box what it displays.
  EmitEvent({"transcript", room->name(), room->TranscriptText()});
}

void RoomCommands::OnShown(const Args& args) {
  RoomWindow* room = RoomNamedIn(args);
  if (room == nullptr) return ReportError("no such room");
  EmitEvent({"shown", room->name(), room->ShownTranscript()});
}

void RoomCommands::OnStyleAt(const Args& args) {
  // The room name is the second argument here, so RoomNamedIn does not fit: "5" alone means
  // character 5 in the front room, and "5 Lobby" the same index in Lobby.
  RoomWindow* room = args.size() == 1 ? parts_.rooms.Front() : parts_.rooms.Find(args[1]);
  if (room == nullptr) return ReportError("no such room");
  const std::optional<std::size_t> index =
      NumberIn<std::size_t>(args[0], 0, std::numeric_limits<std::size_t>::max());
  if (!index) return ReportError("styleat takes a character index");
  const TranscriptStyle style = room->TranscriptStyleAt(*index);
  // The index is echoed as it was written, so a reader can match the answer to the question.
  EmitEvent({"style", room->name(), args[0], style.face, std::to_string(style.points),
             style.effects, style.colour});
}

void RoomCommands::OnWindows(const Args&) { EmitWindowList(); }

// The conditional makes a temporary string, which lives until EmitEvent returns.
void RoomCommands::OnPing(const Args& args) { EmitEvent({"pong", args.empty() ? "" : args[0]}); }

void RoomCommands::OnFault(const Args& args) {
  // ApplyFault works on the room's own faults, so the next typed line already meets the change.
  if (const std::optional<std::string> error = ApplyFault(parts_.faults, args)) ReportError(*error);
}

void RoomCommands::OnEcho(const Args& args) {
  const std::optional<EchoDelay> delay = ParseEcho(args);
  if (!delay) return ReportError("echo takes MS or MIN MAX, at most an hour");
  parts_.echo.SetDelay(*delay);
}

void RoomCommands::OnLose(const Args& args) {
  const std::optional<LineLoss> loss = ParseLoss(args);
  if (!loss) return ReportError("lose takes rate PERCENT [SEED], next N or none");
  parts_.echo.SetLoss(*loss);
}

void RoomCommands::OnSlowReads(const Args& args) {
  // The current time goes in with the arguments because the optional SECONDS has to be counted
  // from now.
  const std::optional<SlowReads> slow = ParseSlowReads(args, std::chrono::steady_clock::now());
  if (!slow) return ReportError("slowreads takes MS [SECONDS]");
  parts_.busy_thread.SetSlowReads(*slow);
}

void RoomCommands::OnReads(const Args&) {
  EmitEvent({"reads", std::to_string(parts_.busy_thread.lengths_answered()),
             std::to_string(parts_.busy_thread.texts_answered())});
}

void RoomCommands::OnHang(const Args& args) {
  const std::optional<Hang> hang = ParseHang(args);
  if (!hang) return ReportError("hang takes SECONDS [AFTER]");
  parts_.busy_thread.Hang(*hang);
}

void RoomCommands::OnReadsAs(const Args& args) {
  const std::optional<ReadsAs> reads_as = ParseReadsAs(args);
  if (!reads_as) {
    return ReportError(
        "readsas takes markup [whole], or rendered [nbsp] [onespace] [cut N] [whole]");
  }
  // Stored before the rooms are refreshed: the room's TranscriptReadsAs returns this same object,
  // so a refresh done first would still see the old choice.
  parts_.reads_as = *reads_as;
  for (RoomWindow* room : parts_.rooms.All()) room->ShowTranscriptAgain();
}

void RoomCommands::OnHelp(const Args&) {
  for (std::string_view line : HelpLines()) EmitEvent({"help", line});
}

void RoomCommands::OnQuit(const Args&) { parts_.frame.Close(); }

}  // namespace practice
