#include "practice/win32/welcome_window.h"

#include "practice/win32/client_controls.h"

namespace practice {

void WelcomeWindow::OnCreate() {
  greeting_ = CreateControl(window(), L"Static",
                            L"You are signed on to the practice room. Say something in a room, "
                            L"or use the keyword box above.",
                            SS_LEFT, 10);
}

void WelcomeWindow::OnSize(int width, int height) {
  MoveWindow(greeting_, 8, 8, width - 16, height - 16, TRUE);
}

}  // namespace practice
