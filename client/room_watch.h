#pragma once
// What the question asked between two polls, away from the thread that raises lines, starts from:
// would a poll find anything that the chat scanner's last answered read did not have? Only then is
// the room read and its lines sought on the UI thread (room_glance.h asks it).
#include <string>

#include "client/window_ops.h"

namespace napwell {

// What the chat scanner's last answered read of the watched room found.
struct LastRoomRead {
  // The MDI area the room was found in, the room and its transcript.
  WindowHandle mdi_area = 0;
  WindowHandle room = 0;
  WindowHandle transcript = 0;
  // The transcript's text as that read returned it.
  std::string text;
  // False until the watched room has answered a read.
  bool answered = false;
};

// Whether the window is the first "AOL Child" of the MDI area, as the room watched so far is
// while the person stays in it.
bool IsFirstRoomWindow(WindowOps& ops, WindowHandle mdi_area, WindowHandle window);

}  // namespace napwell
