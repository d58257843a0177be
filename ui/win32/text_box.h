#pragma once
// A single-line text box (EDIT) with a text colour of its own. The label host it is in answers the
// colour messages through Colourize.
#include <windows.h>

#include <functional>
#include <string>

#include "base/win32/window_subclass.h"
#include "ui/win32/colour.h"
#include "ui/win32/gdi.h"
#include "ui/win32/twips_to_pixels.h"

namespace napwell {

class TextBox {
 public:
  TextBox(Colour text, Colour back);
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;

  // False when the system made no box or could not give it its owner.
  bool Create(HWND container, const TwipRect& place, HFONT font);
  HWND hwnd() const { return edit_.window(); }
  // The text box behind a window handle, or null when the window is not one.
  static const TextBox* FromWindow(HWND window);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetReadOnly(bool read_only);
  void SetTextColour(Colour colour);
  HBRUSH Colourize(HDC dc) const;

  std::function<void()> mouse_move;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR subclass, DWORD_PTR owner);

  Colour text_;
  Colour back_;
  Brush back_brush_;
  // Last, so that the box is an edit control of its own again before its brush goes.
  WindowSubclass edit_;
};

}  // namespace napwell
