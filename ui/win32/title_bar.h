#pragma once
// Picture1, every window's self-drawn title bar: the title picture with "^"/"v" (roll), the title
// (drag), "-" (minimize) and "x" (the window's own close action) on it.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/event_loop.h"
#include "ui/win32/label_host.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

struct RollHeights {
  double up;  // outer heights in twips
  double down;
};

struct TitleBarLayout {
  std::string_view title{};
  std::string_view name{};  // the window's taskbar button while it is minimized
  int title_left = 480;
  UiFont picture_font = UiFont::Inherited;  // the font of the labels without one of their own
  UiFont title_font = UiFont::Inherited;
  UiFont close_font = UiFont::Inherited;
  std::optional<RollHeights> roll{};  // none: no "^" and "v"
  bool drag_by_picture = true;        // else the title label alone drags the window
  bool tab_stop = false;              // Tab meets the picture before the window's boxes
};

class TitleBar {
 public:
  // `close` is what "x" does.
  TitleBar(const UiResources& resources, EventLoop& loop, const TitleBarLayout& layout,
           std::function<void()> close);
  // False when the system made no window.
  bool Create(HWND form);

  LabelHost& picture() { return picture_; }
  Label& title() { return *title_; }
  Label* roll_up() { return roll_up_; }
  Label* roll_down() { return roll_down_; }
  Label& minimize() { return *minimize_; }
  Label& close() { return *close_; }
  // What "-" does.
  void MinimizeForm();

 private:
  void Roll(double height, Label& hide, Label& show);

  EventLoop& loop_;
  std::string name_;
  bool tab_stop_;
  HWND form_ = nullptr;
  LabelHost picture_;
  Label* title_ = nullptr;
  Label* roll_up_ = nullptr;
  Label* roll_down_ = nullptr;
  Label* minimize_ = nullptr;
  Label* close_ = nullptr;
};

}  // namespace napwell
