#include "ui/win32/main_window.h"

#include "base/win32/start_up_failure.h"
#include "ui/win32/captionless_window.h"
#include "ui/win32/label_buttons.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

constexpr TwipRect kPlace{4755, 2565, 1815, 1620};
constexpr TwipRect kHandleFrame{0, 240, 855, 495};
constexpr TwipRect kReasonFrame{960, 240, 855, 495};
constexpr TwipRect kStartStopFrame{0, 720, 855, 735};
constexpr TwipRect kTimeFrame{960, 720, 855, 735};
constexpr TwipRect kBox{120, 165, 615, 270};  // Text1 in Frame1, Text2 in Frame2
constexpr UINT kMinute = 60000;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// A frame that holds a box: Tab looks for tab stops inside it.
constexpr DWORD kHoldsBoxes = WS_EX_CONTROLPARENT;
constexpr char kTitleHint[] = "napwell by tarvish";

ContainerLook FrameLook(const UiResources& resources, const char* caption) {
  return {.font = resources.arial_6_75(),
          .frame_caption = caption,
          .caption_colour = colours::kDarkGreen};
}

Label CounterText(const std::string& caption, const TwipRect& place, Alignment alignment) {
  return {.caption = caption,
          .place = place,
          .alignment = alignment,
          .transparent = true,
          .text = colours::kDarkGreen};
}

}  // namespace

MainWindowView::MainWindowView(const UiResources& resources, EventLoop& loop,
                               const std::string& default_ascii, MainWindowHandlers handlers)
    : resources_(resources),
      handlers_(std::move(handlers)),
      window_({.background = colours::kLightGrey,
             .font = resources.arial_6_75(),
             .cursor = resources.pointer()}),
      title_(resources, loop,
             {.title = "napwell\u00BA\u00B7\u00B2",
              .name = "napwell",
              .picture_font = resources.arial_6_75(),
              .roll = RollHeights{340, 1710},
              .close = [this] { handlers_.exit_clicked(); }}),
      handle_frame_(FrameLook(resources, "handle")),
      reason_frame_(FrameLook(resources, "reason")),
      start_stop_frame_(FrameLook(resources, "start/stop")),
      time_frame_(FrameLook(resources, "time")),
      handle_box_(colours::kGreen, colours::kWindow),
      reason_box_(colours::kGreen, colours::kWhite),
      minute_timer_(kMinute, [this] { handlers_.minute_elapsed(); }) {
  hint_ = &window_.Add({.caption = "",
                        .place = {0, 1440, 1815, 255},
                        .alignment = Alignment::Centre,
                        .text = colours::kDarkGreen});
  // Below the lowest edge the window ever has, so never seen.
  ascii_holder_ = &window_.Add({.caption = default_ascii, .place = {120, 2040, 495, 135}});
  AddStartStop();
  AddCounters();
  AddHoverHelp();
}

void MainWindowView::AddStartStop() {
  constexpr TwipRect kStop{120, 480, 615, 195};
  start_button_ = &start_stop_frame_.Add(ButtonLabel("start", {120, 240, 615, 200}));
  stop_button_ = &start_stop_frame_.Add(ButtonLabel("stop", kStop));
  start_overlay_ = &start_stop_frame_.Add(PressedOverlay("start", {120, 240, 615, 195}));
  stop_overlay_ = &start_stop_frame_.Add(PressedOverlay("stop", kStop));
  WirePressedOverlay(start_stop_frame_, *start_button_, *start_overlay_,
                     [this] { handlers_.start_released(); });
  WirePressedOverlay(start_stop_frame_, *stop_button_, *stop_overlay_,
                     [this] { handlers_.stop_released(); });
}

void MainWindowView::AddCounters() {
  minutes_ = &time_frame_.Add(CounterText("0", {0, 240, 255, 135}, Alignment::Right));
  time_frame_.Add(CounterText(" : min(s)", {240, 240, 615, 255}, Alignment::Left));
  time_frame_.Add(CounterText(" : hr(s)", {240, 360, 615, 255}, Alignment::Left));
  time_frame_.Add(CounterText(" : day(s)", {240, 480, 615, 255}, Alignment::Left));
  hours_ = &time_frame_.Add(CounterText("0", {0, 360, 255, 135}, Alignment::Right));
  days_ = &time_frame_.Add(CounterText("0", {0, 480, 255, 135}, Alignment::Right));
}

// Moving over one of these controls puts its text into the hint label Label8.
void MainWindowView::AddHoverHelp() {
  const auto hint = [this](const char* text) {
    return [this, text] { window_.SetCaption(*hint_, text); };
  };
  title_.picture().mouse_move = hint(kTitleHint);
  title_.title().mouse_move = hint(kTitleHint);
  title_.roll_up()->mouse_move = hint("roll up");
  title_.roll_down()->mouse_move = hint("roll down");
  title_.minimize().mouse_move = hint("minimize");
  title_.close().mouse_move = hint("exit");
  handle_box_.mouse_move = hint("your handle");
  reason_box_.mouse_move = hint("reason to idle");
  start_button_->mouse_move = hint("start idling");
  stop_button_->mouse_move = hint("stop idling");
  minutes_->mouse_move = hint("minute(s) idle");
  hours_->mouse_move = hint("hour(s) idle");
  days_->mouse_move = hint("day(s) idle");
  hint_->mouse_move = hint(kTitleHint);
}

// Start-up: a window the system does not make ends napwell with the reason.
void MainWindowView::Create() {
  const bool created =
      CreateCaptionlessWindow(window_, resources_, kPlace) && title_.Create(window_.hwnd()) &&
      handle_frame_.Create(window_.hwnd(), kChildStyle, kHoldsBoxes, PxRect(kHandleFrame)) &&
      reason_frame_.Create(window_.hwnd(), kChildStyle, kHoldsBoxes, PxRect(kReasonFrame)) &&
      start_stop_frame_.Create(window_.hwnd(), kChildStyle, 0, PxRect(kStartStopFrame)) &&
      time_frame_.Create(window_.hwnd(), kChildStyle, 0, PxRect(kTimeFrame)) &&
      handle_box_.Create(handle_frame_.hwnd(), kBox, resources_.arial_6_75()) &&
      reason_box_.Create(reason_frame_.hwnd(), kBox, resources_.arial_6_75());
  CheckedStartUp(created, L"create its main window");
  window_.Attach(minute_timer_);
}

void MainWindowView::Open() {
  Create();
  Load();
  ShowWindow(window_.hwnd(), SW_SHOW);
}

// The main window's Load; only after it does the window first show.
void MainWindowView::Load() {
  handlers_.start_scanner();
  MakeTopmost(window_.hwnd());
  SetMinuteTimer(false);
  handlers_.show_commands_window();
  handlers_.announce_loaded();
}

void MainWindowView::SetAscii(const std::string& ascii) { window_.SetCaption(*ascii_holder_, ascii); }

Label& MainWindowView::CounterLabel(IdleCounter counter) const {
  switch (counter) {
    case IdleCounter::Hours:
      return *hours_;
    case IdleCounter::Days:
      return *days_;
    case IdleCounter::Minutes:
      break;
  }
  return *minutes_;
}

std::string MainWindowView::Counter(IdleCounter counter) const { return CounterLabel(counter).caption; }

void MainWindowView::SetCounter(IdleCounter counter, const std::string& text) {
  time_frame_.SetCaption(CounterLabel(counter), text);
}

void MainWindowView::SetBoxesReadOnly(bool read_only) {
  handle_box_.SetReadOnly(read_only);
  reason_box_.SetReadOnly(read_only);
}

void MainWindowView::SetBoxesTextColour(BoxTextColour colour) {
  const Colour text = colour == BoxTextColour::Grey ? colours::kGrey : colours::kButtonText;
  handle_box_.SetTextColour(text);
  reason_box_.SetTextColour(text);
}

void MainWindowView::HideStartOverlay() { start_stop_frame_.SetVisible(*start_overlay_, false); }
void MainWindowView::HideStopOverlay() { start_stop_frame_.SetVisible(*stop_overlay_, false); }
void MainWindowView::Minimize() { title_.MinimizeForm(); }

}  // namespace napwell
