#include "client/win32/window_ops.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/win32/text_conversion.h"
#include "client/read_buffer_size.h"

namespace napwell {
namespace {

// Every message to the client is sent with a time bound, so that a hung client cannot hang
// napwell: a transcript read, made ten times a second, gives up after one second; typing a line or
// pressing a button, after two. Abort-if-hung returns at once from a client that Windows already
// knows to be hung.
constexpr UINT kReadTimeoutMs = 1000;
constexpr UINT kSendTimeoutMs = 2000;
constexpr UINT kSendFlags = SMTO_ABORTIFHUNG | SMTO_BLOCK;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle ToHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// The caption argument of FindWindowA and FindWindowExA: null when any caption will do.
class CaptionArgument {
 public:
  explicit CaptionArgument(const std::optional<std::string>& caption)
      : ansi_(caption ? std::optional<std::string>(Utf8ToAnsi(*caption)) : std::nullopt) {}
  const char* get() const { return ansi_ ? ansi_->c_str() : nullptr; }

 private:
  std::optional<std::string> ansi_;
};

// WM_GETTEXT into the whole buffer: the number of characters copied, or none when the window did
// not answer in time.
std::optional<std::size_t> GetTextInto(HWND window, std::string& buffer) {
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutA(window, WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), kSendFlags, kReadTimeoutMs,
                             &copied)) {
    return std::nullopt;
  }
  return std::min<std::size_t>(copied, buffer.size() - 1);
}

}  // namespace

WindowHandle Win32WindowOps::FindWindowA(const std::string& class_name,
                                         const std::optional<std::string>& caption) {
  const CaptionArgument ansi_caption(caption);
  return ToHandle(::FindWindowA(Utf8ToAnsi(class_name).c_str(), ansi_caption.get()));
}

WindowHandle Win32WindowOps::FindWindowExA(WindowHandle parent, WindowHandle start_child,
                                           const std::string& class_name,
                                           const std::optional<std::string>& caption) {
  const CaptionArgument ansi_caption(caption);
  return ToHandle(::FindWindowExA(ToHwnd(parent), ToHwnd(start_child),
                                  Utf8ToAnsi(class_name).c_str(), ansi_caption.get()));
}

bool Win32WindowOps::IsWindow(WindowHandle window) {
  return window != 0 && ::IsWindow(ToHwnd(window)) != 0;
}

int Win32WindowOps::GetWindowTextLengthA(WindowHandle window) {
  if (window == 0) return 0;
  return ::GetWindowTextLengthA(ToHwnd(window));
}

std::string Win32WindowOps::GetWindowTextA(WindowHandle window, int size) {
  if (window == 0 || size <= 0) return {};
  std::string buffer(static_cast<std::size_t>(size), '\0');
  const int copied = ::GetWindowTextA(ToHwnd(window), buffer.data(), size);
  buffer.resize(static_cast<std::size_t>(std::clamp(copied, 0, size - 1)));
  return AnsiToUtf8(buffer);
}

// A null window handle means something else to the Win32 calls (PostMessageA would post to
// napwell's own thread), so a message to handle 0 is dropped here.
bool Win32WindowOps::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  if (window == 0) return false;
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutA(ToHwnd(window), message, wparam, lparam, kSendFlags, kSendTimeoutMs,
                               &result) != 0;
}

bool Win32WindowOps::SendSetText(WindowHandle window, const std::string& text) {
  const std::string ansi = Utf8ToAnsi(text);
  return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
}

void Win32WindowOps::PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  if (window == 0) return;
  ::PostMessageA(ToHwnd(window), message, wparam, lparam);
}

// An ANSI WM_GETTEXTLENGTH to a Unicode window makes Wine read and convert the whole text, and the
// scanner reads the transcript ten times a second: a text that ends inside the buffer is read with
// WM_GETTEXT alone, and only one that fills the buffer is read again after asking its length.
// Asked as Unicode: asked as ANSI of a Unicode window, the system gets the whole text as well, to
// count its ANSI characters, which costs the client as much as a read.
std::optional<std::size_t> Win32WindowOps::ReadTextLengthByMessage(WindowHandle window) {
  DWORD_PTR length = 0;
  if (window == 0 || !::SendMessageTimeoutW(ToHwnd(window), WM_GETTEXTLENGTH, 0, 0, kSendFlags,
                                            kReadTimeoutMs, &length)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(length);
}

std::optional<std::string> Win32WindowOps::ReadTextByMessage(WindowHandle window) {
  if (window == 0) return std::nullopt;
  std::optional<std::size_t> copied;
  if (!read_buffer_.empty()) {
    copied = GetTextInto(ToHwnd(window), read_buffer_);
    if (!copied) return std::nullopt;
  }
  if (!copied || ReadMayBeCut(*copied, read_buffer_.size())) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutA(ToHwnd(window), WM_GETTEXTLENGTH, 0, 0, kSendFlags, kReadTimeoutMs,
                               &length)) {
      return std::nullopt;
    }
    const std::optional<std::size_t> size = ReadBufferSize(length);
    if (!size) return std::nullopt;
    read_buffer_.assign(*size, '\0');
    copied = GetTextInto(ToHwnd(window), read_buffer_);
    if (!copied) return std::nullopt;
  }
  const std::string_view ansi(read_buffer_.data(), *copied);
  if (ansi != last_ansi_) {
    last_ansi_.assign(ansi);
    last_utf8_ = AnsiToUtf8(ansi);
  }
  // A buffer left large by a long text of an earlier read shrinks again.
  const std::optional<std::size_t> fitting = ReadBufferSize(*copied);
  if (fitting && read_buffer_.size() > 2 * *fitting) read_buffer_.assign(*fitting, '\0');
  return last_utf8_;
}

}  // namespace napwell
