#include "ui/win32/linker_window.h"

#include "ui/win32/captionless_window.h"
#include "ui/win32/label_buttons.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

constexpr TwipRect kPlace{2205, 4155, 1815, 1335};
constexpr TwipRect kSiteFrame{0, 240, 1815, 615};
constexpr TwipRect kSendClearFrame{0, 840, 1815, 495};
constexpr TwipRect kSiteNameBox{120, 255, 735, 270};
constexpr TwipRect kSiteUrlBox{960, 255, 735, 270};
constexpr TwipRect kSend{120, 240, 735, 195};
constexpr TwipRect kClear{960, 240, 735, 195};
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// A frame that holds a box: Tab looks for tab stops inside it.
constexpr DWORD kHoldsBoxes = WS_EX_CONTROLPARENT;

Label FieldLabel(const std::string& caption, const TwipRect& place) {
  return {.caption = caption, .place = place, .transparent = true, .text = colours::kDarkGreen};
}

}  // namespace

LinkerWindowView::LinkerWindowView(const UiResources& resources, EventLoop& loop,
                                   LinkerWindowHandlers handlers)
    : resources_(resources),
      handlers_(std::move(handlers)),
      window_({.font = resources.arial_6_75(), .cursor = resources.pointer()}),
      title_(resources, loop,
             {.title = "linker",
              .name = "linker",
              .picture_font = resources.ms_sans_serif_8_25(),
              .roll = RollHeights{340, 1430},
              .drag_by_picture = false,
              .close = [this] { handlers_.exit_clicked(); }}),
      site_frame_({.font = resources.arial_6_75(),
               .frame_caption = "site info.",
               .caption_colour = colours::kDarkGreen}),
      send_clear_frame_({.font = resources.arial_6_75(),
               .frame_caption = "send/clear",
               .caption_colour = colours::kDarkGreen}),
      site_name_box_(colours::kGreen, colours::kWindow),
      site_url_box_(colours::kGreen, colours::kWindow) {
  site_frame_.Add(FieldLabel("\u203A site name", {120, 120, 855, 135}));
  site_frame_.Add(FieldLabel("\u203A site url", {960, 120, 855, 135}));

  Label& send = send_clear_frame_.Add(ButtonLabel("send", kSend));
  send_overlay_ = &send_clear_frame_.Add(PressedOverlay("send", kSend));
  Label& clear = send_clear_frame_.Add(ButtonLabel("clear", kClear));
  clear_overlay_ = &send_clear_frame_.Add(PressedOverlay("clear", kClear));
  WirePressedOverlay(send_clear_frame_, send, *send_overlay_, [this] { Send(); });
  WirePressedOverlay(send_clear_frame_, clear, *clear_overlay_, [this] { Clear(); });
}

void LinkerWindowView::Show() {
  if (EnsureCreated()) ShowRestored(window_.hwnd());
}

void LinkerWindowView::Hide() {
  if (EnsureCreated()) ShowWindow(window_.hwnd(), SW_HIDE);
}

void LinkerWindowView::ClearBoxes() {
  if (!EnsureCreated()) return;
  site_name_box_.SetText("");
  site_url_box_.SetText("");
}

// Long after start-up, a linker the system cannot make is no reason to end napwell: the command
// does nothing, the rest of napwell goes on, and the next use tries again.
bool LinkerWindowView::EnsureCreated() {
  if (window_.hwnd()) return true;
  const bool created =
      CreateCaptionlessWindow(window_, resources_, kPlace) && title_.Create(window_.hwnd()) &&
      site_frame_.Create(window_.hwnd(), kChildStyle, kHoldsBoxes, PxRect(kSiteFrame)) &&
      send_clear_frame_.Create(window_.hwnd(), kChildStyle, 0, PxRect(kSendClearFrame)) &&
      site_name_box_.Create(site_frame_.hwnd(), kSiteNameBox, resources_.arial_6_75()) &&
      site_url_box_.Create(site_frame_.hwnd(), kSiteUrlBox, resources_.arial_6_75());
  if (!created) {
    if (window_.hwnd()) DestroyWindow(window_.hwnd());
    return false;
  }
  Load();
  return true;
}

void LinkerWindowView::Load() { MakeTopmost(window_.hwnd()); }

void LinkerWindowView::Send() {
  send_clear_frame_.SetVisible(*send_overlay_, false);
  handlers_.send_released(site_name_box_.Text(), site_url_box_.Text());
}

void LinkerWindowView::Clear() {
  site_name_box_.SetText("");
  site_url_box_.SetText("");
  send_clear_frame_.SetVisible(*clear_overlay_, false);
}

}  // namespace napwell
