// Prints the ink of texts drawn in a font as this display draws it, so that a test can tell which
// text a window shows from the window's pixels:
//   text_ink FACE POINTS TEXT...
// For each text one line "ink TEXT ROWS": the rows of the smallest rectangle that holds every
// pixel the text inks, "#" for ink and "." for none, joined by "|"; empty for a text without ink.
// The font is FACE at POINTS points at the display's dpi, in normal weight and the default
// quality, as a program asks for it. Fields are TAB-separated and escaped as the practice room
// escapes its events.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "base/win32/text_conversion.h"
#include "practice/event_line.h"

namespace {

constexpr int kCanvasWidth = 600;
constexpr int kCanvasHeight = 80;
constexpr int kMargin = 8;

// The ink rows of the text drawn black on white.
std::string InkRows(HDC dc, const DWORD* pixels, const std::wstring& text) {
  RECT all{0, 0, kCanvasWidth, kCanvasHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT place{kMargin, kMargin, kCanvasWidth, kCanvasHeight};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
            DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  GdiFlush();
  const auto inked = [&](int x, int y) {
    return (pixels[y * kCanvasWidth + x] & 0xFFFFFF) != 0xFFFFFF;
  };
  int left = kCanvasWidth, top = kCanvasHeight, right = -1, bottom = -1;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      if (!inked(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  std::string rows;
  for (int y = top; y <= bottom; ++y) {
    if (y != top) rows += '|';
    for (int x = left; x <= right; ++x) rows += inked(x, y) ? '#' : '.';
  }
  return rows;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 3) {
    std::fputs("usage: text_ink FACE POINTS TEXT...\n", stderr);
    return 2;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const double points = std::wcstod(argv[2], nullptr);
  HFONT font = CreateFontW(-static_cast<int>(points * dpi / 72 + 0.5), 0, 0, 0, FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, argv[1]);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kCanvasWidth;
  info.bmiHeader.biHeight = -kCanvasHeight;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!font || !canvas) return 1;
  HGDIOBJ old_bitmap = SelectObject(dc, canvas);
  HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  for (int i = 3; i < argc; ++i) {
    const std::wstring text = argv[i];
    std::fputs(practice::FormatEventLine({"ink", napwell::WideToUtf8(text),
                                          InkRows(dc, static_cast<const DWORD*>(bits), text)})
                   .c_str(),
               stdout);
  }
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(canvas);
  DeleteObject(font);
  DeleteDC(dc);
  std::fflush(stdout);
  return 0;
}
