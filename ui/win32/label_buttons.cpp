#include "ui/win32/label_buttons.h"

namespace napwell {

Label ButtonLabel(const std::string& caption, const TwipRect& place) {
  return {.caption = caption,
          .place = place,
          .alignment = Alignment::Centre,
          .back = colours::kGreen,
          .text = colours::kWindowText,
          .border = LabelBorder::Single};
}

Label PressedOverlay(const std::string& caption, const TwipRect& place) {
  return {.caption = caption,
          .place = place,
          .alignment = Alignment::Centre,
          .back = colours::kGreen,
          .border = LabelBorder::Pressed,
          .visible = false};
}

}  // namespace napwell
