#pragma once
// Saying a line in the current room, and the pause between the lines of a pair.
#include <string>

#include "base/event_loop.h"
#include "client/window_ops.h"

namespace napwell {

// Types the line into the current room's chat input box and presses Enter there; true when the
// line may show in the room: the box took the text in time and Enter went to it, though the client
// may take the Enter only later (it was busy) or lose the line.
bool SendChatLine(WindowOps& ops, const std::string& line);
// Returns after the given seconds on the loop's steady clock, handling events meanwhile.
void WaitSeconds(EventLoop& loop, int seconds);

}  // namespace napwell
