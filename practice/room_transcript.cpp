#include "practice/room_transcript.h"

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
  if (lines_.size() > kKeptLines) {
    text_.erase(0, lines_.front().size());
    lines_.pop_front();
  }
}

std::string RoomTranscript::ShownText(std::size_t max_line_bytes) const {
  std::string shown;
  for (const std::string& line : lines_) {
    const std::size_t length = line.size() - 2;  // without its CR LF
    if (length <= max_line_bytes) {
      shown += line;
    } else {
      shown.append(line, 0, max_line_bytes).append("...\r\n");
    }
  }
  return shown;
}

}  // namespace practice
