#pragma once
// The text of napwell's edit boxes as another program reads them (tests/win/edit_text.cpp), and
// typing into a one-line box until its text is there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/session.h"

namespace e2e {

enum class EditBoxes { MultiLine, OneLine };

// The texts of the window's edit boxes of that kind, depth first, in UTF-8; none when the reading
// program failed.
std::optional<std::vector<std::string>> EditBoxTexts(Session& session, std::uint32_t window,
                                                     EditBoxes which);

// Clicks the box and types the text, then waits until one of the window's one-line boxes holds
// text that stays the same for a moment: that text, or none. While no box holds any it clicks and
// types again, three times in all: xdotool types a letter outside the keyboard's layout by
// remapping a key for it, and Wine can miss such a key on a busy machine.
std::optional<std::string> TypeIntoOneLineBox(Session& session, const TopLevelWindow& window,
                                              TwipPoint box, const std::string& text);

// How many characters UTF-8 text holds.
inline std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace e2e
