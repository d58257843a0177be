#include "practice/room_transcript.h"

#include <algorithm>

namespace practice {
namespace {

constexpr std::string_view kSpeakerEnd = ":\t";
constexpr std::string_view kLineEnd = "\r\n";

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
  line.said.append(speaker).append(kSpeakerEnd).append(text).append(kLineEnd);
  line.speaker = to_utf8_(speaker);
  line.markup = to_utf8_(text);
  text_ += line.said;
  lines_.push_back(std::move(line));
  ++added_;
  if (lines_.size() > kKeptLines) {
    text_.erase(0, lines_.front().said.size());
    lines_.pop_front();
  }
}

ShownLine RoomTranscript::Shown(std::size_t index, const ReadsAs& reads_as,
                                std::size_t max_line_bytes) const {
  const Line& line = lines_[index];
  ShownLine shown{line.speaker, {}};
  if (reads_as.mode == ReadsAs::Mode::Markup) {
    if (!line.markup.empty()) shown.runs.push_back({line.markup, {}});
  } else {
    shown.runs = RenderedRuns(line.markup, reads_as.rendering);
  }
  const std::size_t head = line.speaker.size() + kSpeakerEnd.size();
  std::size_t budget = max_line_bytes > head ? max_line_bytes - head : 0;
  for (napwell::StyledRun& run : shown.runs) {
    std::replace(run.text.begin(), run.text.end(), '\0', ' ');
  }
  for (std::size_t at = 0; at < shown.runs.size(); ++at) {
    std::string& text = shown.runs[at].text;
    if (text.size() <= budget) {
      budget -= text.size();
      continue;
    }
    std::size_t cut = budget;
    while (cut > 0 && ContinuesACharacter(text[cut])) --cut;
    if (reads_as.whole_lines) {
      napwell::StyledRun rest{text.substr(cut), {}};
      for (std::size_t later = at + 1; later < shown.runs.size(); ++later) {
        rest.text += shown.runs[later].text;
      }
      text.resize(cut);
      shown.runs.resize(at + 1);
      shown.runs.push_back(std::move(rest));
    } else {
      text.resize(cut);
      text += "...";
      shown.runs.resize(at + 1);
    }
    break;
  }
  return shown;
}

}  // namespace practice
