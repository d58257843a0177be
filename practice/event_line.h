#pragma once
// One line of the practice room's standard output: the event's kind and its fields, each escaped
// (see escaping.h) and separated by a TAB, ended by "\n". An escaped field never holds a TAB or a
// line break, so the line splits back into exactly the fields it was made of.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

std::string FormatEventLine(std::initializer_list<std::string_view> fields);
// The unescaped fields of a line (without its "\n"); empty when a field holds a broken escape.
std::optional<std::vector<std::string>> ParseEventLine(std::string_view line);

}  // namespace practice
