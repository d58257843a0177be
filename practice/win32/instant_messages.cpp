#include "practice/win32/instant_messages.h"

#include <memory>
#include <optional>

#include "practice/keywords.h"
#include "practice/win32/america_online_box.h"
#include "practice/win32/event_output.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/room_events.h"

namespace practice {

void InstantMessages::GoToKeyword(const std::string& keyword) {
  EmitEvent({"keyword", keyword});
  const std::optional<std::string> recipient = InstantMessageRecipient(keyword);
  if (!recipient || faults_.im_window_never) return;
  ImWindow* im = Open(*recipient, faults_.im_child_delay_ms);
  if (im != nullptr && faults_.im_window_behind) {
    SetWindowPos(im->window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

ImWindow* InstantMessages::Open(const std::string& recipient, unsigned child_delay_ms) {
  auto window = std::make_unique<ImWindow>(events_, recipient, child_delay_ms);
  ImWindow* im = window.get();
  if (!OpenMdiChild(frame_.mdi_area(), std::move(window), ImWindow::kCaption,
                    RECT{40, 150, 420, 390})) {
    return nullptr;
  }
  ReportOpened(im->window());
  return im;
}

void InstantMessages::ReportDrafts() const {
  for (HWND child = GetWindow(frame_.mdi_area(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    auto* object = reinterpret_cast<MdiChild*>(GetWindowLongPtrW(child, GWLP_USERDATA));
    if (const auto* im = dynamic_cast<const ImWindow*>(object)) {
      EmitEvent({"draft", im->recipient(), im->Draft()});
    }
  }
}

void InstantMessages::Send(ImWindow& im, const std::string& text, const std::string& signed_on) {
  const std::string recipient = im.recipient();
  const ImSwitch request = ImSwitchFor(recipient);
  EmitEvent({"im", recipient, text});
  if (request == ImSwitch::None) {
    CloseMdiChild(im.window());
    return;
  }
  const bool on = request == ImSwitch::On;
  EmitEvent({"ims", signed_on, on ? "on" : "off"});
  if (faults_.im_box_never) return;
  HWND box = OpenAmericaOnlineBox(
      frame_.window(),
      on ? L"You are now accepting Instant Messages." : L"You are now ignoring Instant Messages.",
      events_);
  ReportOpened(box);
}

}  // namespace practice
