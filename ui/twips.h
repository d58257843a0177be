#pragma once
// Window places and sizes are kept in twips (1/1440 inch); the screen works in whole pixels.
namespace napwell {

inline constexpr int kTwipsPerInch = 1440;

// pixels = twips * dpi / 1440, to the nearest pixel.
int TwipsToPixels(double twips, int dpi);
double PixelsToTwips(int pixels, int dpi);

// The pixel a coordinate standing at current_pixel goes to when it is set to twips: the nearest
// pixel, but at least one pixel away in the direction of the change, so that a 10-twip step of a
// slide moves the window even where a pixel is wider than 10 twips.
int PixelForWrite(int current_pixel, double twips, int dpi);

}  // namespace napwell
