#pragma once
// The colours of a rectangle of the test display, read from outside with ImageMagick: straight
// from the X server, or from a screenshot already taken.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row by row, three bytes a pixel

  int Count(Rgb colour) const;
  // Every pixel the same colour.
  bool IsUniform() const;
  bool operator==(const Pixels&) const = default;
};

// The rectangle as the display shows it now; none when it cannot be read.
std::optional<Pixels> CapturePixels(const std::string& display, const PixelRect& rect);
// Captures the rectangle until the condition holds for it; the last capture that passed, or none
// when none did within the timeout.
std::optional<Pixels> WaitForPixels(const std::string& display, const PixelRect& rect,
                                    const std::function<bool(const Pixels&)>& condition,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Writes the rectangle of a PNG to another PNG.
bool CropPng(const std::string& from, const PixelRect& rect, const std::string& to);

}  // namespace e2e
