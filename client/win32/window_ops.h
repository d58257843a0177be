#pragma once
// WindowOps on the Win32 ANSI window calls. The one place where napwell's UTF-8 text becomes the
// ANSI code page and back.
#include "client/window_ops.h"

namespace napwell {

class Win32WindowOps final : public WindowOps {
 public:
  WindowHandle FindWindowA(const std::string& class_name,
                           const std::optional<std::string>& caption) override;
  WindowHandle FindWindowExA(WindowHandle parent, WindowHandle start_child,
                             const std::string& class_name,
                             const std::optional<std::string>& caption) override;
  bool IsWindow(WindowHandle window) override;
  int GetWindowTextLengthA(WindowHandle window) override;
  std::string GetWindowTextA(WindowHandle window, int size) override;
  bool SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override;
  bool SendSetText(WindowHandle window, const std::string& text) override;
  void PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override;
  std::optional<std::string> ReadTextByMessage(WindowHandle window) override;
  std::optional<std::size_t> ReadTextLengthByMessage(WindowHandle window) override;

 private:
  // The buffer of the transcript reads, kept between them: sized for the text last read and some
  // more, so that the next read needs no WM_GETTEXTLENGTH.
  std::string read_buffer_;
  // The last text read, as the client gave it and converted: a room read again unchanged is not
  // converted again.
  std::string last_ansi_;
  std::string last_utf8_;
};

}  // namespace napwell
