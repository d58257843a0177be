#pragma once
// Labels are windowless: their container finds the one under the pointer.
#include <cstddef>
#include <optional>
#include <span>

namespace napwell {

struct PixelPoint {
  int x = 0;
  int y = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(PixelPoint point) const {
    return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
  }
};

struct LabelBox {
  PixelRect rect;
  bool visible = true;
};

// The index of the topmost visible label under the point; labels are given back to front, in the
// order they are painted. None when the point is on the container's own surface.
std::optional<std::size_t> TopmostLabelAt(std::span<const LabelBox> back_to_front,
                                          PixelPoint point);

}  // namespace napwell
