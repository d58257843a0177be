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

void WirePressedOverlay(LabelHost& frame, Label& button, Label& overlay,
                        std::function<void()> released) {
  button.mouse_down = [&frame, &overlay] { frame.SetVisible(overlay, true); };
  button.press_cut = [&frame, &overlay] { frame.SetVisible(overlay, false); };
  button.mouse_up = std::move(released);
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
