#pragma once
// What a chat room shows: its lines as "NAME:\tTEXT\r\n", oldest first, the newest 250 kept.
// Text is in ANSI bytes, as the room's windows receive it; each line can be shown as said or
// rendered, as a person sees it in a client (core/chat_markup.h, rendering.h), in UTF-8.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat_markup.h"
#include "practice/reads_as.h"

namespace practice {

// A client takes CR and LF out of what is said, so that no text can start a line of its own.
std::string RemoveLineBreaks(std::string_view text);

// A kept line as a box shows it, in UTF-8.
struct ShownLine {
  std::string speaker;
  std::vector<napwell::StyledRun> runs;  // its text
};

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
  // Kept line `index` (0 is the oldest kept) as a box shows it: its text as said, markup and
  // all, in one plain run, or rendered as `reads_as` says; the whole line ("NAME:\tTEXT") cut
  // after at most max_line_bytes bytes (at the start of a character) and marked "...", since
  // laying out one line of many kilobytes takes a rich-text control seconds. With whole lines,
  // the text past that point is not cut but kept plain, in one run, since every run appended
  // lays out its line anew. A NUL, which ends the text a control is given, shows as a space.
  ShownLine Shown(std::size_t index, const ReadsAs& reads_as, std::size_t max_line_bytes) const;
  std::size_t LineCount() const { return lines_.size(); }
  // Every line ever added: the kept ones are those numbered from AddedCount() - LineCount() on.
  std::uint64_t AddedCount() const { return added_; }

 private:
  struct Line {
    std::string said;     // ANSI
    std::string speaker;  // UTF-8
    std::string markup;   // UTF-8
  };

  ToUtf8 to_utf8_;
  std::deque<Line> lines_;
  std::string text_;
  std::uint64_t added_ = 0;
};

}  // namespace practice
