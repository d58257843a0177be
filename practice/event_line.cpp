/*
 * Joins escaped fields with raw TABs and splits at them before unescaping, so a TAB inside a field
 * is not taken for a separator.
 */
#include "practice/event_line.h"

#include "practice/escaping.h"

namespace practice {

std::string FormatEventLine(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (std::string_view field : fields) {
    if (!line.empty()) line += '\t';
    line += EscapeBytes(field);
  }
  line += '\n';
  return line;
}

std::optional<std::vector<std::string>> ParseEventLine(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    // Without a TAB, substr takes the whole rest, so an empty line gives one empty field.
    const std::size_t tab = line.find('\t');
    std::optional<std::string> field = UnescapeBytes(line.substr(0, tab));
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    if (tab == std::string_view::npos) return fields;
    line = line.substr(tab + 1);
  }
}

}  // namespace practice
