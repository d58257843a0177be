#pragma once
// The label buttons of the main and linker windows: green, bordered, centred, each with a pressed
// overlay of the same caption and place that shows in front of it while it is held.
#include <functional>
#include <string>

#include "ui/win32/label.h"
#include "ui/win32/label_host.h"

namespace napwell {

Label ButtonLabel(const std::string& caption, const TwipRect& place);
Label PressedOverlay(const std::string& caption, const TwipRect& place);

// A press on the button shows its overlay; the release runs `released` (MouseUp), which hides the
// overlay itself; a press the system cuts before its release hides the overlay and runs nothing.
void WirePressedOverlay(LabelHost& frame, Label& button, Label& overlay,
                        std::function<void()> released);

}  // namespace napwell
