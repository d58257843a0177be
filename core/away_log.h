#pragma once
// The lines that called the owner while idling: the newest kKeptLines of them, oldest first, each
// text cut to kLongestText characters, so that the whole log stays small enough for the away
// window to lay out at once.
#include <cstddef>
#include <vector>

#include "core/ports.h"

namespace napwell {

class AwayLog {
 public:
  static constexpr std::size_t kKeptLines = 100;
  // In characters (code points), the "…" of a cut text included.
  static constexpr std::size_t kLongestText = 1000;

  // Keeps the line as the newest; when kKeptLines are kept already, the oldest goes. A text longer
  // than kLongestText keeps its first kLongestText - 1 characters and ends in "…".
  void Keep(AwayLine line);
  const std::vector<AwayLine>& Lines() const { return lines_; }
  // How many lines went to make room for newer ones since the last Clear.
  std::size_t Dropped() const { return dropped_; }
  bool Empty() const { return lines_.empty(); }
  void Clear();

 private:
  std::vector<AwayLine> lines_;
  std::size_t dropped_ = 0;
};

}  // namespace napwell
