#pragma once
// The commands of standard input (practice/command_table.h), run on the room's windows and its
// network.
#include <string>

#include "practice/command_table.h"
#include "practice/faults.h"
#include "practice/reads_as.h"
#include "practice/win32/busy_thread.h"
#include "practice/win32/client_events.h"
#include "practice/win32/echo_delivery.h"
#include "practice/win32/flood_runner.h"
#include "practice/win32/frame.h"
#include "practice/win32/instant_messages.h"
#include "practice/win32/rooms.h"
#include "practice/win32/signed_on_user.h"

namespace practice {

// What the commands act on, all owned by the room.
struct RoomParts {
  Frame& frame;
  ClientEvents& events;
  Rooms& rooms;
  SignedOnUser& user;
  InstantMessages& instant_messages;
  EchoDelivery& echo;
  BusyThread& busy_thread;
  FloodRunner& flood;
  Faults& faults;
  ReadsAs& reads_as;
};

class RoomCommands final : public CommandHandlers {
 public:
  explicit RoomCommands(RoomParts parts) : parts_(parts) {}

  // Parses and runs the line; an empty line is none, and a line the table refuses is an error.
  void HandleLine(const std::string& line);
  // Types the text into the room's chat input box as the signed-on user.
  void TypeIn(RoomWindow* room, const std::string& text);

  void OnSignOn(const Args& args) override;
  void OnSignOff(const Args& args) override;
  void OnOpen(const Args& args) override;
  void OnClose(const Args& args) override;
  void OnFront(const Args& args) override;
  void OnSay(const Args& args) override;
  void OnSayIn(const Args& args) override;
  void OnType(const Args& args) override;
  void OnTypeIn(const Args& args) override;
  void OnImDraft(const Args& args) override;
  void OnImDrafts(const Args& args) override;
  void OnChild(const Args& args) override;
  void OnCloseChild(const Args& args) override;
  void OnFlood(const Args& args) override;
  void OnPace(const Args& args) override;
  void OnTranscript(const Args& args) override;
  void OnShown(const Args& args) override;
  void OnStyleAt(const Args& args) override;
  void OnWindows(const Args& args) override;
  void OnPing(const Args& args) override;
  void OnFault(const Args& args) override;
  void OnEcho(const Args& args) override;
  void OnLose(const Args& args) override;
  void OnSlowReads(const Args& args) override;
  void OnReads(const Args& args) override;
  void OnHang(const Args& args) override;
  void OnReadsAs(const Args& args) override;
  void OnHelp(const Args& args) override;
  void OnQuit(const Args& args) override;

 private:
  // The named room, or the front room for no name.
  RoomWindow* RoomNamedIn(const Args& args) const;

  RoomParts parts_;
};

}  // namespace practice
