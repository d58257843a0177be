#include "core/screen_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace napwell {
namespace {

// A row of tests/data/lower-case.tsv: what CharLowerBuffW made of a character of the code pages.
struct WindowsLowerCase {
  char32_t character;
  char32_t lower;
  std::string code_pages;
};

std::vector<WindowsLowerCase> ReadTable() {
  std::vector<WindowsLowerCase> rows;
  std::ifstream file(NAPWELL_LOWER_CASE_TABLE);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string character, lower, code_pages;
    std::getline(fields, character, '\t');
    std::getline(fields, lower, '\t');
    std::getline(fields, code_pages);
    rows.push_back({static_cast<char32_t>(std::stoul(character, nullptr, 16)),
                    static_cast<char32_t>(std::stoul(lower, nullptr, 16)), code_pages});
  }
  return rows;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

class LowerScreenNameAgainstWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = ReadTable();
    // The nine code pages carry 642 characters between them.
    ASSERT_EQ(table_.size(), 642u) << "read from " << NAPWELL_LOWER_CASE_TABLE;
  }
  std::vector<WindowsLowerCase> table_;
};

TEST_F(LowerScreenNameAgainstWindows, EachCharacterOfTheCodePagesAlone) {
  for (const WindowsLowerCase& row : table_) {
    EXPECT_EQ(LowerScreenName(Utf8(row.character)), Utf8(row.lower))
        << std::hex << "U+" << static_cast<unsigned>(row.character) << " (code pages "
        << row.code_pages << ")";
  }
}

TEST_F(LowerScreenNameAgainstWindows, AllTheCharactersInOneName) {
  std::string name, lower;
  for (const WindowsLowerCase& row : table_) {
    name += Utf8(row.character);
    lower += Utf8(row.lower);
  }
  EXPECT_EQ(LowerScreenName(name), lower);
}

TEST(LowerScreenName, KeepsWhatIsNoCharacterOfTheCodePagesAsItIs) {
  const struct {
    const char* name;
    std::string text;
    std::string lower;
  } cases[] = {
      {"a character beyond U+07FF", "\xE2\x80\x99X\xE1\xBA\xA0", "\xE2\x80\x99x\xE1\xBA\xA0"},
      {"a sequence cut at the end", "A\xD0", "a\xD0"},
      {"a lead byte before ASCII", "\xD0\x41", "\xD0\x61"},
      {"a stray continuation byte", "\x90\xD0\x90", "\x90\xD0\xB0"},
      {"an overlong A", "\xC1\x81", "\xC1\x81"},
      {"an empty name", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LowerScreenName(c.text), c.lower) << c.name;
}

}  // namespace
}  // namespace napwell
