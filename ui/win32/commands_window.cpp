/*
 * Shows a fixed list of chat commands in a window built from a constant description. The window is
 * made on the first Show and afterwards hidden and shown again, so its handle lasts between shows.
 */
#include "ui/win32/commands_window.h"

#include <array>
#include <string_view>

#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

// "›" is U+203A.
constexpr std::array<std::string_view, 18> kRows = {
    "\u203A commands",   "   gets you here ;x",   "\u203A setascii *", "   sets ascii",
    "\u203A resetascii", "   resets the ascii",   "\u203A exit",       "   exit napwell",
    "\u203A minimize",   "   minimizes napwell",  "\u203A adv",        "   advertise napwell",
    "\u203A imson/off",  "   turn ims on or off", "\u203A linker",     "   load the linker",
    "\u203A exitlinker", "   exit the linker",
};

// The list starts below a 240-twip strip at the top and fills the rest of the window: 240 + 780 =
// 1020, the height in place. Changing one means changing the other.
constexpr WindowDescription kCommandsWindow{
    .place = {4650, 5265, 1815, 1020},
    .font = UiFont::Arial6_75,
    .title_bar = {.title = " commands",
                  .name = "commands",
                  .title_left = 0,
                  .picture_font = UiFont::MsSansSerif8_25,
                  .title_font = UiFont::Arial6_75,
                  .close_font = UiFont::Arial6_75},
    .contents = {.list = ListDescription{.place = {0, 240, 1815, 780}, .rows = kRows}},  // List1
    // The first show is part of napwell's start-up.
    .start_up_step = L"create its commands window",
};

}  // namespace

CommandsWindowView::CommandsWindowView(const UiResources& resources, EventLoop& loop)
    : window_(resources, loop, kCommandsWindow,
              {.closed = [this] { ShowWindow(window_.hwnd(), SW_HIDE); }}) {}

void CommandsWindowView::Show() {
  // Must run first: the handle used below exists once the window is made.
  window_.EnsureCreated();
  ShowRestored(window_.hwnd());
}

}  // namespace napwell
