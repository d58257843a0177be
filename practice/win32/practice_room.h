#pragma once
// The practice room: a stand-in chat client with the client's windows. The frame (frame.h) holds
// the keyword box, the MDI area with the rooms (rooms.h), the welcome window (signed_on_user.h)
// and instant message windows (instant_messages.h), all "AOL Child", and a panel for a person.
// Commands come from standard input (room_commands.h), the network's behaviour is the host's echo
// (echo_delivery.h), a busy window thread (busy_thread.h) and floods (flood_runner.h), and every
// event goes to standard output (see event_line.h). The room wires these together.
#include <windows.h>

#include <string>

#include "practice/faults.h"
#include "practice/options.h"
#include "practice/reads_as.h"
#include "practice/win32/busy_thread.h"
#include "practice/win32/client_events.h"
#include "practice/win32/echo_delivery.h"
#include "practice/win32/flood_runner.h"
#include "practice/win32/frame.h"
#include "practice/win32/instant_messages.h"
#include "practice/win32/room_commands.h"
#include "practice/win32/rooms.h"
#include "practice/win32/signed_on_user.h"

namespace practice {

class PracticeRoom final : public ClientEvents, FrameEvents {
 public:
  // Registers the client's window classes and shows the frame with what the options ask for.
  HWND Create(HINSTANCE instance, const Options& options);
  HWND mdi_area() const { return frame_.mdi_area(); }

  void OnChatEnter(RoomWindow& room) override;
  void OnChatInput(RoomWindow& room, const std::string& text) override;
  void OnTranscriptRead(TranscriptMessage message) override;
  ReadsAs TranscriptReadsAs() const override { return reads_as_; }
  void OnInstantMessageSend(ImWindow& im, const std::string& text) override;
  void OnWindowGone(HWND window) override;

 private:
  void OnKeyword(const std::string& keyword) override;
  void OnPanelButton(PanelButton button) override;
  void OnTimer(UINT_PTR id) override;
  void OnCommandLine(const std::string& line) override;

  Frame frame_{*this};
  Faults faults_;
  ReadsAs reads_as_;
  Rooms rooms_{frame_, *this};
  SignedOnUser user_{frame_, *this};
  InstantMessages instant_messages_{frame_, *this, faults_};
  EchoDelivery echo_{frame_, rooms_};
  BusyThread busy_thread_{frame_};
  FloodRunner flood_{frame_, rooms_};
  RoomCommands commands_{{frame_, *this, rooms_, user_, instant_messages_, echo_, busy_thread_,
                          flood_, faults_, reads_as_}};
};

}  // namespace practice
