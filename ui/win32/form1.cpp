/*
 * Builds the main window out of a form, a title bar and four frames, and passes what the user does
 * to the handlers it was given. The constructor makes the labels, wires their mouse events and
 * links the two text boxes into a tab order; Create then makes the system windows, and Show
 * displays them. The controls also hold the state: the ascii, the counters, the handle and the
 * reason are read back from their texts. A handler must be set before its event comes, since
 * calling an empty std::function throws.
 */
#include "ui/win32/form1.h"

#include "core/announcements.h"
#include "ui/win32/captionless_window.h"
#include "ui/win32/label_buttons.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

// Left, top, width and height in twips, 15 to a pixel at 96 dpi, where the window is 1815 / 15 =
// 121 pixels wide. The frames are placed relative to the form: the right-hand ones end at 960 +
// 855 = 1815, its right edge.
constexpr TwipRect kPlace{4755, 2565, 1815, 1620};
constexpr TwipRect kFrame1{0, 240, 855, 495};
constexpr TwipRect kFrame2{960, 240, 855, 495};
constexpr TwipRect kFrame3{0, 720, 855, 735};
constexpr TwipRect kFrame4{960, 720, 855, 735};
constexpr TwipRect kBox{120, 165, 615, 270};  // Text1 in Frame1, Text2 in Frame2
constexpr UINT kMinute = 60000;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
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

Form1::Form1(const UiResources& resources, EventLoop& loop, MainWindowHandlers handlers)
    : resources_(resources),
      handlers_(std::move(handlers)),
      form_({.background = colours::kLightGrey,
             .font = resources.arial_6_75(),
             .cursor = resources.pointer()}),
      title_(resources, loop,
             {.title = "napwell\u00BA\u00B7\u00B2",
              .picture_font = resources.arial_6_75(),
              .roll = RollHeights{340, 1710},
              .close = [this] { handlers_.exit_clicked(); }}),
      frame1_(FrameLook(resources, "handle")),
      frame2_(FrameLook(resources, "reason")),
      frame3_(FrameLook(resources, "start/stop")),
      frame4_(FrameLook(resources, "time")),
      text1_(colours::kGreen, colours::kWindow),
      text2_(colours::kGreen, colours::kWhite),
      timer1_(kMinute, [this] { handlers_.minute_elapsed(); }) {
  label8_ = &form_.Add({.caption = "",
                        .place = {0, 1440, 1815, 255},
                        .alignment = Alignment::Centre,
                        .text = colours::kDarkGreen});
  // Below the lowest edge the window ever has, so never seen.
  label17_ = &form_.Add({.caption = std::string(kDefaultAscii), .place = {120, 2040, 495, 135}});
  // AddHoverHelp comes last because it follows the label pointers that the other two set.
  AddStartStop();
  AddCounters();
  AddHoverHelp();
  text1_.next_in_tab_order = &text2_;
  text2_.next_in_tab_order = &text1_;
}

void Form1::AddStartStop() {
  constexpr TwipRect kStop{120, 480, 615, 195};
  // The overlays are added after the faces so that they cover them when shown. Pressing shows the
  // overlay, yet the release still reaches the face because the press holds the mouse. The release
  // does not hide the overlay here: it stays until HideStartOverlay or HideStopOverlay is called.
  label13_ = &frame3_.Add(ButtonLabel("start", {120, 240, 615, 200}));
  label14_ = &frame3_.Add(ButtonLabel("stop", kStop));
  label15_ = &frame3_.Add(PressedOverlay("start", {120, 240, 615, 195}));
  label16_ = &frame3_.Add(PressedOverlay("stop", kStop));
  label13_->mouse_down = [this] { frame3_.SetVisible(*label15_, true); };
  label13_->mouse_up = [this] { handlers_.start_released(); };
  label14_->mouse_down = [this] { frame3_.SetVisible(*label16_, true); };
  label14_->mouse_up = [this] { handlers_.stop_released(); };
}

void Form1::AddCounters() {
  // Rows are 120 twips apart but the unit texts are 255 high, so the first spans 240 to 495 and
  // reaches into the next two rows. The labels are transparent, so that overlapping ones do not
  // cover each other's text.
  label1_ = &frame4_.Add(CounterText("0", {0, 240, 255, 135}, Alignment::Right));
  frame4_.Add(CounterText(" : min(s)", {240, 240, 615, 255}, Alignment::Left));
  frame4_.Add(CounterText(" : hr(s)", {240, 360, 615, 255}, Alignment::Left));
  frame4_.Add(CounterText(" : day(s)", {240, 480, 615, 255}, Alignment::Left));
  label5_ = &frame4_.Add(CounterText("0", {0, 360, 255, 135}, Alignment::Right));
  label6_ = &frame4_.Add(CounterText("0", {0, 480, 255, 135}, Alignment::Right));
}

// Moving over one of these controls puts its text into the hint label Label8.
void Form1::AddHoverHelp() {
  // The inner lambda keeps only the pointer, so each text must outlive the window, as string
  // literals and kTitleHint do.
  const auto hint = [this](const char* text) {
    return [this, text] { form_.SetCaption(*label8_, text); };
  };
  title_.picture().mouse_move = hint(kTitleHint);
  title_.title().mouse_move = hint(kTitleHint);
  title_.roll_up()->mouse_move = hint("roll up");
  title_.roll_down()->mouse_move = hint("roll down");
  title_.minimize().mouse_move = hint("minimize");
  title_.close().mouse_move = hint("exit");
  text1_.mouse_move = hint("your handle");
  text2_.mouse_move = hint("reason to idle");
  label13_->mouse_move = hint("start idling");
  label14_->mouse_move = hint("stop idling");
  label1_->mouse_move = hint("minute(s) idle");
  label5_->mouse_move = hint("hour(s) idle");
  label6_->mouse_move = hint("day(s) idle");
  label8_->mouse_move = hint(kTitleHint);
}

void Form1::Create() {
  // Parents come before children: the frames need the form's handle, and each box needs that of
  // its frame.
  CreateCaptionlessWindow(form_, resources_, kPlace);
  title_.Create(form_.hwnd());
  frame1_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame1));
  frame2_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame2));
  frame3_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame3));
  frame4_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame4));
  text1_.Create(frame1_.hwnd(), kBox, resources_.arial_6_75());
  text2_.Create(frame2_.hwnd(), kBox, resources_.arial_6_75());
  form_.Attach(timer1_);
}

void Form1::Show() { ShowWindow(form_.hwnd(), SW_SHOW); }

void Form1::SetAscii(const std::string& ascii) { form_.SetCaption(*label17_, ascii); }

Label& Form1::CounterLabel(IdleCounter counter) const {
  switch (counter) {
    case IdleCounter::Hours:
      return *label5_;
    case IdleCounter::Days:
      return *label6_;
    // Minutes leaves the switch for the return below, which also serves a value that is none of
    // the three.
    case IdleCounter::Minutes:
      break;
  }
  return *label1_;
}

std::string Form1::Counter(IdleCounter counter) const { return CounterLabel(counter).caption; }

void Form1::SetCounter(IdleCounter counter, const std::string& text) {
  frame4_.SetCaption(CounterLabel(counter), text);
}

void Form1::SetBoxesReadOnly(bool read_only) {
  text1_.SetReadOnly(read_only);
  text2_.SetReadOnly(read_only);
}

void Form1::SetBoxesTextColour(BoxTextColour colour) {
  const Colour text = colour == BoxTextColour::Grey ? colours::kGrey : colours::kButtonText;
  text1_.SetTextColour(text);
  text2_.SetTextColour(text);
}

void Form1::HideStartOverlay() { frame3_.SetVisible(*label15_, false); }
void Form1::HideStopOverlay() { frame3_.SetVisible(*label16_, false); }
// The qualified name picks the free function; plain Minimize would find this member, which takes
// no argument.
void Form1::Minimize() { napwell::Minimize(form_.hwnd()); }

}  // namespace napwell
