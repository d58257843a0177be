#include "practice/room_transcript.h"

#include <algorithm>

namespace practice {

std::string RemoveLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

void RoomTranscript::Add(std::string_view speaker, std::string_view text) {
  std::string line(speaker);
  line += ":\t";
  line += text;
  line += "\r\n";
  text_ += line;
  lines_.push_back(std::move(line));
  ++added_;
  if (lines_.size() > kKeptLines) {
    text_.erase(0, lines_.front().size());
    lines_.pop_front();
  }
}

std::string RoomTranscript::ShownLine(std::size_t index, std::size_t max_line_bytes) const {
  const std::string& line = lines_[index];
  const std::size_t length = line.size() - 2;  // without its CR LF
  std::string shown = length <= max_line_bytes ? line : line.substr(0, max_line_bytes) + "...\r\n";
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  return shown;
}

}  // namespace practice
