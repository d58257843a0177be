#pragma once
// The linker window: posts a named web link into the room.
#include <functional>
#include <string>

#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/described_window.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

struct LinkerWindowHandlers {
  // The send button's MouseUp, with the site name and site url as typed.
  std::function<void(const std::string& site_name, const std::string& site_url)> send_released{};
  std::function<void()> exit_clicked{};  // the title bar's "x"
};

class LinkerWindowView final : public LinkerWindow {
 public:
  LinkerWindowView(const UiResources& resources, EventLoop& loop, LinkerWindowHandlers handlers);

  // Each creates the window at the first use, which runs its Load.
  void Show() override;
  void Hide() override;
  void ClearBoxes() override;

 private:
  // "send" and "clear".
  void Released(ControlId button);
  void EmptyBoxes();

  LinkerWindowHandlers handlers_;
  DescribedWindow window_;  // Form2
};

}  // namespace napwell
