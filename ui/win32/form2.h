#pragma once
// The linker window: posts a named web link into the room.
#include "client/event_loop.h"
#include "core/announcements.h"
#include "core/ports.h"
#include "ui/win32/container.h"
#include "ui/win32/text_box.h"
#include "ui/win32/title_bar.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

class Form2 final : public LinkerWindow {
 public:
  Form2(const UiResources& resources, EventLoop& loop, ChatRoom& room, Announcer& announcer);

  // Each creates the window at the first use, which runs its Load.
  void Show() override;
  void Hide() override;
  void ClearBoxes() override;

 private:
  void EnsureCreated();
  void Load();
  void Send();
  void Clear();

  const UiResources& resources_;
  ChatRoom& room_;
  Announcer& announcer_;
  Container form_;
  TitleBar title_;
  Container frame1_;
  Container frame2_;
  TextBox text1_;
  TextBox text2_;
  Label* send_overlay_ = nullptr;   // Label16
  Label* clear_overlay_ = nullptr;  // Label15
};

}  // namespace napwell
