#pragma once
// The label buttons of the main and linker windows: green, bordered, centred, each with a pressed
// overlay of the same caption and place that shows in front of it while it is held.
#include <string>

#include "ui/win32/label.h"

namespace napwell {

Label ButtonLabel(const std::string& caption, const TwipRect& place);
Label PressedOverlay(const std::string& caption, const TwipRect& place);

}  // namespace napwell
