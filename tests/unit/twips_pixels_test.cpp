/*
 * Checks twips, 1440 to the inch, against whole pixels at several screen densities, and the pixel
 * PixelForWrite picks from the current pixel and the wanted twips.
 */
#include <gtest/gtest.h>

#include "ui/twips.h"

namespace napwell {
namespace {

TEST(TwipsToPixels, IsTwipsTimesDpiOver1440) {
  struct Case {
    double twips;
    int dpi;
    int pixels;
  };
  // An exact half goes up: 1815 twips at 144 dpi are 181.5 pixels and must give 182.
  const Case cases[] = {
      {1815, 96, 121}, {1620, 96, 108},  {255, 96, 17},    {15, 96, 1},      {340, 96, 23},
      {1430, 96, 95},  {1815, 120, 151}, {255, 120, 21},   {1440, 120, 120}, {1815, 144, 182},
      {255, 144, 26},  {1440, 144, 144}, {-1000, 96, -67}, {0, 144, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

TEST(TwipsToPixels, PixelsConvertBackToTheSameTwips) {
  // At 110 dpi a pixel is about 13.09 twips, so the round trip also covers fractional twips.
  for (int dpi : {96, 120, 144, 110}) {
    for (int pixels : {-300, -1, 0, 1, 17, 121, 1023}) {
      EXPECT_EQ(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels) << dpi;
      EXPECT_EQ(PixelForWrite(pixels, PixelsToTwips(pixels, dpi), dpi), pixels) << dpi;
    }
  }
  EXPECT_DOUBLE_EQ(PixelsToTwips(1, 96), 15);
  EXPECT_DOUBLE_EQ(PixelsToTwips(1, 120), 12);
  EXPECT_DOUBLE_EQ(PixelsToTwips(1, 144), 10);
}

TEST(PixelForWrite, EveryTenTwipStepMovesAtLeastOnePixelItsWay) {
  for (int dpi : {96, 120, 144, 110}) {
    // Ten twips are two thirds of a pixel at 96 dpi and exactly one at 144; either step must leave
    // the current pixel.
    for (int pixel = -40; pixel <= 40; ++pixel) {
      const double twips = PixelsToTwips(pixel, dpi);
      EXPECT_GE(PixelForWrite(pixel, twips + 10, dpi), pixel + 1) << dpi << " dpi at " << pixel;
      EXPECT_LE(PixelForWrite(pixel, twips - 10, dpi), pixel - 1) << dpi << " dpi at " << pixel;
    }
  }
}

TEST(PixelForWrite, LargerChangesGoToTheNearestPixel) {
  EXPECT_EQ(PixelForWrite(100, 0, 96), 0);
  EXPECT_EQ(PixelForWrite(0, 15000 - 1845, 96), 877);
  EXPECT_EQ(PixelForWrite(50, 1500 + 30, 96), 102);
  EXPECT_EQ(PixelForWrite(50, 600 - 24, 120), 48);
}

}  // namespace
}  // namespace napwell
