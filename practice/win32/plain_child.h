#pragma once
// An MDI child with a caption and nothing in it: any of the client's other windows (a mail, a page,
// "Welcome, new members") as napwell's lookups meet them among the rooms.
#include <string>

#include "practice/win32/client_events.h"
#include "practice/win32/mdi_child.h"

namespace practice {

class PlainChild final : public MdiChild {
 public:
  explicit PlainChild(ClientEvents& events) : events_(events) {}

 protected:
  void OnDestroy() override { events_.OnWindowGone(window()); }

 private:
  ClientEvents& events_;
};

// Opens an empty child captioned so, in front.
void OpenPlainChild(HWND mdi_area, ClientEvents& events, const std::string& caption);
// Closes the first child captioned so.
void ClosePlainChild(HWND mdi_area, const std::string& caption);

}  // namespace practice
