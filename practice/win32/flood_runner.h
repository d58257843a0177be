#pragma once
// A flood (flood.h) said in the front room on the frame's timer, at the pace set.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "practice/flood.h"
#include "practice/win32/frame.h"
#include "practice/win32/rooms.h"

namespace practice {

class FloodRunner {
 public:
  static constexpr UINT_PTR kTimer = 1;  // of the frame's

  FloodRunner(const Frame& frame, Rooms& rooms) : frame_(frame), rooms_(rooms) {}

  // Starts the flood of "flood"'s arguments, or reports why it cannot.
  void Start(const std::vector<std::string>& args);
  void SetPace(int lines_per_second) { lines_per_second_ = lines_per_second; }
  // Says the lines due; ends the flood with "flooded N" when all are said or its room is gone.
  void OnTick();

 private:
  struct Run {
    FloodPlan plan;
    HWND room = nullptr;
    int said = 0;
    ULONGLONG started_ms = 0;
  };
  void End();

  const Frame& frame_;
  Rooms& rooms_;
  std::optional<Run> run_;
  int lines_per_second_ = 500;
};

}  // namespace practice
