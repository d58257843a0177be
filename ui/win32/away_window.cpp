#include "ui/win32/away_window.h"

#include <utility>

#include "ui/away_text.h"
#include "ui/win32/text_view.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

// As wide as napwell's other windows, whose title bars have their parts at fixed places; left of
// the main window and above the linker, so that it covers neither.
constexpr WindowDescription kAwayWindow{
    .place = {2820, 1365, 1815, 2700},
    .font = UiFont::Arial6_75,
    .title_bar = {.title = " away",
                  .name = "away",
                  .picture_font = UiFont::MsSansSerif8_25,
                  .title_font = UiFont::Arial6_75,
                  .close_font = UiFont::Arial6_75,
                  .roll = RollHeights{340, 2790}},
    // The room's lines are in Arial.
    .contents = {.text_view =
                     TextViewDescription{.place = {0, 240, 1815, 2460}, .font = UiFont::Arial8_25}},
};

}  // namespace

AwayWindowView::AwayWindowView(const UiResources& resources, EventLoop& loop,
                               std::function<void()> closed)
    : closed_(std::move(closed)), window_(resources, loop, kAwayWindow, {.closed = [this] {
                                            ShowWindow(window_.hwnd(), SW_HIDE);
                                            closed_();
                                          }}) {}

// A window that the system cannot make now is tried again at the next stop: the log keeps its
// lines until the window's "x". It shows without taking the focus (ShowRestored): idling may stop
// by a command the owner typed into the room, where the owner goes on typing.
void AwayWindowView::ShowAwayLines(const std::vector<AwayLine>& lines, std::size_t dropped) {
  if (!window_.EnsureCreated()) return;
  SetTextViewText(window_.text_view(), AwayText(lines, dropped));
  ShowRestored(window_.hwnd());
}

void AwayWindowView::Hide() {
  if (window_.hwnd() != nullptr) ShowWindow(window_.hwnd(), SW_HIDE);
}

}  // namespace napwell
