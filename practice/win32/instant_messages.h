#pragma once
// Instant messages: the keyword "aol://9293:NAME" opens "Send Instant Message" to NAME; sending
// delivers the message and closes the window, or, to "$IM_OFF" and "$IM_ON", switches the
// signed-on user's instant messages and opens the "America Online" box. The faults (faults.h) can
// keep the window or the box from opening, make the window slowly or open it behind the others.
#include <string>

#include "practice/faults.h"
#include "practice/win32/client_events.h"
#include "practice/win32/frame.h"
#include "practice/win32/im_window.h"

namespace practice {

class InstantMessages {
 public:
  InstantMessages(const Frame& frame, ClientEvents& events, const Faults& faults)
      : frame_(frame), events_(events), faults_(faults) {}

  // Reports the keyword and goes to it.
  void GoToKeyword(const std::string& keyword);
  // Opens "Send Instant Message" to the recipient, its children made `child_delay_ms` apart.
  ImWindow* Open(const std::string& recipient, unsigned child_delay_ms);
  // Reports "draft TO TEXT" for each instant message window, in child order.
  void ReportDrafts() const;
  // The window's send icon was pressed; `signed_on` is whose instant messages a switch sets.
  void Send(ImWindow& im, const std::string& text, const std::string& signed_on);

 private:
  const Frame& frame_;
  ClientEvents& events_;
  const Faults& faults_;
};

}  // namespace practice
