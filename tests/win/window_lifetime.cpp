// Creates, uses and destroys each of napwell's windows twice in one process, and checks that
// nothing of a window outlives its object: no window of napwell's classes is left, a text box
// whose object ended first is an ordinary edit control again, and the chat scanner's window goes
// with the scanner. Prints one "ok"/"FAIL" line a check, then "lifetime: N checks, M failed";
// exits 1 when a check failed (or crashes, which the test sees as well).
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/win32/event_loop.h"
#include "client/win32/chat_scanner.h"
#include "client/win32/window_ops.h"
#include "ui/win32/commands_window.h"
#include "ui/win32/label_host.h"
#include "ui/win32/linker_window.h"
#include "ui/win32/main_window.h"
#include "ui/win32/text_box.h"
#include "ui/win32/ui_resources.h"

namespace {

using namespace napwell;

int checks = 0;
int failures = 0;

void Check(bool passed, const std::string& what) {
  ++checks;
  if (!passed) ++failures;
  std::printf("%s %s\n", passed ? "ok" : "FAIL", what.c_str());
}

// This process's top-level windows of a class.
int WindowsOfClass(const wchar_t* class_name) {
  int count = 0;
  for (HWND window = FindWindowExW(nullptr, nullptr, class_name, nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, class_name, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) ++count;
  }
  return count;
}

void Pump(Win32EventLoop& loop) {
  for (int i = 0; i < 5; ++i) {
    loop.HandlePendingEvents();
    Sleep(10);
  }
}

void MainWindowRound(const UiResources& resources, Win32EventLoop& loop, int round) {
  const std::string name = "main window, round " + std::to_string(round);
  std::vector<std::string> load;
  {
    MainWindowView window(resources, loop, "<ascii>",
                          {.start_scanner = [&] { load.push_back("scanner"); },
                           .show_commands_window = [&] { load.push_back("commands"); },
                           .announce_loaded = [&] { load.push_back("loaded"); },
                           .start_released = [] {},
                           .stop_released = [] {},
                           .minute_elapsed = [] {},
                           .exit_clicked = [] {}});
    window.Open();
    Pump(loop);
    Check(load == std::vector<std::string>{"scanner", "commands", "loaded"}, name + ": load ran");
    Check(WindowsOfClass(L"napwell") > 0, name + ": its windows exist");
    window.SetCounter(IdleCounter::Minutes, "7");
    window.SetAscii("x");
    window.SetBoxesReadOnly(true);
    window.SetBoxesTextColour(BoxTextColour::Grey);
    window.SetMinuteTimer(true);
    window.SetMinuteTimer(false);
    window.Minimize();
    Pump(loop);
    Check(window.Counter(IdleCounter::Minutes) == "7" && window.Ascii() == "x",
          name + ": its state is kept");
  }
  Pump(loop);
  Check(WindowsOfClass(L"napwell") == 0, name + ": no window left after it");
}

void OtherWindowsRound(const UiResources& resources, Win32EventLoop& loop, int round) {
  const std::string name = "linker and commands windows, round " + std::to_string(round);
  std::vector<std::string> sent;
  {
    LinkerWindowView linker(
        resources, loop,
        {.send_released = [&](const std::string& site,
                              const std::string& url) { sent.push_back(site + " " + url); },
         .exit_clicked = [] {}});
    CommandsWindowView commands(resources, loop);
    linker.Show();
    commands.Show();
    linker.ClearBoxes();
    linker.Hide();
    Pump(loop);
    Check(WindowsOfClass(L"napwell") > 0, name + ": their windows exist");
  }
  Pump(loop);
  Check(WindowsOfClass(L"napwell") == 0, name + ": no window left after them");
}

// A text box whose object ends before its window: the edit control keeps working on its own
// procedure, with no object behind it.
void TextBoxOutlivedByItsWindow(const UiResources& resources, Win32EventLoop& loop) {
  LabelHost frame({});
  frame.Create(nullptr, WS_POPUP, 0, RECT{0, 0, 200, 100});
  HWND edit = nullptr;
  {
    TextBox box(colours::kGreen, colours::kWhite);
    Check(box.Create(frame.hwnd(), {120, 165, 615, 270}, resources.arial_6_75()),
          "text box: created with its owner");
    box.SetText("typed");
    edit = box.hwnd();
    Check(TextBox::FromWindow(edit) == &box, "text box: found behind its window");
  }
  Check(IsWindow(edit) && TextBox::FromWindow(edit) == nullptr,
        "text box: its window is a plain edit control once the object is gone");
  SendMessageW(edit, WM_MOUSEMOVE, 0, 0);
  SendMessageW(edit, WM_KEYDOWN, VK_TAB, 0);
  SetWindowTextW(edit, L"still works");
  wchar_t text[32] = {};
  GetWindowTextW(edit, text, 32);
  Check(std::wstring(text) == L"still works", "text box: the edit control answers on its own");
  Pump(loop);
}

void ScannerRound(Win32EventLoop& loop, int round) {
  const std::string name = "chat scanner, round " + std::to_string(round);
  Win32WindowOps ops;
  HWND window = nullptr;
  {
    Win32ChatScanner scanner(
        ops, [](const ScannedLine&) {}, [](const std::string&) { return Speaker::Unknown; });
    scanner.Start();
    Pump(loop);
    window = scanner.window();
    Check(IsWindow(window) != FALSE, name + ": its window exists");
    scanner.Stop();
  }
  Check(IsWindow(window) == FALSE, name + ": its window went with it");
}

}  // namespace

int wmain() {
  const UiResources resources(GetModuleHandleW(nullptr));
  Win32EventLoop loop;
  for (int round = 1; round <= 2; ++round) {
    MainWindowRound(resources, loop, round);
    OtherWindowsRound(resources, loop, round);
    ScannerRound(loop, round);
  }
  TextBoxOutlivedByItsWindow(resources, loop);
  std::printf("lifetime: %d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
