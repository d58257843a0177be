#pragma once
// A windowless label: a label host (label_host.h) paints it in z-order and routes the mouse to it.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/win32/colour.h"
#include "ui/win32/twips_to_pixels.h"

namespace napwell {

enum class Alignment { Left, Centre, Right };
// Pressed: how a pressed overlay shows its button pressed in (a sunken edge, the caption shifted).
enum class LabelBorder { None, Single, Pressed };

struct Label {
  std::string caption{};  // UTF-8
  TwipRect place;         // in its label host
  Alignment alignment = Alignment::Left;
  bool transparent = false;
  Colour back = colours::kButtonFace;
  Colour text = colours::kButtonText;
  LabelBorder border = LabelBorder::None;
  HFONT font = nullptr;  // none: the label host's
  bool visible = true;
  std::function<void()> mouse_down{};
  std::function<void()> mouse_up{};
  std::function<void()> click{};
  // A press on it ended without a release: the capture went elsewhere, or the system cut the
  // press (another window taking the foreground, its window hidden, disabled or minimized).
  std::function<void()> press_cut{};
  std::function<void()> mouse_move{};
};

void PaintLabel(HDC dc, const Label& label, HFONT container_font);

}  // namespace napwell
