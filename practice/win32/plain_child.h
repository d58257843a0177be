#pragma once
// An MDI child with a caption and nothing in it: any of the client's other windows (a mail, a page,
// "Welcome, new members") as napwell's lookups meet them among the rooms.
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

}  // namespace practice
