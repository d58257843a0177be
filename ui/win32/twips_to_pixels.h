#pragma once
// Twips to the screen's pixels at the system's dpi (the exe declares itself system-DPI aware).
#include <windows.h>

namespace napwell {

// A control's place and size in its container: whole twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

int SystemDpi();
int Px(double twips);
RECT PxRect(const TwipRect& place);

}  // namespace napwell
