#pragma once
// The window that signing on opens, captioned "Welcome, NAME!".
#include <string>

#include "practice/win32/client_events.h"
#include "practice/win32/mdi_child.h"

namespace practice {

class WelcomeWindow final : public MdiChild {
 public:
  explicit WelcomeWindow(ClientEvents& events) : events_(events) {}
  static std::string CaptionFor(const std::string& name) { return "Welcome, " + name + "!"; }

 protected:
  void OnCreate() override;
  void OnSize(int width, int height) override;
  void OnDestroy() override { events_.OnWindowGone(window()); }

 private:
  ClientEvents& events_;
  HWND greeting_ = nullptr;
};

}  // namespace practice
