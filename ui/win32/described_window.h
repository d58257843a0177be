#pragma once
// A captionless window built from its description: the form with napwell's icon, the title bar,
// the frames and the controls, the buttons wired to their overlays and actions, the hover texts to
// the hint label. The system's windows are made at the first use, which runs the window's Load.
#include <windows.h>

#include <cstddef>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "ui/win32/label_host.h"
#include "ui/win32/text_box.h"
#include "ui/win32/title_bar.h"
#include "ui/win32/top_level_window.h"
#include "ui/win32/ui_resources.h"
#include "ui/win32/window_description.h"
#include "ui/win32/window_timer.h"

namespace napwell {

class DescribedWindow {
 public:
  // The description outlives the window.
  DescribedWindow(const UiResources& resources, EventLoop& loop,
                  const WindowDescription& description, WindowActions actions);
  DescribedWindow(const DescribedWindow&) = delete;
  DescribedWindow& operator=(const DescribedWindow&) = delete;

  // Makes the window hidden and runs its Load, the first time; whether the window exists. A
  // window made during start-up ends napwell when the system makes none.
  bool EnsureCreated();
  HWND hwnd() const { return form_.hwnd(); }
  TitleBar& title_bar() { return title_bar_; }
  // A timer of the window, from its Load on: its WM_TIMER messages go to it.
  void Attach(WindowTimer& timer) { form_.Attach(timer); }

  const std::string& Caption(ControlId label) const;
  void SetCaption(ControlId label, const std::string& caption);
  void HideOverlay(ControlId button);
  TextBox& Box(ControlId box) const;
  // The window's text view; null before the window exists or when it has none.
  HWND text_view() const { return text_view_; }

 private:
  struct Control {
    LabelHost* host = nullptr;
    Label* label = nullptr;    // a label, or a button's face
    Label* overlay = nullptr;  // a button's
    TextBox* box = nullptr;
  };

  void AddContents(LabelHost& host, const Contents& contents);
  // What moving over a control with this hover text does; nothing without a text or hint label.
  std::function<void()> ShowsHint(const std::string_view& hint);
  void WireTitleBarHints();
  bool CreateWindows();
  bool CreateControls(const LabelHost& host, const Contents& contents,
                      std::list<TextBox>::iterator& box);

  const UiResources& resources_;
  const WindowDescription& description_;
  WindowActions actions_;
  HFONT font_;
  TopLevelWindow form_;
  TitleBar title_bar_;
  std::list<LabelHost> frames_;  // in the order of the description
  std::list<TextBox> boxes_;     // the form's, then each frame's, in the order of the description
  // The control of the id with that part (a label, a box...). An id the description does not give
  // such a control is a fault of the view: it ends napwell at once, as the standard library's own
  // checks do (app/throw_handlers.cpp).
  template <typename Part>
  Part& PartOf(ControlId id, Part* Control::*part) const {
    if (id < 0 || static_cast<std::size_t>(id) >= controls_.size() ||
        controls_[static_cast<std::size_t>(id)].*part == nullptr) {
      std::abort();
    }
    return *(controls_[static_cast<std::size_t>(id)].*part);
  }
  // The slot of a control the description gives that id; an id out of range or given twice is a
  // fault, as above.
  Control& Claim(ControlId id);
  std::vector<Control> controls_;  // by id
  HWND text_view_ = nullptr;
};

}  // namespace napwell
