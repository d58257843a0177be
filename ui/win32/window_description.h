#pragma once
// A captionless window as constant data: its place, look and title bar, what lies on it and in its
// frames (labels, text boxes, a list, label buttons with their pressed overlays) and its hover
// texts. DescribedWindow builds the window from it and calls the window's WindowActions; a view
// reaches the controls it needs by the ids it gave them.
#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ui/win32/colour.h"
#include "ui/win32/label.h"
#include "ui/win32/title_bar.h"
#include "ui/win32/twips_to_pixels.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

// Names a control within one window: each view numbers its own from 0.
using ControlId = int;
inline constexpr ControlId kNoId = -1;

// A label in the font of its container.
struct LabelDescription {
  ControlId id = kNoId;
  std::string_view caption{};
  TwipRect place;
  Alignment alignment = Alignment::Left;
  bool transparent = false;
  Colour text = colours::kButtonText;
  std::string_view hint{};  // the hover text; none: moving over it leaves the hint label as it is
};

// A single-line text box in the window's font.
struct BoxDescription {
  ControlId id = kNoId;
  TwipRect place;
  Colour text = colours::kGreen;
  Colour back = colours::kWindow;
  std::string_view hint{};
};

// A list box of fixed rows in the window's font, shown in the order given.
struct ListDescription {
  TwipRect place;
  std::span<const std::string_view> rows;
};

// A read-only text of many lines that wraps and scrolls, in a font of its own (see text_view.h).
struct TextViewDescription {
  TwipRect place;
  UiFont font;
};

// A green bordered label button and, in front of it, its pressed overlay, which shows from the
// press until the button's action (WindowActions::released) hides it; a press the system cuts
// hides it and runs nothing.
struct ButtonDescription {
  ControlId id;  // what WindowActions::released is told
  std::string_view caption;
  TwipRect place;
  std::optional<TwipRect> overlay_place{};  // none: the button's own
  std::string_view hint{};
};

// What a form or a frame holds. Labels and buttons are painted and hit back to front, labels
// first; boxes, the list and the text view are windows of their own, met by Tab in this order.
struct Contents {
  std::span<const LabelDescription> labels{};
  std::span<const ButtonDescription> buttons{};
  std::span<const BoxDescription> boxes{};
  std::optional<ListDescription> list{};
  std::optional<TextViewDescription> text_view{};  // at most one in a window
};

// A frame: an etched edge with a caption in dark green, in the window's font.
struct FrameDescription {
  std::string_view caption;
  TwipRect place;
  Contents contents;
};

// The hover texts of the title bar's parts; an empty one sets nothing.
struct TitleBarHints {
  std::string_view picture{};
  std::string_view title{};
  std::string_view roll_up{};
  std::string_view roll_down{};
  std::string_view minimize{};
  std::string_view close{};
};

struct WindowDescription {
  TwipRect place;  // the client area on the screen
  Colour background = colours::kButtonFace;
  UiFont font = UiFont::Inherited;  // of its labels, frames, boxes and list
  bool napwell_pointer = false;     // napwell's pointer over its surface, else the arrow
  TitleBarLayout title_bar;
  Contents contents{};  // on the window's own surface
  std::span<const FrameDescription> frames{};
  // Where the hover texts go: the id of a label of `contents`. None: no hover help.
  std::optional<ControlId> hint_label{};
  TitleBarHints title_bar_hints{};
  // A window made during start-up names the step ("create its main window"): when the system
  // makes no window, napwell tells the user and ends. None: a window made at a use long after
  // start-up; a failure leaves it unmade, the use does nothing and the next use tries again.
  const wchar_t* start_up_step = nullptr;
};

// What a described window does: its view's part.
struct WindowActions {
  // A button's MouseUp, told the button's id; it hides the button's overlay
  // (DescribedWindow::HideOverlay) where its behaviour says. None for a window without buttons.
  std::function<void(ControlId button)> released{};
  // The title bar's "x".
  std::function<void()> closed{};
  // The window's Load, once, when it has been made and before it first shows. None: the Load only
  // makes the window topmost.
  std::function<void(HWND window)> load{};
};

}  // namespace napwell
