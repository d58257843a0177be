/*
 * Two maps hold the tree: one from a handle to its window, one from a parent to its children in
 * order. Sends, text sets and posts meet in Deliver, which records the message, stops there if the
 * window does not answer, applies the default effect and then runs the attached reactions. Both
 * lookups go through Find, which changes nothing; FindWindowExA adds the record and the one-time
 * hook. Reactions and hooks may change the tree in the middle of a call, so what they could
 * disturb is copied or moved out before they run.
 */
#include "tests/unit/fakes/fake_window_tree.h"

#include "base/utf16.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>
#include <utility>

namespace napwell::testing {
namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes that code page 1252 leaves undefined
// stand for the C1 control of the same number, as Windows maps them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Takes an unsigned byte because a plain char above 0x7F may be negative and would miss the range
// test. Outside 0x80 to 0x9F the code page agrees with Latin-1, so the byte is its own code point.
char32_t Cp1252ToCodePoint(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : byte;
}

char CodePointToCp1252(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  // The position in the table gives the byte: 0x2019 is entry 18, so it becomes 0x92.
  const auto found = std::find(kCp1252High.begin(), kCp1252High.end(), code_point);
  if (found == kCp1252High.end()) return '?';
  return static_cast<char>(0x80 + (found - kCp1252High.begin()));
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Passing both end iterators makes a difference in length a mismatch, so a caption that is a
  // mere prefix does not match. Bytes above 0x7F must be equal: "Ä" and "ä" differ here.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void PrintTo(const WindowMessage& message, std::ostream* out) {
  *out << (message.posted ? "posted " : "sent ") << std::hex << std::showbase << message.window
       << " WM " << message.message << std::dec << " (" << message.wparam << ", " << message.lparam
       << ")";
  if (message.message == kSetTextMessage) *out << " \"" << message.text << '"';
}

void PrintTo(const WindowLookup& lookup, std::ostream* out) {
  *out << std::hex << std::showbase << "under " << lookup.parent << " after " << lookup.start_child
       << " \"" << lookup.class_name << "\" "
       << (lookup.caption ? "\"" + *lookup.caption + "\"" : std::string("any caption")) << " -> "
       << lookup.found << std::dec;
}

WindowMessage Sent(WindowHandle window, unsigned message, std::uintptr_t wparam,
                   std::intptr_t lparam) {
  return {window, message, wparam, lparam, "", false};
}

// The text is taken as it stands, while the tree records what survived the code page, so an
// expected character that the page lacks must be written as "?".
WindowMessage SentText(WindowHandle window, const std::string& text) {
  return {window, kSetTextMessage, 0, 0, text, false};
}

WindowMessage Posted(WindowHandle window, unsigned message, std::uintptr_t wparam,
                     std::intptr_t lparam) {
  return {window, message, wparam, lparam, "", true};
}

// Example: the six UTF-8 bytes of "a€é" become the three bytes 0x61 0x80 0xE9.
std::string Utf8ToCp1252(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  std::string ansi;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    // A character beyond the 16-bit range, a surrogate pair, is one character the code page lacks.
    const bool pair = utf16[i] >= 0xD800 && utf16[i] <= 0xDBFF && i + 1 < utf16.size();
    ansi += pair ? '?' : CodePointToCp1252(utf16[i]);
    // Skips the second half of the pair, so that the character yields one "?" and not two.
    if (pair) ++i;
  }
  return ansi;
}

std::string Cp1252ToUtf8(std::string_view ansi) {
  std::u16string utf16;
  for (char byte : ansi) {
    utf16 += static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(byte)));
  }
  return Utf16ToUtf8(utf16);
}

WindowHandle FakeWindowTree::Add(WindowHandle parent, const std::string& class_name,
                                 const std::string& caption) {
  // Handles count up from 0x1000, which leaves 0 free to mean the desktop or nothing found.
  const WindowHandle handle = next_handle_++;
  windows_[handle] = Window{parent, class_name, Utf8ToCp1252(caption)};
  children_[parent].push_back(handle);
  return handle;
}

// Works from the inside out. An unknown handle is ignored, so removing a window twice does no
// harm. A child that was unlinked is no longer in the list and therefore outlives its parent.
void FakeWindowTree::Remove(WindowHandle window) {
  const auto found = windows_.find(window);
  if (found == windows_.end()) return;
  const auto inside = children_.find(window);
  if (inside != children_.end()) {
    // A copy, because each nested Remove erases its window from the very list that this loop would
    // be walking.
    const std::vector<WindowHandle> children = inside->second;
    for (WindowHandle child : children) Remove(child);
    children_.erase(window);
  }
  std::erase(children_[found->second.parent], window);
  windows_.erase(found);
}

// The entry in windows_ stays, so the window still has its text, takes messages and can be
// searched for its own children.
void FakeWindowTree::Unlink(WindowHandle window) {
  const auto found = windows_.find(window);
  if (found != windows_.end()) std::erase(children_[found->second.parent], window);
}

// Also puts an unlinked window back among its siblings, since the insertion does not depend on the
// erase having found it.
void FakeWindowTree::BringToFront(WindowHandle window) {
  const auto found = windows_.find(window);
  if (found == windows_.end()) return;
  std::vector<WindowHandle>& siblings = children_[found->second.parent];
  std::erase(siblings, window);
  siblings.insert(siblings.begin(), window);
}

bool FakeWindowTree::IsWindow(WindowHandle window) { return windows_.contains(window); }

void FakeWindowTree::OnFound(WindowHandle window, std::function<void()> reaction) {
  // A second hook for the same window replaces one that has not run yet.
  on_found_[window] = std::move(reaction);
}

std::vector<WindowHandle> FakeWindowTree::Children(WindowHandle parent) const {
  const auto found = children_.find(parent);
  return found == children_.end() ? std::vector<WindowHandle>{} : found->second;
}

std::string FakeWindowTree::Text(WindowHandle window) const {
  const auto found = windows_.find(window);
  return found == windows_.end() ? std::string() : Cp1252ToUtf8(found->second.ansi_text);
}

// Changes the text directly: no message is recorded and no reaction runs, unlike SendSetText.
void FakeWindowTree::SetText(WindowHandle window, const std::string& text) {
  const auto found = windows_.find(window);
  if (found != windows_.end()) found->second.ansi_text = Utf8ToCp1252(text);
}

void FakeWindowTree::React(WindowHandle window, unsigned message, Reaction reaction) {
  reactions_.push_back({window, message, std::move(reaction)});
}

std::vector<WindowMessage> FakeWindowTree::MessagesTo(WindowHandle window) const {
  std::vector<WindowMessage> to_window;
  std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(to_window),
               [&](const WindowMessage& message) { return message.window == window; });
  return to_window;
}

WindowHandle FakeWindowTree::FindWindowA(const std::string& class_name,
                                         const std::optional<std::string>& caption) {
  return FindWindowExA(0, 0, class_name, caption);
}

WindowHandle FakeWindowTree::FindWindowExA(WindowHandle parent, WindowHandle start_child,
                                           const std::string& class_name,
                                           const std::optional<std::string>& caption) {
  const WindowHandle found = Find(parent, start_child, class_name, caption);
  // Recorded before the hook runs, so lookups made inside the hook come after this one in the
  // record.
  lookups_.push_back({parent, start_child, class_name, caption, found});
  if (const auto reaction = on_found_.find(found); reaction != on_found_.end()) {
    // Moved out and erased first, so the hook can look up the same window without running again,
    // and can set a new hook for it. The caller gets the handle found beforehand even if the hook
    // removes that window.
    const std::function<void()> run = std::move(reaction->second);
    on_found_.erase(reaction);
    run();
  }
  return found;
}

WindowHandle FakeWindowTree::Find(WindowHandle parent, WindowHandle start_child,
                                  const std::string& class_name,
                                  const std::optional<std::string>& caption) const {
  // The desktop has no entry in windows_, so 0 must be let through by hand.
  if (parent != 0 && !windows_.contains(parent)) return 0;
  const std::vector<WindowHandle> children = Children(parent);
  auto next = children.begin();
  if (start_child != 0) {
    next = std::find(children.begin(), children.end(), start_child);
    if (next == children.end()) return 0;
    ++next;
  }
  // The caption goes through the same conversion as the stored text; otherwise a title with a
  // character the page lacks, kept as "?", could not be found by its own name.
  const std::optional<std::string> ansi_caption =
      caption ? std::optional<std::string>(Utf8ToCp1252(*caption)) : std::nullopt;
  for (; next != children.end(); ++next) {
    // Relies on each listed child having an entry: Add makes both and Remove drops both.
    const Window& window = windows_.at(*next);
    if (EqualIgnoringAsciiCase(window.class_name, class_name) &&
        (!ansi_caption || EqualIgnoringAsciiCase(window.ansi_text, *ansi_caption))) {
      return *next;
    }
  }
  return 0;
}

int FakeWindowTree::GetWindowTextLengthA(WindowHandle window) {
  const auto found = windows_.find(window);
  return found == windows_.end() ? 0 : static_cast<int>(found->second.ansi_text.size());
}

std::string FakeWindowTree::GetWindowTextA(WindowHandle window, int size) {
  const auto found = windows_.find(window);
  if (found == windows_.end() || size <= 0) return {};
  // The size includes room for the terminating null, as in Win32: size 5 on "hello" gives "hell"
  // and size 1 gives nothing. Reading a whole text takes its length plus one.
  return Cp1252ToUtf8(found->second.ansi_text.substr(0, static_cast<std::size_t>(size - 1)));
}

bool FakeWindowTree::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  return Deliver({window, message, wparam, lparam, "", false});
}

bool FakeWindowTree::SendSetText(WindowHandle window, const std::string& text) {
  // Converted there and back so that the record shows what arrived. SetText converts once more in
  // Deliver, which leaves such text unchanged.
  return Deliver({window, kSetTextMessage, 0, 0, Cp1252ToUtf8(Utf8ToCp1252(text)), false});
}

void FakeWindowTree::PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  Deliver({window, message, wparam, lparam, "", true});
}

std::optional<std::string> FakeWindowTree::ReadTextByMessage(WindowHandle window) {
  if (!Answers(window)) return std::nullopt;
  ++text_reads_;
  return Text(window);
}

std::optional<std::size_t> FakeWindowTree::ReadTextLengthByMessage(WindowHandle window) {
  if (!Answers(window)) return std::nullopt;
  ++length_reads_;
  return Text(window).size();
}

void FakeWindowTree::SetAnswering(WindowHandle window, bool answering) {
  // Throws std::out_of_range for a handle that is not in the tree, where SetText would ignore it.
  windows_.at(window).answering = answering;
}

bool FakeWindowTree::Answers(WindowHandle window) const {
  const auto found = windows_.find(window);
  return found != windows_.end() && found->second.answering;
}

bool FakeWindowTree::Deliver(const WindowMessage& message) {
  messages_.push_back(message);
  if (!Answers(message.window)) return false;
  if (message.message == kSetTextMessage) SetText(message.window, message.text);
  // The window is gone before its close reactions run; they still match, because they are looked
  // up by handle.
  if (message.message == wm::kClose) Remove(message.window);
  // Collected before any of them runs, because a reaction may call React and so reallocate
  // reactions_. One attached that way waits for the next message.
  std::vector<Reaction> matching;
  for (const AttachedReaction& attached : reactions_) {
    if (attached.window == message.window && attached.message == message.message) {
      matching.push_back(attached.reaction);
    }
  }
  for (const Reaction& reaction : matching) reaction(message);
  return true;
}

}  // namespace napwell::testing
