/*
 * Takes a site name and a site url from two boxes and sends the line composed from them to the
 * chat room. The constructor builds the labels and their handlers; the system windows are made by
 * EnsureCreated, which Show, Hide and ClearBoxes call first, so that they may come in any order. A
 * button's overlay appears on the press, and Send or Clear hides it on the release.
 */
#include "ui/win32/form2.h"

#include "core/linker.h"
#include "ui/win32/captionless_window.h"
#include "ui/win32/label_buttons.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

constexpr TwipRect kPlace{2205, 4155, 1815, 1335};
constexpr TwipRect kFrame1{0, 240, 1815, 615};
// The first frame ends at 240 + 615 = 855, so it overlaps this one by 15 twips, one pixel at 96
// dpi. This one ends at 840 + 495 = 1335, the height of the window.
constexpr TwipRect kFrame2{0, 840, 1815, 495};
constexpr TwipRect kText1{120, 255, 735, 270};
constexpr TwipRect kText2{960, 255, 735, 270};
constexpr TwipRect kSend{120, 240, 735, 195};
constexpr TwipRect kClear{960, 240, 735, 195};
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

Label FieldLabel(const std::string& caption, const TwipRect& place) {
  return {.caption = caption, .place = place, .transparent = true, .text = colours::kDarkGreen};
}

}  // namespace

Form2::Form2(const UiResources& resources, EventLoop& loop, ChatRoom& room, Announcer& announcer)
    : resources_(resources),
      room_(room),
      announcer_(announcer),
      form_({.font = resources.arial_6_75(), .cursor = resources.pointer()}),
      title_(resources, loop,
             {.title = "linker",
              .picture_font = resources.ms_sans_serif_8_25(),
              .roll = RollHeights{340, 1430},
              .drag_by_picture = false,
              .close = [this] { UnloadLinker(*this, announcer_); }}),
      frame1_({.font = resources.arial_6_75(),
               .frame_caption = "site info.",
               .caption_colour = colours::kDarkGreen}),
      frame2_({.font = resources.arial_6_75(),
               .frame_caption = "send/clear",
               .caption_colour = colours::kDarkGreen}),
      text1_(colours::kGreen, colours::kWindow),
      text2_(colours::kGreen, colours::kWindow) {
  frame1_.Add(FieldLabel("\u203A site name", {120, 120, 855, 135}));
  frame1_.Add(FieldLabel("\u203A site url", {960, 120, 855, 135}));

  // The faces are needed by name only while they are wired; the overlays are kept in members
  // because the handlers show and hide them later.
  Label& send = frame2_.Add(ButtonLabel("send", kSend));
  send_overlay_ = &frame2_.Add(PressedOverlay("send", kSend));
  Label& clear = frame2_.Add(ButtonLabel("clear", kClear));
  clear_overlay_ = &frame2_.Add(PressedOverlay("clear", kClear));
  send.mouse_down = [this] { frame2_.SetVisible(*send_overlay_, true); };
  send.mouse_up = [this] { Send(); };
  clear.mouse_down = [this] { frame2_.SetVisible(*clear_overlay_, true); };
  clear.mouse_up = [this] { Clear(); };

  text1_.next_in_tab_order = &text2_;
  text2_.next_in_tab_order = &text1_;
}

void Form2::Show() {
  EnsureCreated();
  ShowWindow(form_.hwnd(), SW_SHOW);
}

void Form2::Hide() {
  // Hiding a window that does not exist yet still creates it, so Load has run whichever method
  // comes first.
  EnsureCreated();
  ShowWindow(form_.hwnd(), SW_HIDE);
}

void Form2::ClearBoxes() {
  EnsureCreated();
  text1_.SetText("");
  text2_.SetText("");
}

void Form2::EnsureCreated() {
  if (form_.hwnd()) return;
  CreateCaptionlessWindow(form_, resources_, kPlace);
  title_.Create(form_.hwnd());
  frame1_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame1));
  frame2_.Create(form_.hwnd(), kChildStyle, 0, PxRect(kFrame2));
  text1_.Create(frame1_.hwnd(), kText1, resources_.arial_6_75());
  text2_.Create(frame1_.hwnd(), kText2, resources_.arial_6_75());
  Load();
}

void Form2::Load() { MakeTopmost(form_.hwnd()); }

void Form2::Send() {
  frame2_.SetVisible(*send_overlay_, false);
  // The boxes keep their text after sending, so the same link can be sent again.
  room_.SendChatLine(ComposeLinkLine(text1_.Text(), text2_.Text()));
}

void Form2::Clear() {
  text1_.SetText("");
  text2_.SetText("");
  frame2_.SetVisible(*clear_overlay_, false);
}

}  // namespace napwell
