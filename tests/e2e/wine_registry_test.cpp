/*
 * Runs the text edit on a small registry with two sections and compares the whole result, so a
 * change anywhere outside the intended line fails too. No file or Wine process is involved.
 */
#include "tests/e2e/wine_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two sections that both hold a LogPixels value, as a Wine prefix's user.reg does.
const std::string kRegistry =
    "WINE REGISTRY Version 2\n"
    "\n"
    "[Control Panel\\\\Desktop] 1797470729\n"
    "#time=1dd8dc58062c67e\n"
    "\"ActiveWndTrackTimeout\"=dword:00000000\n"
    "\"LogPixels\"=dword:00000060\n"
    "\"WheelScrollLines\"=\"3\"\n"
    "\n"
    "[Software\\\\Wine\\\\Fonts] 1797471605\n"
    "\"LogPixels\"=dword:00000060\n"
    "\n";

// The cases cover replacing, adding to a section, adding a section, and changing nothing. "Control
// Panel" is the start of an existing section's name and must still get a section of its own.
TEST(WithRegistryDword, SetsTheValueInItsKeysSectionOnly) {
  const struct {
    const char* name;
    // Keys are given with single backslashes, while the registry text holds them doubled.
    std::string key;
    std::string value_name;
    // Decimal here and hex in the text: 144 is 00000090 and 96 is 00000060.
    unsigned value;
    std::string expected;
  } cases[] = {
      {"replaced where it stands", "Control Panel\\Desktop", "LogPixels", 144,
       "WINE REGISTRY Version 2\n\n[Control Panel\\\\Desktop] 1797470729\n#time=1dd8dc58062c67e\n"
       "\"ActiveWndTrackTimeout\"=dword:00000000\n\"LogPixels\"=dword:00000090\n"
       "\"WheelScrollLines\"=\"3\"\n\n[Software\\\\Wine\\\\Fonts] 1797471605\n"
       "\"LogPixels\"=dword:00000060\n\n"},
      {"added at the end of its section", "Software\\Wine\\Fonts", "Dpi", 96,
       "WINE REGISTRY Version 2\n\n[Control Panel\\\\Desktop] 1797470729\n#time=1dd8dc58062c67e\n"
       "\"ActiveWndTrackTimeout\"=dword:00000000\n\"LogPixels\"=dword:00000060\n"
       "\"WheelScrollLines\"=\"3\"\n\n[Software\\\\Wine\\\\Fonts] 1797471605\n"
       "\"LogPixels\"=dword:00000060\n\"Dpi\"=dword:00000060\n\n"},
      {"a section of its own when the key has none", "Control Panel", "LogPixels", 144,
       kRegistry + "[Control Panel] 0\n\"LogPixels\"=dword:00000090\n"},
      {"unchanged when it holds the value already", "Control Panel\\Desktop", "LogPixels", 96,
       kRegistry},
  };
  for (const auto& c : cases) {
    // Each case starts from the same unmodified text, so their order does not matter.
    EXPECT_EQ(e2e::WithRegistryDword(kRegistry, c.key, c.value_name, c.value), c.expected)
        << c.name;
  }
}

}  // namespace
