#include "ui/win32/commands_window.h"

#include <array>
#include <string_view>

#include "base/win32/start_up_failure.h"
#include "ui/win32/captionless_window.h"
#include "ui/win32/list_box.h"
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

constexpr TwipRect kPlace{4650, 5265, 1815, 1020};
constexpr TwipRect kList1{0, 240, 1815, 780};

}  // namespace

CommandsWindowView::CommandsWindowView(const UiResources& resources, EventLoop& loop)
    : resources_(resources),
      window_({}),
      title_(resources, loop,
             {.title = " commands",
              .name = "commands",
              .title_left = 0,
              .picture_font = resources.ms_sans_serif_8_25(),
              .title_font = resources.arial_6_75(),
              .close_font = resources.arial_6_75(),
              .close = [this] { ShowWindow(window_.hwnd(), SW_HIDE); }}) {}

void CommandsWindowView::Show() {
  // The first show is part of napwell's start-up, which ends napwell when it fails.
  if (!window_.hwnd()) {
    const bool created = CreateCaptionlessWindow(window_, resources_, kPlace) &&
                         title_.Create(window_.hwnd()) &&
                         CreateListBox(window_.hwnd(), kList1, resources_.arial_6_75(), kRows);
    CheckedStartUp(created, L"create its commands window");
    Load();
  }
  ShowRestored(window_.hwnd());
}

void CommandsWindowView::Load() { MakeTopmost(window_.hwnd()); }

}  // namespace napwell
