#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "practice/options.h"
#include "practice/win32/event_output.h"
#include "practice/win32/practice_room.h"
#include "practice/win32/stdin_reader.h"
#include "practice/win32/win32_text.h"

int main(int argc, char** argv) {
  SetProcessDPIAware();
  practice::PrepareEventOutput();
  const auto parsed = practice::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "practice_room: %s\n", error->c_str());
    return 2;
  }

  practice::PracticeRoom room;
  const HWND frame = room.Create(GetModuleHandleW(nullptr), std::get<practice::Options>(parsed));
  practice::EmitEvent({"ready", practice::HandleText(frame)});
  practice::StartStdinReader(frame);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!TranslateMDISysAccel(room.mdi_area(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  practice::EmitEvent({"bye"});
  return 0;
}
