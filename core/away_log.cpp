/*
 * Makes room before it adds, so the log never grows past kKeptLines and counts what it lost.
 */
#include "core/away_log.h"

#include <utility>

namespace napwell {

void AwayLog::Keep(AwayLine line) {
  if (lines_.size() == kKeptLines) {
    lines_.erase(lines_.begin());
    ++dropped_;
  }
  lines_.push_back(std::move(line));
}

void AwayLog::Clear() {
  lines_.clear();
  dropped_ = 0;
}

}  // namespace napwell
