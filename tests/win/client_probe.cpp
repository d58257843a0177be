// Drives the chat client from outside through napwell's own client library, one operation a run:
//   client_probe room             prints "room HANDLE CAPTION" for LocateChatRoom ("room 0" if
//   none) client_probe name             prints "name NAME" for ReadSignedOnName client_probe say
//   TEXT         SendChatLine client_probe transcript       prints "transcript TEXT": the room's
//   first RICHCNTL read by message,
//                                 or "unanswered " when it did not answer in time
//   client_probe textmode         prints "textmode MODE": the room's first RICHCNTL's answer to
//                                 EM_GETTEXTMODE, which only a rich-text control gives (an edit
//                                 control answers 0)
//   client_probe keyword TEXT     EnterKeyword
//   client_probe im NAME TEXT     SendInstantMessage
//   client_probe imsoff | imson   SetInstantMessagesOff / SetInstantMessagesOn
// Arguments reach napwell as UTF-8, after unescaping (\r, \n, \t, \\ and \xHH, so that control
// characters can be passed); printed text is escaped as the practice room escapes it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <richedit.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/win32/event_loop.h"
#include "base/win32/text_conversion.h"
#include "client/instant_messages.h"
#include "client/lookups.h"
#include "client/send_and_wait.h"
#include "client/win32/window_ops.h"
#include "practice/escaping.h"

namespace {

void Print(const std::string& what, const std::string& text) {
  std::printf("%s %s\n", what.c_str(), practice::EscapeBytes(text).c_str());
}

int Usage() {
  std::fprintf(stderr,
               "usage: client_probe room|name|transcript|textmode|imsoff|imson\n"
               "       client_probe say TEXT | keyword TEXT | im NAME TEXT\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::optional<std::string> arg = practice::UnescapeBytes(napwell::WideToUtf8(argv[i]));
    if (!arg) return Usage();
    args.push_back(std::move(*arg));
  }
  if (args.empty()) return Usage();

  napwell::Win32WindowOps ops;
  napwell::Win32EventLoop loop;
  const std::string& operation = args[0];
  if (operation == "room" && args.size() == 1) {
    const napwell::WindowHandle room = napwell::LocateChatRoom(ops);
    Print("room",
          room == 0 ? "0" : std::to_string(room) + " " + napwell::ReadWindowCaption(ops, room));
  } else if (operation == "name" && args.size() == 1) {
    Print("name", napwell::ReadSignedOnName(ops));
  } else if (operation == "transcript" && args.size() == 1) {
    const napwell::WindowHandle room = napwell::LocateChatRoom(ops);
    const napwell::WindowHandle transcript = ops.FindWindowExA(room, 0, "RICHCNTL", std::nullopt);
    const std::optional<std::string> text = ops.ReadTextByMessage(transcript);
    Print(text ? "transcript" : "unanswered", text.value_or(""));
  } else if (operation == "textmode" && args.size() == 1) {
    const napwell::WindowHandle room = napwell::LocateChatRoom(ops);
    const napwell::WindowHandle transcript = ops.FindWindowExA(room, 0, "RICHCNTL", std::nullopt);
    DWORD_PTR mode = 0;
    SendMessageTimeoutW(reinterpret_cast<HWND>(transcript), EM_GETTEXTMODE, 0, 0, SMTO_ABORTIFHUNG,
                        5000, &mode);
    Print("textmode", std::to_string(mode));
  } else if (operation == "say" && args.size() == 2) {
    napwell::SendChatLine(ops, args[1]);
  } else if (operation == "keyword" && args.size() == 2) {
    napwell::EnterKeyword(ops, args[1]);
  } else if (operation == "im" && args.size() == 3) {
    napwell::SendInstantMessage(ops, loop, args[1], args[2]);
  } else if (operation == "imsoff" && args.size() == 1) {
    napwell::SetInstantMessagesOff(ops, loop);
  } else if (operation == "imson" && args.size() == 1) {
    napwell::SetInstantMessagesOn(ops, loop);
  } else {
    return Usage();
  }
  std::fflush(stdout);
  return 0;
}
