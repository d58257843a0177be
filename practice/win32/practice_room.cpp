/*
 * Joins the parts of the chat client: builds the frame, opens what the options ask for, and passes
 * window, timer, panel and input line events to the part that handles them. A line sent with Enter
 * arrives at OnChatEnter, which may delay it, then at OnChatInput, which hands it to the echo.
 * Both consult the shared faults, which commands can change while the room runs.
 */
#include "practice/win32/practice_room.h"

#include <chrono>

#include "practice/room_transcript.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/event_output.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/room_events.h"
#include "practice/win32/room_window.h"

namespace practice {

HWND PracticeRoom::Create(HINSTANCE instance, const Options& options) {
  // Classes are registered before any window is made from them. The option commands run last, so
  // they find the requested rooms and sign-on already in place.
  RegisterClientControlClasses(instance);
  RegisterChildClass(instance);
  const HWND frame = frame_.Create(instance, options);
  for (const std::string& room : options.rooms) rooms_.Open(room);
  if (!options.signon.empty()) user_.SignOn(options.signon);
  for (const Command& command : options.behaviours) RunCommand(commands_, command);
  return frame;
}

void PracticeRoom::OnKeyword(const std::string& keyword) { instant_messages_.GoToKeyword(keyword); }

void PracticeRoom::OnPanelButton(PanelButton button) {
  SidePanel& panel = frame_.panel();
  switch (button) {
    case kSignOnButton:
      if (!panel.ScreenName().empty()) user_.SignOn(panel.ScreenName());
      break;
    case kSignOffButton:
      user_.SignOff();
      break;
    case kOpenRoomButton:
      if (!panel.RoomName().empty()) rooms_.Open(panel.RoomName());
      break;
    case kCloseRoomButton:
      // An empty name needs no check here: Close reports an error for a name that matches no open
      // room.
      rooms_.Close(panel.RoomName());
      break;
    case kFrontRoomButton:
      rooms_.BringToFront(panel.RoomName());
      break;
    case kSayButton:
      // With no room open, the text stays in the panel. The test for a signed-on name matters
      // because an empty speaker box would otherwise equal the empty name, and OnChatInput ignores
      // lines while nobody is signed on.
      if (RoomWindow* room = rooms_.Front()) {
        // The signed-on user's lines go through the chat input box, and so through the host.
        if (!user_.name().empty() && panel.Speaker() == user_.name()) {
          room->TypeLine(panel.Text());
        } else {
          rooms_.Say(*room, panel.Speaker(), panel.Text());
        }
        panel.ClearText();
      }
      break;
  }
}

void PracticeRoom::OnTimer(UINT_PTR id) {
  if (id == FloodRunner::kTimer) flood_.OnTick();
  if (id == EchoDelivery::kTimer) echo_.Deliver();
  if (id == BusyThread::kHangTimer) busy_thread_.OnHangTimer();
}

void PracticeRoom::OnCommandLine(const std::string& line) { commands_.HandleLine(line); }

// Sleeping, as a hang does (BusyThread): messages sent meanwhile, napwell's next text for the box
// among them, wait until the Enter is handled.
void PracticeRoom::OnChatEnter(RoomWindow& room) {
  if (faults_.enter_late_ms == 0) return;
  EmitEvent({"late", room.name(), std::to_string(faults_.enter_late_ms),
             Microseconds(std::chrono::steady_clock::now())});
  Sleep(faults_.enter_late_ms);
}

void PracticeRoom::OnChatInput(RoomWindow& room, const std::string& text) {
  const std::string clean_text = RemoveLineBreaks(text);
  const std::string& signed_on = user_.name();
  // In these cases the input box keeps its text and no "typed" event goes out.
  if (signed_on.empty() || clean_text.empty()) return;
  room.ClearInput();
  const auto now = std::chrono::steady_clock::now();
  EmitEvent({"typed", room.name(), signed_on, clean_text, Microseconds(now)});
  echo_.Type(room, signed_on, clean_text, now);
  // Posted rather than sent, because this call comes from the room's own command handling and the
  // room must outlive it.
  if (CountDown(faults_.close_room_after_lines)) {
    PostMessageW(frame_.mdi_area(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(room.window()), 0);
  }
  if (CountDown(faults_.quit_after_lines)) {
    EmitEvent({"fault", "quit"});
    ExitProcess(0);
  }
}

void PracticeRoom::OnTranscriptRead(TranscriptMessage message) {
  busy_thread_.OnTranscriptRead(message);
}

void PracticeRoom::OnInstantMessageSend(ImWindow& im, const std::string& text) {
  instant_messages_.Send(im, text, user_.name());
}

void PracticeRoom::OnWindowGone(HWND window) {
  ReportClosed(window);
  rooms_.Forget(window);
  user_.Forget(window);
}

}  // namespace practice
