/*
 * Paints a label back to front, background, border and then caption, with the border case also
 * setting the rectangle the caption is laid out in.
 */
#include "ui/win32/label.h"

#include "base/win32/text_conversion.h"
#include "ui/win32/gdi.h"

namespace napwell {
namespace {

UINT AlignmentFormat(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre:
      return DT_CENTER;
    case Alignment::Right:
      return DT_RIGHT;
    case Alignment::Left:
      break;
  }
  return DT_LEFT;
}

}  // namespace

void PaintLabel(HDC dc, const Label& label, HFONT container_font) {
  RECT area = PxRect(label.place);
  if (!label.transparent) FillRect(dc, &area, Brush(CreateSolidBrush(label.back.Resolve())).get());
  switch (label.border) {
    case LabelBorder::Single:
      FrameRect(dc, &area, GetSysColorBrush(COLOR_WINDOWFRAME));
      InflateRect(&area, -1, -1);
      break;
    case LabelBorder::Pressed: {
      RECT edge = area;
      DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
      // The caption as on the button, one pixel down and to the right.
      InflateRect(&area, -1, -1);
      // With an area of (0, 0, 41, 13) the inset gives (1, 1, 40, 12) and the shift (2, 2, 41,
      // 13).
      OffsetRect(&area, 1, 1);
      break;
    }
    case LabelBorder::None:
      break;
  }
  SelectGuard font(dc, label.font ? label.font : container_font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label.text.Resolve());
  const std::wstring caption = Utf8ToWide(label.caption);
  // DT_NOPREFIX keeps an ampersand in the caption as a character instead of underlining the next
  // one; text too wide for the area breaks between words.
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
            AlignmentFormat(label.alignment) | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace napwell
