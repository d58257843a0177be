/*
 * Builds one string in a single pass over the lines, writing a room caption whenever the room
 * differs from that of the line before.
 */
#include "ui/away_text.h"

namespace napwell {

std::string AwayText(const std::vector<AwayLine>& lines, std::size_t dropped) {
  std::string text;
  const auto add_line = [&text](const std::string& line) {
    if (!text.empty()) text += "\r\n";
    text += line;
  };
  if (dropped > 0) {
    add_line("(" + std::to_string(dropped) + (dropped == 1 ? " earlier line" : " earlier lines") +
             " not kept)");
  }
  // Null forces a caption before the first line; rooms A, A, B, A give captions A, B, A.
  const std::string* room = nullptr;
  for (const AwayLine& line : lines) {
    if (room == nullptr || *room != line.room) {
      room = &line.room;
      add_line("[" + line.room + "]");
    }
    add_line(line.time + "  " + line.speaker + ": " + line.text);
  }
  return text;
}

}  // namespace napwell
