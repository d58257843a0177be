#include "ui/win32/title_bar.h"

#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {
constexpr TwipRect kPlace{0, 0, 1815, 255};
constexpr int kButtonSize = 255;
}  // namespace

TitleBar::TitleBar(const UiResources& resources, EventLoop& loop, const TitleBarLayout& layout,
                   std::function<void()> close)
    : loop_(loop),
      name_(layout.name),
      tab_stop_(layout.tab_stop),
      picture_(
          {.font = resources.font(layout.picture_font), .picture = resources.title_picture()}) {
  const auto drag = [this] { DragAndSettle(form_, loop_); };
  if (layout.drag_by_picture) picture_.mouse_down = drag;

  // Back to front.
  title_ = &picture_.Add({.caption = std::string(layout.title),
                          .place = {layout.title_left, 0, 735, kButtonSize},
                          .alignment = Alignment::Centre,
                          .transparent = true,
                          .font = resources.font(layout.title_font),
                          .mouse_down = drag});
  if (layout.roll) {
    const RollHeights heights = *layout.roll;
    roll_up_ =
        &picture_.Add({.caption = "^",
                       .place = {0, 0, kButtonSize, kButtonSize},
                       .alignment = Alignment::Centre,
                       .transparent = true,
                       .back = colours::kGrey,
                       .font = resources.arial_8_25(),
                       .click = [this, heights] { Roll(heights.up, *roll_up_, *roll_down_); }});
    roll_down_ =
        &picture_.Add({.caption = "v",
                       .place = {0, 0, kButtonSize, kButtonSize},
                       .alignment = Alignment::Centre,
                       .transparent = true,
                       .back = colours::kGrey,
                       .visible = false,
                       .click = [this, heights] { Roll(heights.down, *roll_down_, *roll_up_); }});
  }
  close_ = &picture_.Add({.caption = "x",
                          .place = {1560, 0, kButtonSize, kButtonSize},
                          .alignment = Alignment::Centre,
                          .back = colours::kGreen,
                          .font = resources.font(layout.close_font),
                          .click = std::move(close)});
  minimize_ = &picture_.Add({.caption = "-",
                             .place = {1320, 0, kButtonSize, kButtonSize},
                             .alignment = Alignment::Right,
                             .transparent = true,
                             .back = colours::kGrey,
                             .font = resources.arial_8_25(),
                             .click = [this] { MinimizeForm(); }});
}

bool TitleBar::Create(HWND form) {
  form_ = form;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (tab_stop_ ? WS_TABSTOP : 0);
  return picture_.Create(form, style, 0, PxRect(kPlace));
}

// name_ is a string of its own, since the layout holds just a view.
void TitleBar::MinimizeForm() { Minimize(form_, name_); }

// "^": roll up, show "v", hide "^"; "v" the other way round.
void TitleBar::Roll(double height, Label& hide, Label& show) {
  SetOuterHeight(form_, height);
  picture_.SetVisible(show, true);
  picture_.SetVisible(hide, false);
}

}  // namespace napwell
