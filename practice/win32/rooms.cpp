/*
 * Keeps the list of open rooms and acts on them by name or window. The windows own the room
 * objects and the list only points at them, so a room joins after its window is made and leaves
 * through Forget when the window goes. Close does not touch the list itself.
 */
#include "practice/win32/rooms.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "base/win32/text_conversion.h"
#include "practice/room_transcript.h"
#include "practice/win32/event_output.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/room_events.h"

namespace practice {

void Rooms::Open(const std::string& name) {
  if (Find(name) != nullptr) {
    BringToFront(name);
    return;
  }
  // Staggers new windows: the first six offsets run from 8 to 128 in steps of 24, then start at 8
  // again.
  const int offset = 8 + 24 * static_cast<int>(rooms_.size() % 6);
  auto room = std::make_unique<RoomWindow>(events_, name);
  // Taken before the move, which leaves the unique_ptr empty.
  RoomWindow* opened = room.get();
  if (OpenMdiChild(frame_.mdi_area(), std::move(room), napwell::AnsiToWide(name),
                   RECT{offset, offset, offset + 460, offset + 400})) {
    rooms_.push_back(opened);
    ReportOpened(opened->window());
  }
}

void Rooms::Close(const std::string& name) {
  if (RoomWindow* room = Find(name)) {
    CloseMdiChild(room->window());
  } else {
    ReportError("no room " + name);
  }
}

void Rooms::BringToFront(const std::string& name) {
  if (RoomWindow* room = Find(name)) {
    SendMessageW(frame_.mdi_area(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(room->window()), 0);
  } else {
    ReportError("no room " + name);
  }
}

RoomWindow* Rooms::Find(const std::string& name) const {
  const auto found = std::find_if(rooms_.begin(), rooms_.end(),
                                  [&](RoomWindow* room) { return room->name() == name; });
  return found == rooms_.end() ? nullptr : *found;
}

RoomWindow* Rooms::Find(HWND window) const {
  const auto found = std::find_if(rooms_.begin(), rooms_.end(),
                                  [&](RoomWindow* room) { return room->window() == window; });
  return found == rooms_.end() ? nullptr : *found;
}

RoomWindow* Rooms::Front() const {
  // Walks the children from the top of the z-order and skips those that are not rooms, such as
  // instant message windows.
  for (HWND child = GetWindow(frame_.mdi_area(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (RoomWindow* room = Find(child)) return room;
  }
  return nullptr;
}

void Rooms::Say(RoomWindow& room, const std::string& speaker, const std::string& text) {
  const std::string clean_speaker = RemoveLineBreaks(speaker);
  const std::string clean_text = RemoveLineBreaks(text);
  // The time is taken before AddLine, so the cost of updating the window does not shift it. Line
  // breaks are removed first because AddLine requires parts without them.
  const std::string added_at = Microseconds(std::chrono::steady_clock::now());
  room.AddLine(clean_speaker, clean_text);
  EmitEvent({"said", room.name(), clean_speaker, clean_text, added_at});
}

void Rooms::Forget(HWND window) {
  // Reads window() from each listed room, so it must run while the closing room's object still
  // exists. A window that is not a room matches nothing.
  std::erase_if(rooms_, [&](RoomWindow* room) { return room->window() == window; });
}

}  // namespace practice
