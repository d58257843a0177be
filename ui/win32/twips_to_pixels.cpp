/*
 * Converts twips to pixels at a dpi read once and then kept for the process.
 */
#include "ui/win32/twips_to_pixels.h"

#include "ui/twips.h"
#include "ui/win32/gdi.h"

namespace napwell {

int SystemDpi() {
  static const int dpi = GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY);
  return dpi;
}

int Px(double twips) { return TwipsToPixels(twips, SystemDpi()); }

// Size is converted apart from position, so equal sizes give equal pixels anywhere: at 96 dpi,
// left 120 is 8, width 735 is 49 and right 57.
RECT PxRect(const TwipRect& place) {
  const int left = Px(place.left);
  const int top = Px(place.top);
  return {left, top, left + Px(place.width), top + Px(place.height)};
}

}  // namespace napwell
