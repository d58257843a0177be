#pragma once
// "Send Instant Message": a "Static" with the recipient, the message text (the first "RICHCNTL")
// and twelve "_AOL_Icon" buttons, the ninth of which sends. The children can be made one at a
// time, a delay apart, as a slow client makes them.
#include <string>

#include "practice/win32/client_events.h"
#include "practice/win32/mdi_child.h"

namespace practice {

class ImWindow final : public MdiChild {
 public:
  static constexpr wchar_t kCaption[] = L"Send Instant Message";
  static constexpr int kIconCount = 12;
  static constexpr int kSendIcon = 8;  // zero-based: the ninth

  ImWindow(ClientEvents& events, std::string recipient, unsigned child_delay_ms)
      : events_(events), recipient_(std::move(recipient)), child_delay_ms_(child_delay_ms) {}
  const std::string& recipient() const { return recipient_; }
  // Types text into the message box, as the person does; once its children are made.
  void SetDraft(const std::string& text);
  std::string Draft() const;

 protected:
  void OnCreate() override;
  void OnSize(int width, int height) override;
  bool OnCommand(int id, WORD code) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override { events_.OnWindowGone(window()); }

 private:
  static constexpr int kChildCount = 2 + kIconCount;
  void CreateNextChild();
  void Layout();

  ClientEvents& events_;
  std::string recipient_;
  unsigned child_delay_ms_;
  int children_made_ = 0;
  HWND children_[kChildCount] = {};
};

}  // namespace practice
