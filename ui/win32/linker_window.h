#pragma once
// The linker window: posts a named web link into the room.
#include <functional>
#include <string>

#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/container.h"
#include "ui/win32/text_box.h"
#include "ui/win32/title_bar.h"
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
  // Whether the window exists, after making it at the first use.
  bool EnsureCreated();
  void Load();
  void Send();
  void Clear();

  const UiResources& resources_;
  LinkerWindowHandlers handlers_;
  Container window_;                 // Form2
  TitleBar title_;
  Container site_frame_;             // Frame1
  Container send_clear_frame_;       // Frame2
  TextBox site_name_box_;            // Text1
  TextBox site_url_box_;             // Text2
  Label* send_overlay_ = nullptr;    // Label16
  Label* clear_overlay_ = nullptr;   // Label15
};

}  // namespace napwell
