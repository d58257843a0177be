#pragma once
// A list box of fixed rows, shown in the order given; it scrolls when they do not fit.
#include <windows.h>

#include <span>
#include <string_view>

#include "ui/win32/twips_to_pixels.h"

namespace napwell {

HWND CreateListBox(HWND container, const TwipRect& place, HFONT font,
                   std::span<const std::string_view> rows);

}  // namespace napwell
