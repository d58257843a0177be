/*
 * Runs ImageMagick as a child process to read or cut out a rectangle of pixels. The capture and
 * the PNG crop describe the rectangle with the same geometry text, and both treat a timed-out run
 * as a failed one. Waiting is built on capturing again and again until the caller's condition
 * passes.
 */
#include "tests/e2e/screen_pixels.h"

#include <algorithm>

#include "tests/e2e/child_process.h"

namespace e2e {
namespace {

std::string Geometry(const PixelRect& rect) {
  return std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
         std::to_string(rect.left) + "+" + std::to_string(rect.top);
}

bool Succeeded(const RunResult& result) { return !result.timed_out && result.exit_status == 0; }

}  // namespace

int Pixels::Count(Rgb colour) const {
  int count = 0;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    if (rgb[i] == colour.red && rgb[i + 1] == colour.green && rgb[i + 2] == colour.blue) ++count;
  }
  return count;
}

// Zero or one pixel counts as uniform, since the comparison with the first pixel starts at the
// second.
bool Pixels::IsUniform() const {
  for (std::size_t i = 3; i + 2 < rgb.size(); i += 3) {
    if (!std::equal(rgb.begin() + i, rgb.begin() + i + 3, rgb.begin())) return false;
  }
  return true;
}

std::optional<Pixels> CapturePixels(const std::string& display, const PixelRect& rect) {
  ProcessSpec launch;
  launch.argv = {"/usr/bin/import", "-display", display,  "-window", "root", "-crop",
                 Geometry(rect),    "+repage",  "-depth", "8",       "rgb:-"};
  launch.stderr_path = "/dev/null";
  RunResult result = RunToEnd(launch, std::chrono::seconds(30));
  // Raw 8-bit RGB has no header, so a 10 by 4 rectangle must give exactly 120 bytes; a crop that
  // runs off the screen comes out short and yields none.
  const std::size_t expected = static_cast<std::size_t>(rect.width) * rect.height * 3;
  if (!Succeeded(result) || result.output.size() != expected) return std::nullopt;
  return Pixels{rect.width, rect.height,
                std::vector<std::uint8_t>(result.output.begin(), result.output.end())};
}

std::optional<Pixels> WaitForPixels(const std::string& display, const PixelRect& rect,
                                    const std::function<bool(const Pixels&)>& condition,
                                    std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // One capture is made even with a zero timeout, a failed one is retried, and one begun before
  // the deadline may finish after it and still count.
  do {
    std::optional<Pixels> pixels = CapturePixels(display, rect);
    if (pixels && condition(*pixels)) return pixels;
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool CropPng(const std::string& from, const PixelRect& rect, const std::string& to) {
  ProcessSpec launch;
  launch.argv = {"/usr/bin/convert", from, "-crop", Geometry(rect), "+repage", to};
  launch.stderr_path = "/dev/null";
  return Succeeded(RunToEnd(launch, std::chrono::seconds(30)));
}

}  // namespace e2e
