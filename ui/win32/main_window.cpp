#include "ui/win32/main_window.h"

#include "ui/win32/running_main_window.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

enum Control : ControlId {
  kHint,         // Label8
  kAsciiHolder,  // Label17
  kHandle,       // Text1
  kReason,       // Text2
  kStart,        // Label13, its overlay Label15
  kStop,         // Label14, its overlay Label16
  kMinutes,      // Label1
  kHours,        // Label5
  kDays,         // Label6
};

constexpr UINT kMinute = 60000;
constexpr std::string_view kTitleHint = "napwell by tarvish";

constexpr LabelDescription kOnForm[] = {
    {.id = kHint,
     .place = {0, 1440, 1815, 255},
     .alignment = Alignment::Centre,
     .text = colours::kDarkGreen,
     .hint = kTitleHint},
    // Below the lowest edge the window ever has, so never seen.
    {.id = kAsciiHolder, .place = {120, 2040, 495, 135}},
};

// Both boxes can share this place since it counts from their own frame: in the window they start
// at 0 + 120 and 960 + 120 twips.
constexpr TwipRect kBox{120, 165, 615, 270};
constexpr BoxDescription kHandleBox[] = {{.id = kHandle, .place = kBox, .hint = "your handle"}};
constexpr BoxDescription kReasonBox[] = {
    {.id = kReason, .place = kBox, .back = colours::kWhite, .hint = "reason to idle"}};

// The start button is 200 twips high and its overlay 195, hence the overlay_place; stop gives
// none.
constexpr ButtonDescription kStartStop[] = {
    {.id = kStart,
     .caption = "start",
     .place = {120, 240, 615, 200},
     .overlay_place = TwipRect{120, 240, 615, 195},
     .hint = "start idling"},
    {.id = kStop, .caption = "stop", .place = {120, 480, 615, 195}, .hint = "stop idling"},
};

constexpr LabelDescription TimeText(ControlId id, std::string_view caption, TwipRect place,
                                    Alignment alignment, std::string_view hint = {}) {
  return {.id = id,
          .caption = caption,
          .place = place,
          .alignment = alignment,
          .transparent = true,
          .text = colours::kDarkGreen,
          .hint = hint};
}

// The wording labels are 255 high in rows 120 apart, so the one at 240 reaches to 495, across the
// rows at 360 and 480. Being transparent, they do not fill their background over their neighbours.
constexpr LabelDescription kTime[] = {
    TimeText(kMinutes, "0", {0, 240, 255, 135}, Alignment::Right, "minute(s) idle"),
    TimeText(kNoId, " : min(s)", {240, 240, 615, 255}, Alignment::Left),  // Label2
    TimeText(kNoId, " : hr(s)", {240, 360, 615, 255}, Alignment::Left),   // Label3
    TimeText(kNoId, " : day(s)", {240, 480, 615, 255}, Alignment::Left),  // Label4
    TimeText(kHours, "0", {0, 360, 255, 135}, Alignment::Right, "hour(s) idle"),
    TimeText(kDays, "0", {0, 480, 255, 135}, Alignment::Right, "day(s) idle"),
};

constexpr FrameDescription kFrames[] = {
    {.caption = "handle", .place = {0, 240, 855, 495}, .contents = {.boxes = kHandleBox}},
    {.caption = "reason", .place = {960, 240, 855, 495}, .contents = {.boxes = kReasonBox}},
    {.caption = "start/stop", .place = {0, 720, 855, 735}, .contents = {.buttons = kStartStop}},
    {.caption = "time", .place = {960, 720, 855, 735}, .contents = {.labels = kTime}},
};

constexpr WindowDescription kMainWindow{
    .place = {4755, 2565, 1815, 1620},
    .background = colours::kLightGrey,
    .font = UiFont::Arial6_75,
    .napwell_pointer = true,
    .title_bar = {.title = "napwell\u00BA\u00B7\u00B2",
                  .name = "napwell",
                  .picture_font = UiFont::Arial6_75,
                  .roll = RollHeights{340, 1710}},
    .contents = {.labels = kOnForm},
    .frames = kFrames,  // Frame1 to Frame4
    .hint_label = kHint,
    .title_bar_hints = {.picture = kTitleHint,
                        .title = kTitleHint,
                        .roll_up = "roll up",
                        .roll_down = "roll down",
                        .minimize = "minimize",
                        .close = "exit"},
    .start_up_step = L"create its main window",
};

// A value other than Hours or Days ends up at the minutes label.
ControlId CounterId(IdleCounter counter) {
  if (counter == IdleCounter::Hours) return kHours;
  return counter == IdleCounter::Days ? kDays : kMinutes;
}

}  // namespace

// Members are built in the order handlers_, minute_timer_, window_ and destroyed in reverse, so
// handlers_ is still there for the callbacks while the window goes. The handlers called from this
// class are not tested first, and an empty std::function throws when called, so the caller has to
// fill them in.
MainWindowView::MainWindowView(const UiResources& resources, EventLoop& loop,
                               const std::string& default_ascii, MainWindowHandlers handlers)
    : handlers_(std::move(handlers)),
      minute_timer_(kMinute, [this] { handlers_.minute_elapsed(); }),
      window_(resources, loop, kMainWindow,
              {.released =
                   [this](ControlId button) {
                     (button == kStart ? handlers_.start_released : handlers_.stop_released)();
                   },
               .closed = handlers_.exit_clicked,
               .load = [this](HWND window) { Load(window); }}) {
  // Runs before Open creates the window, so Ascii has its text from the start.
  window_.SetCaption(kAsciiHolder, default_ascii);
}

void MainWindowView::Open() {
  window_.EnsureCreated();
  MarkAsMainWindow(window_.hwnd());
  ShowWindow(window_.hwnd(), SW_SHOW);
}

// The main window's Load; only after it does the window first show. The minute timer is the
// window's before anything of the load can run the event pump.
void MainWindowView::Load(HWND window) {
  window_.Attach(minute_timer_);
  handlers_.start_scanner();
  MakeTopmost(window);
  // Off before the next two handlers run, so if one of them turns the timer on, that is not undone
  // here.
  SetMinuteTimer(false);
  handlers_.show_commands_window();
  handlers_.announce_loaded();
}

std::string MainWindowView::Ascii() const { return window_.Caption(kAsciiHolder); }
void MainWindowView::SetAscii(const std::string& ascii) { window_.SetCaption(kAsciiHolder, ascii); }
std::string MainWindowView::Handle() const { return window_.Box(kHandle).Text(); }
std::string MainWindowView::Reason() const { return window_.Box(kReason).Text(); }

// The counters are kept as text in the labels; turning them into numbers and back is left to the
// caller.
std::string MainWindowView::Counter(IdleCounter counter) const {
  return window_.Caption(CounterId(counter));
}

void MainWindowView::SetCounter(IdleCounter counter, const std::string& text) {
  window_.SetCaption(CounterId(counter), text);
}

void MainWindowView::SetBoxesReadOnly(bool read_only) {
  window_.Box(kHandle).SetReadOnly(read_only);
  window_.Box(kReason).SetReadOnly(read_only);
}

// A value other than Grey gives the normal button text colour.
void MainWindowView::SetBoxesTextColour(BoxTextColour colour) {
  const Colour text = colour == BoxTextColour::Grey ? colours::kGrey : colours::kButtonText;
  window_.Box(kHandle).SetTextColour(text);
  window_.Box(kReason).SetTextColour(text);
}

// The release callback in the constructor leaves the overlay up, so whoever handles start_released
// or stop_released has to call these.
void MainWindowView::HideStartOverlay() { window_.HideOverlay(kStart); }
void MainWindowView::HideStopOverlay() { window_.HideOverlay(kStop); }
void MainWindowView::Minimize() { window_.title_bar().MinimizeForm(); }

}  // namespace napwell
