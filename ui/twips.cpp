#include "ui/twips.h"

#include <cmath>

namespace napwell {
namespace {
// Coordinates that came from pixels convert back to the same twips up to rounding noise; only a
// difference larger than that is a change.
constexpr double kSameTwips = 1e-6;
}  // namespace

int TwipsToPixels(double twips, int dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, int dpi) {
  return static_cast<double>(pixels) * kTwipsPerInch / dpi;
}

int PixelForWrite(int current_pixel, double twips, int dpi) {
  const int nearest = TwipsToPixels(twips, dpi);
  const double current_twips = PixelsToTwips(current_pixel, dpi);
  if (twips > current_twips + kSameTwips && nearest <= current_pixel) return current_pixel + 1;
  if (twips < current_twips - kSameTwips && nearest >= current_pixel) return current_pixel - 1;
  return nearest;
}

}  // namespace napwell
