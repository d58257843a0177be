#pragma once
// The window calls through which napwell reaches the chat client. Text is UTF-8 here; the Win32
// adapter converts it to and from the ANSI code page. (The one other place that does is where
// napwell works out how the client holds a line it typed: app/napwell_app.cpp.)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace napwell {

// An opaque window handle; 0 means no window. A child lookup under 0 searches the top-level
// windows, and a message to 0 goes nowhere.
using WindowHandle = std::uintptr_t;

// The window messages napwell sends, by their Win32 values.
namespace wm {
inline constexpr unsigned kClose = 0x0010;
inline constexpr unsigned kKeyDown = 0x0100;
inline constexpr unsigned kKeyUp = 0x0101;
inline constexpr unsigned kChar = 0x0102;
inline constexpr unsigned kLButtonDown = 0x0201;
inline constexpr unsigned kLButtonUp = 0x0202;
inline constexpr std::uintptr_t kVkSpace = 0x20;
}  // namespace wm

class WindowOps {
 public:
  virtual ~WindowOps() = default;
  // The first top-level window of the class with that caption (any caption when none is given).
  virtual WindowHandle FindWindowA(const std::string& class_name,
                                   const std::optional<std::string>& caption) = 0;
  // The first direct child of parent after start_child (from the first child when start_child is
  // 0) in child order with that class and caption; under parent 0 the top-level windows.
  virtual WindowHandle FindWindowExA(WindowHandle parent, WindowHandle start_child,
                                     const std::string& class_name,
                                     const std::optional<std::string>& caption) = 0;
  // Whether the handle names a window that exists now; false for handle 0.
  virtual bool IsWindow(WindowHandle window) = 0;
  // Caption length in ANSI characters; 0 for handle 0.
  virtual int GetWindowTextLengthA(WindowHandle window) = 0;
  // At most size - 1 ANSI characters of the caption, converted.
  virtual std::string GetWindowTextA(WindowHandle window, int size) = 0;
  // Delivers the message and waits, for a bounded time (SendMessageTimeoutA on Windows), until the
  // window has handled it; true when it did. False for handle 0 and for a window that did not
  // answer in time (a hung client).
  virtual bool SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam) = 0;
  // SendMessageA with WM_SETTEXT, wParam 0 and the text converted to ANSI.
  virtual bool SendSetText(WindowHandle window, const std::string& text) = 0;
  virtual void PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam) = 0;
  // The window's text read with WM_GETTEXT, after WM_GETTEXTLENGTH when the text may not fit the
  // buffer (the room's transcript); none for handle 0 or a window that does not answer in time.
  virtual std::optional<std::string> ReadTextByMessage(WindowHandle window) = 0;
  // The window's answer to WM_GETTEXTLENGTH (in its own characters, not the ANSI code page's),
  // within a read's time bound; none for handle 0 or a window that does not answer in time. Far
  // cheaper than a read: no text is copied or converted.
  virtual std::optional<std::size_t> ReadTextLengthByMessage(WindowHandle window) = 0;
};

}  // namespace napwell
