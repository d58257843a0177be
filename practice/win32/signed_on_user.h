#pragma once
// Who is signed on: signing on opens the welcome window "Welcome, NAME!", and its closing signs
// the user off.
#include <windows.h>

#include <string>

#include "practice/win32/client_events.h"
#include "practice/win32/frame.h"

namespace practice {

class SignedOnUser {
 public:
  SignedOnUser(const Frame& frame, ClientEvents& events) : frame_(frame), events_(events) {}

  // Signs off whoever was on, then signs the name on.
  void SignOn(const std::string& name);
  // Closes the welcome window, if it is open.
  void SignOff();
  // Empty while nobody is signed on.
  const std::string& name() const { return name_; }
  // The window is gone; when it was the welcome window, nobody is signed on any more.
  void Forget(HWND window);

 private:
  const Frame& frame_;
  ClientEvents& events_;
  std::string name_;
  HWND welcome_ = nullptr;
};

}  // namespace practice
