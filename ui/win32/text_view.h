#pragma once
// A read-only text of many lines (a multi-line EDIT): it wraps at its width and scrolls, the
// person can select and copy from it, and other programs read it with WM_GETTEXT.
#include <windows.h>

#include <string>

#include "ui/win32/twips_to_pixels.h"

namespace napwell {

// Null when the system made none.
HWND CreateTextView(HWND container, const TwipRect& place, HFONT font);
// Shows the text, lines separated by CR LF, scrolled to its end.
void SetTextViewText(HWND view, const std::string& text);

}  // namespace napwell
