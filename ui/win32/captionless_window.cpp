#include "ui/win32/captionless_window.h"

namespace napwell {
namespace {
constexpr DWORD kStyle = WS_POPUP | WS_DLGFRAME | WS_CLIPCHILDREN;
// A tool window has no taskbar entry; a control parent has the keyboard of a dialog (Tab and
// Shift+Tab go through its boxes), which the event loop gives it.
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
}  // namespace

bool CreateCaptionlessWindow(TopLevelWindow& form, const UiResources& resources,
                             const TwipRect& place) {
  RECT outer{0, 0, Px(place.width), Px(place.height)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  // The frame lies outside the client area, whose origin is the place.
  OffsetRect(&outer, Px(place.left), Px(place.top));
  if (!form.Create(kStyle, kExStyle, outer)) return false;
  SendMessageW(form.hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(resources.icon()));
  SendMessageW(form.hwnd(), WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(resources.small_icon()));
  return true;
}

}  // namespace napwell
