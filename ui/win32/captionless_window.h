#pragma once
// The common window style: a fixed dialog frame, no caption, no control box, no minimize or
// maximize box, no taskbar entry.
#include "ui/win32/top_level_window.h"
#include "ui/win32/twips_to_pixels.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

// Creates the form hidden, the top-left corner of its client area at left, top on the screen and
// its client area of the given size (all in twips), with napwell's icon. False when the system made
// no window.
bool CreateCaptionlessWindow(TopLevelWindow& form, const UiResources& resources,
                             const TwipRect& place);

}  // namespace napwell
