#include "client/room_watch.h"

#include <optional>

#include "client/client_windows.h"

namespace napwell {

bool IsFirstRoomWindow(WindowOps& ops, WindowHandle mdi_area, WindowHandle window) {
  // Without the zero test, a failed lookup's 0 would match an unset room.
  return window != 0 &&
         ops.FindWindowExA(mdi_area, 0, client_class::kChild, std::nullopt) == window;
}

}  // namespace napwell
