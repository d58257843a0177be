/*
 * Loads the shared fonts, picture, pointer and icons in one constructor and hands out their raw
 * handles. The fonts and the picture are owned by members and go with this object, so it has to
 * outlive the windows and labels that use them. The pointer and icons are shared resources and are
 * not freed here.
 */
#include "ui/win32/ui_resources.h"

#include <cmath>

#include "ui/res/resource_ids.h"
#include "ui/win32/twips_to_pixels.h"

namespace napwell {
namespace {

Font PointFont(const wchar_t* face, double points) {
  // A negative height asks for the character height without internal leading; at 96 dpi 8.25
  // points give 8.25 * 96 / 72 = 11, so -11.
  const int height = -static_cast<int>(std::lround(points * SystemDpi() / 72));
  return Font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, face));
}

HICON LoadIconOfSize(HINSTANCE instance, int size) {
  // Shared: the system keeps it for the life of the process.
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(NAPWELL_ICON), IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

UiResources::UiResources(HINSTANCE instance)
    : arial_6_75_(PointFont(L"Arial", 6.75)),
      arial_8_25_(PointFont(L"Arial", 8.25)),
      ms_sans_serif_8_25_(PointFont(L"MS Sans Serif", 8.25)),
      title_picture_(static_cast<HBITMAP>(
          LoadImageW(instance, MAKEINTRESOURCEW(NAPWELL_TITLE_PICTURE), IMAGE_BITMAP, 0, 0, 0))),
      pointer_(LoadCursorW(instance, MAKEINTRESOURCEW(NAPWELL_POINTER))),
      icon_(LoadIconOfSize(instance, 32)),
      small_icon_(LoadIconOfSize(instance, 16)) {}

HFONT UiResources::font(UiFont font) const {
  switch (font) {
    case UiFont::Arial6_75:
      return arial_6_75();
    case UiFont::Arial8_25:
      return arial_8_25();
    case UiFont::MsSansSerif8_25:
      return ms_sans_serif_8_25();
    case UiFont::Inherited:
      break;
  }
  // Null makes PaintLabel take the container's font.
  return nullptr;
}

}  // namespace napwell
