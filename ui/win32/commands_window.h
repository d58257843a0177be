#pragma once
// The commands window: the list of chat commands, with the common title bar " commands".
#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/described_window.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

class CommandsWindowView final : public CommandsWindow {
 public:
  CommandsWindowView(const UiResources& resources, EventLoop& loop);
  // The first show creates the window and runs its Load; later ones show it where it was hidden.
  void Show() override;

 private:
  DescribedWindow window_;  // Form3
};

}  // namespace napwell
