#pragma once
// An in-memory window tree that answers the WindowOps calls by the Win32 lookup rules, so that the
// client automation and the chat scanner run against it without Windows.
//
// - Child order is creation order: a new window is the last child of its parent, until
//   BringToFront makes it the first. Parent 0 is the desktop: its children are the top-level
//   windows.
// - FindWindowExA searches the children after the start child (from the first when it is 0); a
//   start child that is not a child of the parent finds nothing. Class and caption compare without
//   regard to ASCII case, as Windows compares them.
// - Text is kept in the ANSI code page (Windows-1252): a character it lacks becomes "?", and
//   lengths count ANSI characters. Tests read and write text as UTF-8.
// - Every SendMessageA, SendSetText and PostMessageA is recorded in order, including those to
//   handle 0 or to a window that is gone; such a message has no other effect. A message to a window
//   is handled as DefWindowProc would (WM_SETTEXT sets the text, WM_CLOSE removes the window), then
//   the reactions attached to that window and message run, in the order attached. Posted messages
//   are handled at once, like sent ones.
//   SendMessageA and SendSetText return whether the window handled the message.
// - Every FindWindowA and FindWindowExA is recorded in order with what it found; FindWindowA is
//   recorded as the lookup under parent 0 from start child 0 that it is.
// - ReadTextByMessage returns a window's text and ReadTextLengthByMessage its length; they are
//   reads, not recorded as messages, only counted.
// - A window made unanswering (a hung client) handles nothing: messages to it are recorded and
//   have no effect, sends return false and reads return none.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/window_ops.h"

namespace napwell::testing {

// WM_SETTEXT: the tree records each SendSetText as this message.
inline constexpr unsigned kSetTextMessage = 0x000C;

struct WindowMessage {
  WindowHandle window = 0;
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
  // WM_SETTEXT's text as the window received it, read back as UTF-8.
  std::string text;
  bool posted = false;
  friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

// How GoogleTest shows a record, e.g. "sent 0x1008 WM 0xc (0, 0) \"hello\"".
void PrintTo(const WindowMessage& message, std::ostream* out);

struct WindowLookup {
  WindowHandle parent = 0;
  WindowHandle start_child = 0;
  std::string class_name;
  std::optional<std::string> caption;
  WindowHandle found = 0;
  friend bool operator==(const WindowLookup&, const WindowLookup&) = default;
};

// e.g. "under 0x1001 after 0 \"RICHCNTL\" any caption -> 0x1004".
void PrintTo(const WindowLookup& lookup, std::ostream* out);

// Shorthands for expected records.
WindowMessage Sent(WindowHandle window, unsigned message, std::uintptr_t wparam = 0,
                   std::intptr_t lparam = 0);
WindowMessage SentText(WindowHandle window, const std::string& text);
WindowMessage Posted(WindowHandle window, unsigned message, std::uintptr_t wparam = 0,
                     std::intptr_t lparam = 0);

// What WideCharToMultiByte and MultiByteToWideChar do between UTF-8 and code page 1252.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view ansi);

class FakeWindowTree final : public WindowOps {
 public:
  using Reaction = std::function<void(const WindowMessage&)>;

  // Adds a window as the last child of the parent (0: a top-level window). Handles are never
  // reused.
  WindowHandle Add(WindowHandle parent, const std::string& class_name,
                   const std::string& caption = "");
  // Removes the window and everything inside it.
  void Remove(WindowHandle window);
  // Takes the window out of its parent's child order and keeps it a window: a walk standing on
  // it finds no child after it, as napwell's walks under Wine found behind a window the client
  // was closing.
  void Unlink(WindowHandle window);
  void BringToFront(WindowHandle window);
  // The children of the parent (0: the top-level windows) in child order.
  std::vector<WindowHandle> Children(WindowHandle parent) const;

  std::string Text(WindowHandle window) const;
  void SetText(WindowHandle window, const std::string& text);

  void React(WindowHandle window, unsigned message, Reaction reaction);
  void SetAnswering(WindowHandle window, bool answering);
  // Runs once, right after the next FindWindowExA that finds the window: the client changing its
  // windows while napwell is in the middle of a walk over them.
  void OnFound(WindowHandle window, std::function<void()> reaction);

  const std::vector<WindowMessage>& Messages() const { return messages_; }
  const std::vector<WindowLookup>& Lookups() const { return lookups_; }
  std::vector<WindowMessage> MessagesTo(WindowHandle window) const;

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
  // The length of the window's text.
  std::optional<std::size_t> ReadTextLengthByMessage(WindowHandle window) override;
  // How many reads of texts and of lengths were answered so far, for what a question costs.
  int TextReads() const { return text_reads_; }
  int LengthReads() const { return length_reads_; }

 private:
  struct Window {
    WindowHandle parent = 0;
    std::string class_name;
    std::string ansi_text;
    bool answering = true;
  };
  struct AttachedReaction {
    WindowHandle window;
    unsigned message;
    Reaction reaction;
  };

  WindowHandle Find(WindowHandle parent, WindowHandle start_child, const std::string& class_name,
                    const std::optional<std::string>& caption) const;
  bool Answers(WindowHandle window) const;
  // Records the message and, when the window answers, handles it; whether it did.
  bool Deliver(const WindowMessage& message);

  std::map<WindowHandle, Window> windows_;
  // Child order of each parent that has children; key 0 holds the top-level windows.
  std::map<WindowHandle, std::vector<WindowHandle>> children_;
  std::vector<AttachedReaction> reactions_;
  std::map<WindowHandle, std::function<void()>> on_found_;
  std::vector<WindowMessage> messages_;
  std::vector<WindowLookup> lookups_;
  int text_reads_ = 0;
  int length_reads_ = 0;
  WindowHandle next_handle_ = 0x1000;
};

}  // namespace napwell::testing
