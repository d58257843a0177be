#pragma once
// Twips to the screen's pixels at the system's dpi (the exe declares itself system-DPI aware).
#include <windows.h>

namespace napwell {

struct TwipRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

int SystemDpi();
int Px(double twips);
RECT PxRect(const TwipRect& place);

}  // namespace napwell
