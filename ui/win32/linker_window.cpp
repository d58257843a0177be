#include "ui/win32/linker_window.h"

#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

enum Control : ControlId {
  kSiteName,  // Text1
  kSiteUrl,   // Text2
  kSend,      // Label14, its overlay Label16
  kClear,     // Label13, its overlay Label15
};

constexpr LabelDescription kSiteLabels[] = {
    {.caption = "\u203A site name",  // Label1
     .place = {120, 120, 855, 135},
     .transparent = true,
     .text = colours::kDarkGreen},
    {.caption = "\u203A site url",  // Label2
     .place = {960, 120, 855, 135},
     .transparent = true,
     .text = colours::kDarkGreen},
};
constexpr BoxDescription kSiteBoxes[] = {
    {.id = kSiteName, .place = {120, 255, 735, 270}},
    {.id = kSiteUrl, .place = {960, 255, 735, 270}},
};
constexpr ButtonDescription kSendClear[] = {
    {.id = kSend, .caption = "send", .place = {120, 240, 735, 195}},
    {.id = kClear, .caption = "clear", .place = {960, 240, 735, 195}},
};
// Contents are placed from the corner of their frame: the buttons' top of 240 in the frame at 840
// is 1080 in the window. The lower frame ends at 840 + 495 = 1335, the window's height.
constexpr FrameDescription kFrames[] = {
    {.caption = "site info.",  // Frame1
     .place = {0, 240, 1815, 615},
     .contents = {.labels = kSiteLabels, .boxes = kSiteBoxes}},
    {.caption = "send/clear",  // Frame2
     .place = {0, 840, 1815, 495},
     .contents = {.buttons = kSendClear}},
};

constexpr WindowDescription kLinkerWindow{
    .place = {2205, 4155, 1815, 1335},
    .font = UiFont::Arial6_75,
    .napwell_pointer = true,
    .title_bar = {.title = "linker",
                  .name = "linker",
                  .picture_font = UiFont::MsSansSerif8_25,
                  .roll = RollHeights{340, 1430},
                  .drag_by_picture = false,
                  .tab_stop = true},
    .frames = kFrames,
};

}  // namespace

// handlers_ is declared before window_ and so is filled first; exit_clicked is copied from the
// member because the parameter has been moved from.
LinkerWindowView::LinkerWindowView(const UiResources& resources, EventLoop& loop,
                                   LinkerWindowHandlers handlers)
    : handlers_(std::move(handlers)),
      window_(resources, loop, kLinkerWindow,
              {.released = [this](ControlId button) { Released(button); },
               .closed = handlers_.exit_clicked}) {}

void LinkerWindowView::Show() {
  if (window_.EnsureCreated()) ShowRestored(window_.hwnd());
}

void LinkerWindowView::Hide() {
  if (window_.EnsureCreated()) ShowWindow(window_.hwnd(), SW_HIDE);
}

void LinkerWindowView::ClearBoxes() {
  if (window_.EnsureCreated()) EmptyBoxes();
}

// An id other than kSend counts as clear, so a third button needs a branch of its own. For send,
// the overlay is hidden before the handler runs, so it does not stay up while the handler works.
void LinkerWindowView::Released(ControlId button) {
  if (button == kSend) {
    window_.HideOverlay(kSend);
    handlers_.send_released(window_.Box(kSiteName).Text(), window_.Box(kSiteUrl).Text());
  } else {
    EmptyBoxes();
    window_.HideOverlay(kClear);
  }
}

void LinkerWindowView::EmptyBoxes() {
  window_.Box(kSiteName).SetText("");
  window_.Box(kSiteUrl).SetText("");
}

}  // namespace napwell
