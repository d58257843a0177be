#pragma once
// napwell's parts and how they are wired: the client adapters, the three windows, the core, the
// chat scanner, and the load and exit sequences.
#include <windows.h>

#include "app/exit_process_program.h"
#include "client/chat_client.h"
#include "client/chat_sender.h"
#include "client/win32_chat_scanner.h"
#include "client/win32_event_loop.h"
#include "client/win32_window_ops.h"
#include "core/announcements.h"
#include "core/idling.h"
#include "core/interpreter.h"
#include "ui/win32/form1.h"
#include "ui/win32/form2.h"
#include "ui/win32/form3.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

class NapwellApp {
 public:
  explicit NapwellApp(HINSTANCE instance);
  NapwellApp(const NapwellApp&) = delete;
  NapwellApp& operator=(const NapwellApp&) = delete;

  // Form1's Load, then Form1 shows.
  void Start();

 private:
  void Exit();

  Win32WindowOps ops_;
  Win32EventLoop loop_;
  ClientChatRoom room_;
  WindowChatClient client_;
  UiResources resources_;
  Form1 form1_;
  Announcer announcer_;
  Idling idling_;
  Form3 commands_;
  Form2 linker_;
  ExitProcessProgram program_;
  ChatCommandInterpreter interpreter_;
  Win32ChatScanner scanner_;
};

}  // namespace napwell
