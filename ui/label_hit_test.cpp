/*
 * Searches from the last label to the first, since later ones are painted over earlier ones; no
 * labels gives none.
 */
#include "ui/label_hit_test.h"

namespace napwell {

std::optional<std::size_t> TopmostLabelAt(std::span<const LabelBox> back_to_front,
                                          PixelPoint point) {
  for (std::size_t i = back_to_front.size(); i-- > 0;) {
    const LabelBox& label = back_to_front[i];
    if (label.visible && label.rect.Contains(point)) return i;
  }
  return std::nullopt;
}

}  // namespace napwell
