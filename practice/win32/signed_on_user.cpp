#include "practice/win32/signed_on_user.h"

#include <memory>

#include "base/win32/text_conversion.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/room_events.h"
#include "practice/win32/welcome_window.h"

namespace practice {

void SignedOnUser::SignOn(const std::string& name) {
  SignOff();
  name_ = name;
  welcome_ =
      OpenMdiChild(frame_.mdi_area(), std::make_unique<WelcomeWindow>(events_),
                   napwell::AnsiToWide(WelcomeWindow::CaptionFor(name)), RECT{8, 420, 328, 530});
  ReportOpened(welcome_);
}

void SignedOnUser::SignOff() {
  if (welcome_ != nullptr) CloseMdiChild(welcome_);
}

void SignedOnUser::Forget(HWND window) {
  if (window != welcome_) return;
  welcome_ = nullptr;
  name_.clear();
}

}  // namespace practice
