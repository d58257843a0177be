#pragma once
#include <windows.h>

namespace napwell {

// A fixed colour or one of the system's named colours, looked up when it is used.
struct Colour {
  static constexpr Colour Rgb(BYTE red, BYTE green, BYTE blue) {
    return {RGB(red, green, blue), -1};
  }
  static constexpr Colour System(int index) { return {0, index}; }
  COLORREF Resolve() const { return system_index < 0 ? rgb : GetSysColor(system_index); }

  COLORREF rgb;
  int system_index;
};

namespace colours {
inline constexpr Colour kGreen = Colour::Rgb(0, 128, 0);
inline constexpr Colour kDarkGreen = Colour::Rgb(0, 64, 0);
inline constexpr Colour kGrey = Colour::Rgb(128, 128, 128);
inline constexpr Colour kLightGrey = Colour::Rgb(192, 192, 192);
inline constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
inline constexpr Colour kWindow = Colour::System(COLOR_WINDOW);
inline constexpr Colour kButtonFace = Colour::System(COLOR_BTNFACE);
inline constexpr Colour kButtonText = Colour::System(COLOR_BTNTEXT);
inline constexpr Colour kWindowText = Colour::System(COLOR_WINDOWTEXT);
}  // namespace colours

}  // namespace napwell
