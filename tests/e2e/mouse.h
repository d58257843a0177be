#pragma once
// Real pointer input on the test display through xdotool, at screen pixel coordinates. Each call
// returns once xdotool has handed the input to the X server.
#include <string>
#include <vector>

namespace e2e {

class Mouse {
 public:
  explicit Mouse(std::string display) : display_(std::move(display)) {}
  bool MoveTo(int x, int y);
  bool Press(int button = 1);
  bool Release(int button = 1);
  // Move there, press and release.
  bool Click(int x, int y, int button = 1);
  // Press at the start, move there in even steps, release at the end.
  bool Drag(int from_x, int from_y, int to_x, int to_y, int button = 1, int steps = 10);

 private:
  bool Xdotool(const std::vector<std::string>& args);
  std::string display_;
};

}  // namespace e2e
