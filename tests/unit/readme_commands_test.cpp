// The README's table of chat commands names every command word napwell obeys, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/interpreter.h"

namespace napwell {
namespace {

// The table's header row begins with this cell; each row's first cell begins with the command
// word in backticks, perhaps followed by what the owner types after it (`setascii TEXT`).
constexpr std::string_view kCommandsTableHeader = "| you type |";

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// The command word of each row of the table, in the README's order; empty when there is no table.
std::vector<std::string> CommandsTableWords(const std::vector<std::string>& lines) {
  auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with(kCommandsTableHeader);
  });
  std::vector<std::string> words;
  if (row == lines.end()) return words;
  row += 2;  // the header and the row of dashes under it
  for (; row != lines.end() && row->starts_with("|"); ++row) {
    const std::string first_cell = row->substr(1, row->find('|', 1) - 1);
    const std::size_t open = first_cell.find('`');
    const std::size_t close = first_cell.find('`', open + 1);
    if (open == std::string::npos || close == std::string::npos) {
      words.push_back(first_cell);  // a row without a word in backticks fails the comparison
      continue;
    }
    words.push_back(HeadWord(first_cell.substr(open + 1, close - open - 1)));
  }
  return words;
}

TEST(ReadmeCommandsTable, NamesEveryCommandWordAndNoOther) {
  const std::vector<std::string> lines = ReadLines(NAPWELL_SOURCE_DIR "/README.md");
  ASSERT_FALSE(lines.empty()) << "cannot read " NAPWELL_SOURCE_DIR "/README.md";
  std::vector<std::string> in_readme = CommandsTableWords(lines);
  ASSERT_FALSE(in_readme.empty()) << "README.md has no table whose header begins with \""
                                  << kCommandsTableHeader << "\"";

  std::vector<std::string> obeyed(kCommandWords.begin(), kCommandWords.end());
  std::ranges::sort(in_readme);
  std::ranges::sort(obeyed);
  EXPECT_EQ(in_readme, obeyed);
}

TEST(ReadmeCommandsTable, ReadsTheWordOfEachRowUpToTheTableEnd) {
  const std::vector<std::string> lines = {
      "## Chat commands",
      "| you type | napwell |",
      "| --- | --- |",
      "| `adv` | says two lines |",
      "| `setascii TEXT` | sets the ascii |",
      "| exit | ends |",
      "",
      "| `minimize` | another table |",
  };
  EXPECT_EQ(CommandsTableWords(lines), (std::vector<std::string>{"adv", "setascii", " exit "}));
  EXPECT_TRUE(CommandsTableWords({"| command | what |", "| --- | --- |", "| `adv` | |"}).empty());
}

}  // namespace
}  // namespace napwell
