#include "ui/win32/label_host.h"

#include <windowsx.h>

#include <optional>
#include <vector>

#include "base/win32/start_up_failure.h"
#include "base/win32/text_conversion.h"
#include "base/win32/window_object.h"
#include "ui/label_hit_test.h"
#include "ui/win32/gdi.h"
#include "ui/win32/text_box.h"

namespace napwell {
namespace {

// Calls the handler of the label that the target names, or the surface's handler.
void Fire(std::deque<Label>& labels, MouseTarget target, std::function<void()> Label::*event,
          const std::function<void()>& surface_event) {
  const std::function<void()>& handler = target ? labels[*target].*event : surface_event;
  if (handler) handler();
}

}  // namespace

// Registered when the first label host is made, which is at start-up (the main window).
ATOM LabelHost::WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &LabelHost::Procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kNapwellWindowClass;
    return CheckedStartUp(RegisterClassExW(&window_class), L"register its window class");
  }();
  return atom;
}

bool LabelHost::IsLabelHost(HWND window) {
  return static_cast<ATOM>(GetClassLongPtrW(window, GCW_ATOM)) == WindowClass();
}

LabelHost::~LabelHost() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

bool LabelHost::Create(HWND parent, DWORD style, DWORD ex_style, const RECT& rect) {
  return CreateWindowExW(ex_style, MAKEINTATOM(WindowClass()), L"", style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                         GetModuleHandleW(nullptr), this) != nullptr;
}

Label& LabelHost::Add(Label label) { return labels_.emplace_back(std::move(label)); }

void LabelHost::SetVisible(Label& label, bool visible) {
  if (label.visible == visible) return;
  label.visible = visible;
  Invalidate(label);
}

void LabelHost::SetCaption(Label& label, const std::string& caption) {
  if (label.caption == caption) return;
  label.caption = caption;
  Invalidate(label);
}

void LabelHost::Invalidate(const Label& label) {
  if (!hwnd_) return;
  const RECT area = PxRect(label.place);
  InvalidateRect(hwnd_, &area, FALSE);
}

LRESULT CALLBACK LabelHost::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LabelHost* self = WindowObject<LabelHost>(window, message, lparam);
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCCREATE) self->hwnd_ = window;
  if (message == WM_NCDESTROY) {
    self->hwnd_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (self->more_ != nullptr) {
    if (const std::optional<LRESULT> handled = self->more_->Handle(message, wparam, lparam)) {
      return *handled;
    }
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT LabelHost::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_LBUTTONDOWN:
      Press(MouseButton::Left, lparam);
      return 0;
    case WM_RBUTTONDOWN:
      Press(MouseButton::Right, lparam);
      return 0;
    case WM_MBUTTONDOWN:
      Press(MouseButton::Middle, lparam);
      return 0;
    case WM_LBUTTONUP:
      Release(MouseButton::Left, lparam);
      return 0;
    case WM_RBUTTONUP:
      Release(MouseButton::Right, lparam);
      return 0;
    case WM_MBUTTONUP:
      Release(MouseButton::Middle, lparam);
      return 0;
    case WM_MOUSEMOVE:
      Move(lparam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != hwnd_) CutPress();
      return 0;
    case WM_CANCELMODE:
      CancelPressWithin();
      break;
    case WM_SHOWWINDOW:
      if (!wparam) CancelPressWithin();
      break;
    case WM_ENABLE:
      if (!wparam) CancelPressWithin();
      break;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED) CancelPressWithin();
      break;
    case WM_SETFOCUS:
      if (IsTabStop()) InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      if (IsTabStop()) InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      // Arrows and characters come here and are ignored, where the dialog manager would move the
      // focus with the arrows; Tab and Shift+Tab still move it on.
      if (IsTabStop()) return DLGC_WANTARROWS | DLGC_WANTCHARS;
      break;
    case WM_SETCURSOR:
      if (look_.cursor && reinterpret_cast<HWND>(wparam) == hwnd_ && LOWORD(lparam) == HTCLIENT) {
        SetCursor(look_.cursor);
        return TRUE;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (const TextBox* box = TextBox::FromWindow(reinterpret_cast<HWND>(lparam)))
        return reinterpret_cast<LRESULT>(box->Colourize(reinterpret_cast<HDC>(wparam)));
      break;
    case WM_CLOSE:
      return 0;  // napwell's windows are hidden, never closed, and what is inside them goes with
                 // them
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void LabelHost::Paint() {
  PaintDc target(hwnd_);
  RECT client;
  GetClientRect(hwnd_, &client);
  // Painted off screen first, so that labels over the picture do not flicker.
  MemoryDc buffer(target.get());
  Bitmap canvas(CreateCompatibleBitmap(target.get(), client.right, client.bottom));
  SelectGuard select_canvas(buffer.get(), canvas.get());
  FillRect(buffer.get(), &client, Brush(CreateSolidBrush(look_.background.Resolve())).get());
  if (look_.picture) {
    BITMAP info{};
    GetObjectW(look_.picture, sizeof info, &info);
    MemoryDc picture(buffer.get());
    SelectGuard select_picture(picture.get(), look_.picture);
    BitBlt(buffer.get(), 0, 0, info.bmWidth, info.bmHeight, picture.get(), 0, 0, SRCCOPY);
  }
  if (look_.frame_caption) PaintFrameEdge(buffer.get(), client);
  for (const Label& label : labels_)
    if (label.visible) PaintLabel(buffer.get(), label, look_.font);
  if (IsTabStop() && GetFocus() == hwnd_) {
    RECT mark = client;
    InflateRect(&mark, -1, -1);
    DrawFocusRect(buffer.get(), &mark);
  }
  BitBlt(target.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

void LabelHost::PaintFrameEdge(HDC dc, const RECT& client) {
  SelectGuard font(dc, look_.font);
  const std::wstring caption = Utf8ToWide(*look_.frame_caption);
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  RECT edge = client;
  edge.top = text.cy / 2;
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  RECT caption_area{6, 0, 6 + text.cx + 4, text.cy};
  FillRect(dc, &caption_area, Brush(CreateSolidBrush(look_.background.Resolve())).get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look_.caption_colour.Resolve());
  TextOutW(dc, caption_area.left + 2, 0, caption.c_str(), static_cast<int>(caption.size()));
}

bool LabelHost::IsTabStop() const {
  // On a top-level window the bit of WS_TABSTOP is WS_MAXIMIZEBOX.
  constexpr LONG_PTR kChildTabStop = WS_CHILD | WS_TABSTOP;
  return hwnd_ != nullptr && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & kChildTabStop) == kChildTabStop;
}

MouseTarget LabelHost::LabelAt(LPARAM point) const {
  std::vector<LabelBox> boxes;
  boxes.reserve(labels_.size());
  for (const Label& label : labels_) {
    const RECT r = PxRect(label.place);
    boxes.push_back({{r.left, r.top, r.right - r.left, r.bottom - r.top}, label.visible});
  }
  return TopmostLabelAt(boxes, {GET_X_LPARAM(point), GET_Y_LPARAM(point)});
}

void LabelHost::Press(MouseButton button, LPARAM point) {
  const MouseTarget target = LabelAt(point);
  if (!press_.Press(button, target)) return;
  SetCapture(hwnd_);
  Fire(labels_, target, &Label::mouse_down, mouse_down);
}

void LabelHost::Release(MouseButton button, LPARAM point) {
  const auto release = press_.Release(button, LabelAt(point));
  if (!release) return;
  if (GetCapture() == hwnd_) ReleaseCapture();
  Fire(labels_, release->target, &Label::mouse_up, {});
  if (release->click) Fire(labels_, release->target, &Label::click, {});
}

void LabelHost::CutPress() {
  if (const std::optional<MouseTarget> target = press_.Abandon(); target && *target) {
    Fire(labels_, *target, &Label::press_cut, {});
  }
}

// The system sends WM_CANCELMODE to the active window, while the press may be held by a frame
// inside it; a window hidden, disabled or minimized gets no release either.
void LabelHost::CancelPressWithin() {
  const HWND capture = GetCapture();
  if (capture == hwnd_) {
    CutPress();
    ReleaseCapture();
  } else if (capture != nullptr && IsChild(hwnd_, capture)) {
    SendMessageW(capture, WM_CANCELMODE, 0, 0);
  }
}

void LabelHost::Move(LPARAM point) {
  Fire(labels_, press_.MoveTarget(LabelAt(point)), &Label::mouse_move, mouse_move);
}

}  // namespace napwell
