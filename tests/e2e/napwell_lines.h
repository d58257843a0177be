#pragma once
// The lines napwell says, as the bytes that reach the room: the client's code page is 1252, where
// the default ascii's U+203A is the byte 0x9B.
#include <string>
#include <string_view>

namespace e2e {

inline constexpr std::string_view kFontHeader = "<font color=#000000 face=arial>";
inline constexpr std::string_view kDefaultAscii = "<sub>'</sub>-<sup>\x9B</sup>";

// Font header, ascii, text.
inline std::string Announcement(std::string_view text, std::string_view ascii = kDefaultAscii) {
  std::string line(kFontHeader);
  line += ascii;
  line += text;
  return line;
}

inline bool IsAnnouncement(std::string_view line) { return line.starts_with(kFontHeader); }

inline const std::string kLoaded = Announcement(" napwell by tarvish, loaded.");
inline const std::string kStarted = Announcement(" napwell by tarvish, started.");
inline const std::string kStopped = Announcement(" napwell by tarvish, stopped.");
inline const std::string kUnloaded = Announcement(" napwell by tarvish, unloaded.");

// The name the practice room signs on in the tests: napwell's owner.
inline constexpr char kOwner[] = "Tarvish";

}  // namespace e2e
