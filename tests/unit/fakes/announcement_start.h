#pragma once
// How napwell's announcements begin, spelled out as a test expects them rather than taken from the
// code under test: the font header, then the default ascii (U+203A in UTF-8).
#include <string>

namespace napwell::testing {

inline const std::string kAnnouncementHeader = "<font color=#000000 face=arial>";
inline const std::string kAnnouncementAscii = "<sub>'</sub>-<sup>\xE2\x80\xBA</sup>";
inline const std::string kAnnouncementStart = kAnnouncementHeader + kAnnouncementAscii;

}  // namespace napwell::testing
