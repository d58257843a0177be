#pragma once
// napwell's parts and how they are wired: the client adapters, the four windows, the core, the
// away log and the chat scanner.
#include <windows.h>

#include "app/client_chat_room.h"
#include "app/exit_process_program.h"
#include "app/local_clock.h"
#include "app/window_chat_client.h"
#include "base/win32/event_loop.h"
#include "client/win32/chat_scanner.h"
#include "client/win32/window_ops.h"
#include "core/announcements.h"
#include "core/away_watch.h"
#include "core/idling.h"
#include "core/interpreter.h"
#include "ui/win32/away_window.h"
#include "ui/win32/commands_window.h"
#include "ui/win32/linker_window.h"
#include "ui/win32/main_window.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

class NapwellApp {
 public:
  explicit NapwellApp(HINSTANCE instance);
  NapwellApp(const NapwellApp&) = delete;
  NapwellApp& operator=(const NapwellApp&) = delete;

  // Opens the main window (its load runs first) and handles events until napwell ends; returns
  // only when the message queue fails.
  void Run();

 private:
  void Exit();

  Win32WindowOps ops_;
  Win32EventLoop loop_;
  ClientChatRoom room_;
  WindowChatClient client_;
  UiResources resources_;
  MainWindowView main_window_;
  Announcer announcer_;
  Idling idling_;
  CommandsWindowView commands_window_;
  LinkerWindowView linker_window_;
  ExitProcessProgram program_;
  ChatCommandInterpreter interpreter_;
  SystemLocalClock clock_;
  AwayWindowView away_window_;
  AwayWatch away_watch_;
  Win32ChatScanner scanner_;
};

}  // namespace napwell
