#include "practice/room_transcript.h"

#include <algorithm>

#include "core/chat_markup.h"

namespace practice {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string RenderedLine(std::string_view speaker, std::string_view text) {
  std::string line;
  line.reserve(speaker.size() + text.size() + 4);
  line.append(speaker).append(":\t").append(text).append(kLineEnd);
  return line;
}

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string RemoveLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

void RoomTranscript::Add(std::string_view speaker, std::string_view text) {
  Line line;
  line.said.append(speaker).append(":\t").append(text).append(kLineEnd);
  line.speaker = to_utf8_(speaker);
  line.markup = to_utf8_(text);
  line.rendered = RenderedLine(line.speaker, napwell::DisplayedText(line.markup));
  text_ += line.said;
  lines_.push_back(std::move(line));
  ++added_;
  if (lines_.size() > kKeptLines) {
    text_.erase(0, lines_.front().said.size());
    lines_.pop_front();
  }
}

std::string RoomTranscript::RenderedText(const Rendering& rendering) const {
  std::string text;
  if (rendering == Rendering{}) {
    std::size_t size = 0;
    for (const Line& line : lines_) size += line.rendered.size();
    text.reserve(size);
    for (const Line& line : lines_) text += line.rendered;
  } else {
    for (const Line& line : lines_) {
      text += RenderedLine(line.speaker, practice::RenderedText(line.markup, rendering));
    }
  }
  return text;
}

std::string RoomTranscript::ShownLine(std::size_t index, std::size_t max_line_bytes) const {
  const std::string& line = lines_[index].rendered;
  const std::size_t length = line.size() - kLineEnd.size();
  std::string shown;
  if (length <= max_line_bytes) {
    shown = line;
  } else {
    std::size_t cut = max_line_bytes;
    while (cut > 0 && ContinuesACharacter(line[cut])) --cut;
    shown.append(line, 0, cut).append("...").append(kLineEnd);
  }
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  return shown;
}

}  // namespace practice
