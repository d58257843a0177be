#pragma once
// Which text a label shows, told from its pixels: the text's ink (the pixels that differ from the
// label's background, cut to the smallest rectangle that holds them) against the ink that
// tests/win/text_ink.exe draws of the expected text in the same font on the same display.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "practice/event_line.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {

// Rows of "#" for ink and "." for none; no rows for no ink.
using Ink = std::vector<std::string>;

// The ink in the pixels: every pixel not of their most common colour, the background.
inline Ink InkOf(const Pixels& pixels) {
  using Colour = std::array<std::uint8_t, 3>;
  const auto colour_at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * pixels.width + x) * 3;
    return Colour{pixels.rgb[i], pixels.rgb[i + 1], pixels.rgb[i + 2]};
  };
  std::map<Colour, int> counts;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) ++counts[colour_at(x, y)];
  }
  if (counts.empty()) return {};
  const Colour background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (colour_at(x, y) == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Ink ink;
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += colour_at(x, y) == background ? '.' : '#';
    ink.push_back(row);
  }
  return ink;
}

// The ink of each text, by text, from what text_ink.exe printed.
inline std::map<std::string, Ink> ParseTextInk(const std::string& output) {
  std::map<std::string, Ink> inks;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const auto fields = practice::ParseEventLine(output.substr(start, end - start));
    if (!fields || fields->size() != 3 || fields->front() != "ink") continue;
    Ink ink;
    const std::string& rows = (*fields)[2];
    for (std::size_t from = 0; from < rows.size();) {
      const std::size_t bar = std::min(rows.find('|', from), rows.size());
      ink.push_back(rows.substr(from, bar - from));
      from = bar + 1;
    }
    inks[(*fields)[1]] = std::move(ink);
  }
  return inks;
}

}  // namespace e2e
