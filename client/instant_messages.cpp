#include "client/instant_messages.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "client/child_windows.h"
#include "client/client_windows.h"
#include "client/lookups.h"
#include "client/pump_until.h"

namespace napwell {
namespace {

constexpr char kInstantMessageLink[] = "aol://9293:";
constexpr int kSendIconPosition = 9;

const ChildKind kInstantMessageWindow{client_class::kChild, client_caption::kInstantMessage};

// The instant-message windows open now. They are the person's own (a message to a friend, a draft
// in it), and napwell never writes into, presses or closes them.
std::vector<WindowHandle> OpenInstantMessageWindows(WindowOps& ops, WindowHandle mdi_area) {
  std::vector<WindowHandle> open;
  FindChild(
      ops, mdi_area, kInstantMessageWindow,
      [&](WindowHandle window) {
        open.push_back(window);
        return false;
      },
      [&] { open.clear(); });
  return open;
}

// Whether the instant-message window is one to the recipient: its recipient field shows the name,
// after "To:" and blanks.
bool ShowsRecipient(WindowOps& ops, WindowHandle window, std::string_view recipient) {
  const std::string caption =
      ReadWindowCaption(ops, ops.FindWindowExA(window, 0, client_class::kRecipient, std::nullopt));
  std::string_view shown = caption;
  if (shown.starts_with("To:")) shown.remove_prefix(3);
  while (shown.starts_with(' ')) shown.remove_prefix(1);
  while (shown.ends_with(' ')) shown.remove_suffix(1);
  return shown == recipient;
}

// napwell's own instant-message window: the first, in child order, that was not open before its
// keyword and is to its recipient. A window the person opens meanwhile (a message to a friend,
// with their draft) is never written into, pressed or closed.
WindowHandle FindOwnInstantMessageWindow(WindowOps& ops, WindowHandle mdi_area,
                                         const std::vector<WindowHandle>& open_before,
                                         std::string_view recipient) {
  return FindChild(ops, mdi_area, kInstantMessageWindow, [&](WindowHandle window) {
    return std::find(open_before.begin(), open_before.end(), window) == open_before.end() &&
           ShowsRecipient(ops, window, recipient);
  });
}

// Waits as SendInstantMessage does: each pass begins with the event pump; gives up at the bound.
bool WaitFor(EventLoop& loop, const InstantMessageTiming& timing,
             const std::function<bool()>& condition) {
  return PumpUntil(loop, condition, loop.Now() + timing.wait_bound, timing.poll_interval);
}

}  // namespace

bool EnterKeyword(WindowOps& ops, const std::string& keyword) {
  const WindowHandle keyword_box = FindKeywordBox(ops);
  // Enter goes only to a box that holds the keyword: a box that did not take it in time may hold
  // anything the user typed.
  return ops.SendSetText(keyword_box, keyword) && ops.SendMessageA(keyword_box, wm::kChar, 32, 0) &&
         ops.SendMessageA(keyword_box, wm::kChar, 13, 0);
}

void SendInstantMessage(WindowOps& ops, EventLoop& loop, const std::string& recipient,
                        const std::string& message, InstantMessageTiming timing) {
  const WindowHandle mdi_area = FindMdiArea(ops);
  const std::vector<WindowHandle> open_before = OpenInstantMessageWindows(ops, mdi_area);
  EnterKeyword(ops, kInstantMessageLink + recipient);

  WindowHandle im_window = 0;
  WindowHandle text_box = 0;
  WindowHandle send_icon = 0;
  const bool opened = WaitFor(loop, timing, [&] {
    im_window = FindOwnInstantMessageWindow(ops, mdi_area, open_before, recipient);
    text_box = ops.FindWindowExA(im_window, 0, client_class::kRichText, std::nullopt);
    // The client builds the window one child at a time: until all nine icons exist, there is
    // no send icon, and an earlier icon must not be pressed in its place.
    send_icon = NthChild(ops, im_window, client_class::kIcon, kSendIconPosition);
    return im_window != 0 && text_box != 0 && send_icon != 0;
  });
  if (!opened) return;

  if (!ops.SendSetText(text_box, message)) return;
  ops.SendMessageA(send_icon, wm::kLButtonDown, 0, 0);
  ops.SendMessageA(send_icon, wm::kLButtonUp, 0, 0);

  WindowHandle message_box = 0;
  WaitFor(loop, timing, [&] {
    message_box = ops.FindWindowA(client_class::kMessageBox, client_caption::kMessageBox);
    if (!ops.IsWindow(im_window)) im_window = 0;
    return message_box != 0 || im_window == 0;
  });
  // No box: the window closed by itself, or the wait gave up. Nothing is pressed or closed.
  if (message_box == 0) return;

  const WindowHandle button =
      ops.FindWindowExA(message_box, 0, client_class::kButton, std::nullopt);
  ops.PostMessageA(button, wm::kKeyDown, wm::kVkSpace, 0);
  ops.PostMessageA(button, wm::kKeyUp, wm::kVkSpace, 0);
  ops.PostMessageA(im_window, wm::kClose, 0, 0);
}

void SetInstantMessagesOn(WindowOps& ops, EventLoop& loop) {
  SendInstantMessage(ops, loop, "$IM_ON", "=)");
}

void SetInstantMessagesOff(WindowOps& ops, EventLoop& loop) {
  SendInstantMessage(ops, loop, "$IM_OFF", "=)");
}

}  // namespace napwell
