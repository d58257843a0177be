#pragma once
// What napwell can see of the chat client, piece by piece, found with the program's own lookups:
// the report of "napwell /check". It reads captions and the room's transcript and sends the client
// nothing else.
#include <functional>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "client/window_ops.h"

namespace napwell {

struct ClientCheck {
  // One line per piece, each saying found or not found; for a piece not found, the first window
  // of its chain that is missing (or why the signed-on name is none).
  std::vector<std::string> lines;
  // Whether everything napwell needs to idle and obey commands was found: the frame, the MDI area,
  // a room whose transcript answered and that has an input box, and a signed-on name.
  bool ready = false;
};

// `now` times the transcript's read.
ClientCheck CheckClient(WindowOps& ops, const std::function<EventLoop::Clock::time_point()>& now);

// The report's lines, each ending CR LF.
std::string ReportText(const ClientCheck& check);
// 0 when ready, else 1.
int CheckExitCode(const ClientCheck& check);

}  // namespace napwell
