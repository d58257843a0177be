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

}  // namespace practice
