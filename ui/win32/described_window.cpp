#include "ui/win32/described_window.h"

#include <algorithm>

#include "base/win32/start_up_failure.h"
#include "ui/win32/captionless_window.h"
#include "ui/win32/label_buttons.h"
#include "ui/win32/list_box.h"
#include "ui/win32/text_view.h"
#include "ui/win32/window_behaviours.h"

namespace napwell {
namespace {

constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// A frame that holds a box or a list: Tab looks for tab stops inside it.
constexpr DWORD kHoldsControls = WS_EX_CONTROLPARENT;

bool HoldsControls(const Contents& contents) {
  return !contents.boxes.empty() || contents.list.has_value() || contents.text_view.has_value();
}

// One more than the highest id of the window's controls.
int ControlCount(const WindowDescription& description) {
  // Ids are indexes into controls_, so its size follows the highest id and not the number of
  // controls: ids 0, 2 and 5 give 6, with unused entries at 1, 3 and 4.
  int count = 0;
  const auto count_ids = [&count](const Contents& contents) {
    for (const LabelDescription& label : contents.labels) count = std::max(count, label.id + 1);
    for (const ButtonDescription& button : contents.buttons) count = std::max(count, button.id + 1);
    for (const BoxDescription& box : contents.boxes) count = std::max(count, box.id + 1);
  };
  count_ids(description.contents);
  for (const FrameDescription& frame : description.frames) count_ids(frame.contents);
  return count;
}

}  // namespace

DescribedWindow::DescribedWindow(const UiResources& resources, EventLoop& loop,
                                 const WindowDescription& description, WindowActions actions)
    : resources_(resources),
      description_(description),
      actions_(std::move(actions)),
      font_(resources.font(description.font)),
      form_({.background = description.background,
             .font = font_,
             .cursor = description.napwell_pointer ? resources.pointer() : nullptr}),
      title_bar_(resources, loop, description.title_bar, actions_.closed),
      controls_(static_cast<std::size_t>(ControlCount(description))) {
  AddContents(form_.surface(), description.contents);
  for (const FrameDescription& frame : description.frames) {
    AddContents(frames_.emplace_back(LabelHostLook{.font = font_,
                                                   .frame_caption = std::string(frame.caption),
                                                   .caption_colour = colours::kDarkGreen}),
                frame.contents);
  }
  WireTitleBarHints();
}

void DescribedWindow::AddContents(LabelHost& host, const Contents& contents) {
  for (const LabelDescription& described : contents.labels) {
    Label& label = host.Add({.caption = std::string(described.caption),
                             .place = described.place,
                             .alignment = described.alignment,
                             .transparent = described.transparent,
                             .text = described.text,
                             .mouse_move = ShowsHint(described.hint)});
    if (described.id != kNoId) Claim(described.id) = {&host, &label};
  }
  for (const ButtonDescription& button : contents.buttons) {
    const std::string caption(button.caption);
    Label& face = host.Add(ButtonLabel(caption, button.place));
    Label& overlay = host.Add(PressedOverlay(caption, button.overlay_place.value_or(button.place)));
    WirePressedOverlay(host, face, overlay, [this, id = button.id] { actions_.released(id); });
    face.mouse_move = ShowsHint(button.hint);
    Claim(button.id) = {&host, &face, &overlay};
  }
  for (const BoxDescription& described : contents.boxes) {
    TextBox& box = boxes_.emplace_back(described.text, described.back);
    box.mouse_move = ShowsHint(described.hint);
    if (described.id != kNoId) Claim(described.id) = {.host = &host, .box = &box};
  }
}

// The lambda refers to the string_view object itself, not only to its characters, so the argument
// must be a field of the description and never a temporary. The hint label is looked up when the
// pointer moves, so hints can be wired before that label is added.
std::function<void()> DescribedWindow::ShowsHint(const std::string_view& hint) {
  if (hint.empty() || !description_.hint_label) return {};
  // The text is the description's, which outlives the window.
  return [this, &hint] { SetCaption(*description_.hint_label, std::string(hint)); };
}

void DescribedWindow::WireTitleBarHints() {
  const TitleBarHints& hints = description_.title_bar_hints;
  title_bar_.picture().mouse_move = ShowsHint(hints.picture);
  title_bar_.title().mouse_move = ShowsHint(hints.title);
  if (title_bar_.roll_up()) title_bar_.roll_up()->mouse_move = ShowsHint(hints.roll_up);
  if (title_bar_.roll_down()) title_bar_.roll_down()->mouse_move = ShowsHint(hints.roll_down);
  title_bar_.minimize().mouse_move = ShowsHint(hints.minimize);
  title_bar_.close().mouse_move = ShowsHint(hints.close);
}

bool DescribedWindow::EnsureCreated() {
  // The form's handle marks the work as done. It is set before load runs, so a call from within
  // load returns at once instead of running load again.
  if (form_.hwnd()) return true;
  if (!CreateWindows()) {
    if (description_.start_up_step) FailStartUp(description_.start_up_step);
    // The form may exist although a later part failed; destroying it takes the child windows made
    // so far with it.
    if (form_.hwnd()) DestroyWindow(form_.hwnd());
    return false;
  }
  if (actions_.load) {
    actions_.load(form_.hwnd());
  } else {
    MakeTopmost(form_.hwnd());
  }
  return true;
}

// The form, its title bar and its frames, then the boxes and lists: the form's, then each frame's.
bool DescribedWindow::CreateWindows() {
  if (!CreateCaptionlessWindow(form_, resources_, description_.place) ||
      !title_bar_.Create(form_.hwnd())) {
    return false;
  }
  auto frame = frames_.begin();
  for (const FrameDescription& described : description_.frames) {
    const DWORD ex_style = HoldsControls(described.contents) ? kHoldsControls : 0;
    if (!(frame++)->Create(form_.hwnd(), kFrameStyle, ex_style, PxRect(described.place))) {
      return false;
    }
  }
  auto box = boxes_.begin();
  if (!CreateControls(form_.surface(), description_.contents, box)) return false;
  frame = frames_.begin();
  for (const FrameDescription& described : description_.frames) {
    if (!CreateControls(*frame++, described.contents, box)) return false;
  }
  return true;
}

bool DescribedWindow::CreateControls(const LabelHost& host, const Contents& contents,
                                     std::list<TextBox>::iterator& box) {
  for (const BoxDescription& described : contents.boxes) {
    if (!(box++)->Create(host.hwnd(), described.place, font_)) return false;
  }
  if (contents.list &&
      !CreateListBox(host.hwnd(), contents.list->place, font_, contents.list->rows)) {
    return false;
  }
  if (contents.text_view) {
    text_view_ = CreateTextView(host.hwnd(), contents.text_view->place,
                                resources_.font(contents.text_view->font));
    if (text_view_ == nullptr) return false;
  }
  return true;
}

DescribedWindow::Control& DescribedWindow::Claim(ControlId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= controls_.size()) std::abort();
  Control& control = controls_[static_cast<std::size_t>(id)];
  if (control.host != nullptr) std::abort();
  return control;
}

const std::string& DescribedWindow::Caption(ControlId label) const {
  return PartOf(label, &Control::label).caption;
}

void DescribedWindow::SetCaption(ControlId label, const std::string& caption) {
  PartOf(label, &Control::host).SetCaption(PartOf(label, &Control::label), caption);
}

void DescribedWindow::HideOverlay(ControlId button) {
  PartOf(button, &Control::host).SetVisible(PartOf(button, &Control::overlay), false);
}

TextBox& DescribedWindow::Box(ControlId box) const { return PartOf(box, &Control::box); }

}  // namespace napwell
