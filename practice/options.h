#pragma once
// The practice room's command line:
//   --at X,Y       the frame's top-left corner in screen pixels (default 520,0, clear of napwell)
//   --size W,H     the frame's size in pixels (default 500,740)
//   --signon NAME  sign on at start
//   --room NAME    open a chat room at start (may be given more than once)
#include <string>
#include <variant>
#include <vector>

namespace practice {

struct Options {
  int x = 520;
  int y = 0;
  int width = 500;
  int height = 740;
  std::string signon;
  std::vector<std::string> rooms;
};

// The options, or a text that says what is wrong.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args);

}  // namespace practice
