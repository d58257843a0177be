#include "practice/win32/stdin_reader.h"

#include <iostream>
#include <string>
#include <thread>

namespace practice {

void StartStdinReader(HWND window) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return;
  std::thread([window] {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      auto* posted = new std::string(std::move(line));
      if (!PostMessageW(window, kCommandLineMessage, 0, reinterpret_cast<LPARAM>(posted))) {
        delete posted;
        return;
      }
    }
    PostMessageW(window, kInputEndedMessage, 0, 0);
  }).detach();
}

}  // namespace practice
