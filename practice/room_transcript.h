#pragma once
// What a chat room shows: its lines as "NAME:\tTEXT\r\n", oldest first, the newest 250 kept.
// Text is in ANSI bytes, as the room's windows receive it; each line is also kept rendered, as a
// person sees it in a client (core/chat_markup.h), in UTF-8, the markup module's text, and can be
// rendered as a client that does more to a line shows it (rendering.h).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "practice/rendering.h"

namespace practice {

// A client takes CR and LF out of what is said, so that no text can start a line of its own.
std::string RemoveLineBreaks(std::string_view text);

class RoomTranscript {
 public:
  static constexpr std::size_t kKeptLines = 250;
  // From the room's ANSI code page to UTF-8.
  using ToUtf8 = std::string (*)(std::string_view ansi);

  explicit RoomTranscript(ToUtf8 to_utf8) : to_utf8_(to_utf8) {}

  // Adds a line; the parts hold no line breaks (see RemoveLineBreaks).
  void Add(std::string_view speaker, std::string_view text);
  // The kept lines as said, markup and all.
  const std::string& Text() const { return text_; }
  // The kept lines as a person sees them, "NAME:\tTEXT\r\n" with TEXT rendered: without its tags,
  // its entities decoded, and as the rendering says. UTF-8.
  std::string RenderedText(const Rendering& rendering = {}) const;
  // Kept line `index` (0 is the oldest kept) rendered, as a box shows it: cut after at most
  // max_line_bytes bytes (at the start of a character) and marked "...", since laying out one line
  // of many kilobytes takes a multi-line edit control seconds; a NUL, which ends the text an edit
  // control is given, shows as a space. UTF-8.
  std::string ShownLine(std::size_t index, std::size_t max_line_bytes) const;
  std::size_t LineCount() const { return lines_.size(); }
  // Every line ever added: the kept ones are those numbered from AddedCount() - LineCount() on.
  std::uint64_t AddedCount() const { return added_; }

 private:
  struct Line {
    std::string said;      // ANSI
    std::string speaker;   // UTF-8
    std::string markup;    // UTF-8
    std::string rendered;  // UTF-8, with no more than the markup module's reading
  };

  ToUtf8 to_utf8_;
  std::deque<Line> lines_;
  std::string text_;
  std::uint64_t added_ = 0;
};

}  // namespace practice
