#pragma once
// Where napwell's controls lie on the screen: a control's rectangle, given in twips inside its
// container as napwell lays it out, as the rectangle of screen pixels that shows it.
#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {

inline PixelRect ScreenRect(const TopLevelWindow& window, const TwipRect& control,
                            TwipPoint container_origin = {}) {
  const ScreenPoint top_left =
      ToScreen(window, {container_origin.x + control.left, container_origin.y + control.top});
  const ScreenPoint bottom_right =
      ToScreen(window, {container_origin.x + control.left + control.width,
                        container_origin.y + control.top + control.height});
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

}  // namespace e2e
