#include "core/away_log.h"

#include <string>
#include <utility>

#include "base/utf16.h"

namespace napwell {

namespace {

// Where the UTF-8 character of that index starts; the text's size when it has no more characters.
std::size_t StartOfCharacter(const std::string& text, std::size_t index) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsUtf8Continuation(text[at])) continue;
    if (characters++ == index) return at;
  }
  return text.size();
}

void CutToLongestText(std::string& text) {
  if (StartOfCharacter(text, AwayLog::kLongestText) == text.size()) return;
  text.resize(StartOfCharacter(text, AwayLog::kLongestText - 1));
  text += "\u2026";
}

}  // namespace

void AwayLog::Keep(AwayLine line) {
  CutToLongestText(line.text);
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
