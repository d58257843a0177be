#pragma once
// The announcement format, the ascii and every fixed text napwell posts about itself.
#include <string>
#include <string_view>

#include "core/ports.h"

namespace napwell {

inline constexpr std::string_view kFontHeader = "<font color=#000000 face=arial>";
// "<sub>'</sub>-<sup>›</sup>" with › as U+203A.
inline constexpr std::string_view kDefaultAscii = "<sub>'</sub>-<sup>\u203A</sup>";

namespace text {
inline constexpr std::string_view kLoaded = " napwell by tarvish, loaded.";
inline constexpr std::string_view kUnloaded = " napwell by tarvish, unloaded.";
inline constexpr std::string_view kStarted = " napwell by tarvish, started.";
inline constexpr std::string_view kStopped = " napwell by tarvish, stopped.";
inline constexpr std::string_view kIdling = " napwell by tarvish, idling.";
inline constexpr std::string_view kMinimized = " napwell by tarvish, minimized.";
inline constexpr std::string_view kViewingCommands = " napwell by tarvish, viewing commands.";
inline constexpr std::string_view kAsciiSet = " napwell by tarvish, ascii set.";
inline constexpr std::string_view kResetAscii = " napwell by tarvish, reset ascii.";
inline constexpr std::string_view kAdvFirst = " napwell by tarvish.";
inline constexpr std::string_view kAdvSecond = " a team kelvor production.";
inline constexpr std::string_view kLinkerLoaded = " napwell by tarvish, linker loaded.";
inline constexpr std::string_view kLinkerUnloaded = " napwell by tarvish, linker unloaded.";
inline constexpr std::string_view kImsOff = " napwell by tarvish, ims off.";
inline constexpr std::string_view kImsOn = " napwell by tarvish, ims on.";
}  // namespace text

enum class StatusLine { Short, Long, Minute };

std::string ComposeAnnouncement(std::string_view ascii, std::string_view text);
// The status-line text from the main window's fields as they are now.
std::string ComposeStatusText(StatusLine form, const MainWindow& window);

class Announcer {
 public:
  Announcer(ChatRoom& room, MainWindow& window) : room_(room), window_(window) {}
  // Font header, the ascii as it is now, the text.
  void Announce(std::string_view text);
  // The text, a one-second pause, then the status line composed after the pause.
  void AnnounceWithStatus(std::string_view text, StatusLine form);
  // The two advertisement lines, back to back.
  void AnnounceAdv();

 private:
  ChatRoom& room_;
  MainWindow& window_;
};

}  // namespace napwell
