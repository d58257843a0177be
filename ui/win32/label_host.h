#pragma once
// A window that holds windowless labels: a frame, a picture box, or the surface of a top-level
// window (top_level_window.h). It paints its surface and its labels back to front, and routes the
// mouse to the topmost visible label under the pointer; a press captures the mouse so that the
// release goes to the pressed label. A child label host made with WS_TABSTOP (the linker's title
// picture) takes the keyboard from Tab: it shows a focus rectangle while it has it, and a key
// pressed on it does nothing.
#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "ui/press_tracker.h"
#include "ui/win32/colour.h"
#include "ui/win32/label.h"

namespace napwell {

// The window class of napwell's windows and of the label hosts inside them.
inline constexpr wchar_t kNapwellWindowClass[] = L"napwell";

struct LabelHostLook {
  Colour background = colours::kButtonFace;
  HFONT font = nullptr;                        // the font of its labels that have none of their own
  HBITMAP picture = nullptr;                   // drawn unscaled from the top-left corner
  std::optional<std::string> frame_caption{};  // a frame: an etched edge with this caption
  Colour caption_colour = colours::kButtonText;
  HCURSOR cursor = nullptr;  // over its own surface; the arrow when none
};

// What the window is beyond a host of labels (a top-level window): it sees each message first.
class WindowMessages {
 public:
  // A result ends the message there; none hands it on to the label host.
  virtual std::optional<LRESULT> Handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;

 protected:
  ~WindowMessages() = default;
};

class LabelHost {
 public:
  // `more`, when given, outlives the window.
  explicit LabelHost(LabelHostLook look, WindowMessages* more = nullptr)
      : look_(std::move(look)), more_(more) {}
  // Destroys its window, and with it the windows inside.
  ~LabelHost();
  LabelHost(const LabelHost&) = delete;
  LabelHost& operator=(const LabelHost&) = delete;

  // A top-level window when parent is null, else a child window; the rectangle is in pixels,
  // relative to the parent's client area for a child. False when the system made no window.
  bool Create(HWND parent, DWORD style, DWORD ex_style, const RECT& rect);
  HWND hwnd() const { return hwnd_; }
  // Whether the window is a label host (of napwell's window class).
  static bool IsLabelHost(HWND window);

  // Adds a label in front of those added before; the reference stays valid.
  Label& Add(Label label);
  void SetVisible(Label& label, bool visible);
  void SetCaption(Label& label, const std::string& caption);

  // Events of the host's own surface.
  std::function<void()> mouse_down;
  std::function<void()> mouse_move;

 private:
  // The one window class of every label host.
  static ATOM WindowClass();
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void PaintFrameEdge(HDC dc, const RECT& client);
  MouseTarget LabelAt(LPARAM point) const;
  void Press(MouseButton button, LPARAM point);
  void Release(MouseButton button, LPARAM point);
  void Move(LPARAM point);
  // Ends the press held in this window, without its release.
  void CutPress();
  // Ends a press held in this window or in one inside it.
  void CancelPressWithin();
  void Invalidate(const Label& label);
  bool IsTabStop() const;

  LabelHostLook look_;
  WindowMessages* more_;
  HWND hwnd_ = nullptr;
  std::deque<Label> labels_;  // back to front
  PressTracker press_;
};

}  // namespace napwell
