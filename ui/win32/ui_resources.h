#pragma once
// The fonts and images napwell's four windows share, made once at start.
#include <windows.h>

#include "ui/win32/gdi.h"

namespace napwell {

// A font as a window's description names it; Inherited is the container's.
enum class UiFont { Inherited, Arial6_75, Arial8_25, MsSansSerif8_25 };

class UiResources {
 public:
  explicit UiResources(HINSTANCE instance);

  HFONT arial_6_75() const { return arial_6_75_.get(); }
  HFONT arial_8_25() const { return arial_8_25_.get(); }
  HFONT ms_sans_serif_8_25() const { return ms_sans_serif_8_25_.get(); }
  // Null for Inherited.
  HFONT font(UiFont font) const;
  // The 106 x 16 title-bar picture.
  HBITMAP title_picture() const { return title_picture_.get(); }
  // The pointer over MainWindowView's and LinkerWindowView's surface, hot spot at the top-left.
  HCURSOR pointer() const { return pointer_; }
  HICON icon() const { return icon_; }
  HICON small_icon() const { return small_icon_; }

 private:
  Font arial_6_75_;
  Font arial_8_25_;
  Font ms_sans_serif_8_25_;
  Bitmap title_picture_;
  HCURSOR pointer_;
  HICON icon_;
  HICON small_icon_;
};

}  // namespace napwell
