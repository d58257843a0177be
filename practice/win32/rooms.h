#pragma once
// The chat rooms open in the frame's MDI area: opening, closing, bringing one to the front, finding
// one by name or window, and saying a line in one.
#include <windows.h>

#include <string>
#include <vector>

#include "practice/win32/client_events.h"
#include "practice/win32/frame.h"
#include "practice/win32/room_window.h"

namespace practice {

class Rooms {
 public:
  Rooms(const Frame& frame, ClientEvents& events) : frame_(frame), events_(events) {}

  // Opens the room in front, or brings it to the front when it is open.
  void Open(const std::string& name);
  void Close(const std::string& name);
  void BringToFront(const std::string& name);
  RoomWindow* Find(const std::string& name) const;
  RoomWindow* Find(HWND window) const;
  // The room first in child order, the one a client's automation finds.
  RoomWindow* Front() const;
  const std::vector<RoomWindow*>& All() const { return rooms_; }
  // Adds the line to the room's transcript at once and reports it "said".
  void Say(RoomWindow& room, const std::string& speaker, const std::string& text);
  // The window is gone; when it was a room, the room is no longer open.
  void Forget(HWND window);

 private:
  const Frame& frame_;
  ClientEvents& events_;
  std::vector<RoomWindow*> rooms_;  // owned by their windows
};

}  // namespace practice
