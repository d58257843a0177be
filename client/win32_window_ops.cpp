/*
 * Carries out the window operations through the Win32 ANSI calls, casting handles and converting
 * text on the way in and out. Short captions are read with GetWindowTextA, but that call cannot
 * fetch the text of a control in another process, so the transcript is read by sending messages
 * with a time limit.
 */
#include "client/win32_window_ops.h"

#include <windows.h>

#include <algorithm>

#include "client/win32_ansi_text.h"

namespace napwell {
namespace {

// How long a transcript read waits for the client before giving up, so that a hung client
// cannot hang napwell.
constexpr UINT kReadTimeoutMs = 1000;
// Gives up at once on a window the system already counts as hung, and keeps this thread from
// handling other sent messages during the wait.
constexpr UINT kReadFlags = SMTO_ABORTIFHUNG | SMTO_BLOCK;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle ToHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// The caption argument of FindWindowA and FindWindowExA: null when any caption will do.
class CaptionArgument {
 public:
  explicit CaptionArgument(const std::optional<std::string>& caption)
      : ansi_(caption ? std::optional<std::string>(Utf8ToAnsi(*caption)) : std::nullopt) {}
  const char* get() const { return ansi_ ? ansi_->c_str() : nullptr; }

 private:
  // Owns the converted text, so the pointer from get() is good only while this object lives.
  std::optional<std::string> ansi_;
};

}  // namespace

WindowHandle Win32WindowOps::FindWindowA(const std::string& class_name,
                                         const std::optional<std::string>& caption) {
  const CaptionArgument ansi_caption(caption);
  // The leading :: picks the Win32 function; the bare name would mean this method. The converted
  // class name is a temporary that lasts until the call returns, and a failed search gives handle
  // 0.
  return ToHandle(::FindWindowA(Utf8ToAnsi(class_name).c_str(), ansi_caption.get()));
}

WindowHandle Win32WindowOps::FindWindowExA(WindowHandle parent, WindowHandle start_child,
                                           const std::string& class_name,
                                           const std::optional<std::string>& caption) {
  const CaptionArgument ansi_caption(caption);
  return ToHandle(::FindWindowExA(ToHwnd(parent), ToHwnd(start_child),
                                  Utf8ToAnsi(class_name).c_str(), ansi_caption.get()));
}

int Win32WindowOps::GetWindowTextLengthA(WindowHandle window) {
  if (window == 0) return 0;
  return ::GetWindowTextLengthA(ToHwnd(window));
}

std::string Win32WindowOps::GetWindowTextA(WindowHandle window, int size) {
  if (window == 0 || size <= 0) return {};
  std::string buffer(static_cast<std::size_t>(size), '\0');
  // size counts the terminator too: with size 10 at most 9 characters are copied, and the resize
  // below cuts off the unused rest.
  const int copied = ::GetWindowTextA(ToHwnd(window), buffer.data(), size);
  buffer.resize(static_cast<std::size_t>(std::clamp(copied, 0, size - 1)));
  return AnsiToUtf8(buffer);
}

// A null window handle means something else to the Win32 calls (PostMessageA would post to
// napwell's own thread), so a message to handle 0 is dropped here.
void Win32WindowOps::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  if (window == 0) return;
  ::SendMessageA(ToHwnd(window), message, wparam, lparam);
}

void Win32WindowOps::SendSetText(WindowHandle window, const std::string& text) {
  if (window == 0) return;
  // Kept in a local so that the pointer stays valid for the whole send.
  const std::string ansi = Utf8ToAnsi(text);
  ::SendMessageA(ToHwnd(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
}

void Win32WindowOps::PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  // Posting returns before the message is handled, so lparam must not point at anything that ends
  // with the caller.
  if (window == 0) return;
  ::PostMessageA(ToHwnd(window), message, wparam, lparam);
}

std::string Win32WindowOps::ReadTextByMessage(WindowHandle window) {
  if (window == 0) return {};
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutA(ToHwnd(window), WM_GETTEXTLENGTH, 0, 0, kReadFlags, kReadTimeoutMs,
                             &length)) {
    return {};
  }
  // One byte more than the length, for the terminator that WM_GETTEXT writes and counts in the
  // size it is given.
  std::string buffer(length + 1, '\0');
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutA(ToHwnd(window), WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), kReadFlags, kReadTimeoutMs,
                             &copied)) {
    return {};
  }
  // The text may change between the two messages. If it grew, the buffer cuts it; if it shrank,
  // copied is the smaller. The reply is capped so that the terminator is never kept.
  buffer.resize(std::min<DWORD_PTR>(copied, length));
  return AnsiToUtf8(buffer);
}

}  // namespace napwell
