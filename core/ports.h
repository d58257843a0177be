#pragma once
// The interfaces through which the core reaches everything else. All text is UTF-8.
#include <cstddef>
#include <string>
#include <vector>

namespace napwell {

// Saying lines in the current chat room, and the one-second pause between the lines of a pair.
// A pause runs the event pump, so other handlers may run to their end inside it.
class ChatRoom {
 public:
  virtual ~ChatRoom() = default;
  virtual void SendChatLine(const std::string& line) = 0;
  virtual void WaitSeconds(int seconds) = 0;
};

enum class IdleCounter { Minutes, Hours, Days };
enum class BoxTextColour { Grey, ButtonText };

// What the core reads and changes on the main window. The state lives in the window, not in the
// core: the ascii, the handle and the reason, and the three idle counters as decimal text.
class MainWindow {
 public:
  virtual ~MainWindow() = default;
  virtual std::string Ascii() const = 0;
  virtual void SetAscii(const std::string& ascii) = 0;
  virtual std::string Handle() const = 0;
  virtual std::string Reason() const = 0;
  virtual std::string Counter(IdleCounter counter) const = 0;
  virtual void SetCounter(IdleCounter counter, const std::string& text) = 0;
  virtual void SetMinuteTimer(bool on) = 0;
  // Handle box first, then reason box.
  virtual void SetBoxesReadOnly(bool read_only) = 0;
  virtual void SetBoxesTextColour(BoxTextColour colour) = 0;
  virtual void HideStartOverlay() = 0;
  virtual void HideStopOverlay() = 0;
  virtual void Minimize() = 0;
};

// The linker window: created (and made topmost) at its first use, afterwards only shown or hidden.
class LinkerWindow {
 public:
  virtual ~LinkerWindow() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Empties the site name box, then the site url box.
  virtual void ClearBoxes() = 0;
};

class CommandsWindow {
 public:
  virtual ~CommandsWindow() = default;
  virtual void Show() = 0;
};

// What the interpreter needs of the chat client beyond saying lines.
class ChatClient {
 public:
  virtual ~ChatClient() = default;
  virtual std::string ReadSignedOnName() = 0;
  virtual void SetInstantMessagesOn() = 0;
  virtual void SetInstantMessagesOff() = 0;
};

// A room line that called the owner while napwell idled.
struct AwayLine {
  std::string time;  // the local time it came, "HH:MM"
  std::string room;
  std::string speaker;
  std::string text;  // as displayed, without markup
  friend bool operator==(const AwayLine&, const AwayLine&) = default;
};

// The away window: shows the lines that called the owner while idling, oldest first, and how many
// older ones did not fit.
class AwayWindow {
 public:
  virtual ~AwayWindow() = default;
  virtual void ShowAwayLines(const std::vector<AwayLine>& lines, std::size_t dropped) = 0;
  // Out of sight until the next ShowAwayLines; nothing when it is not shown.
  virtual void Hide() = 0;
};

// The local time of day, "HH:MM".
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual std::string TimeOfDay() = 0;
};

class Program {
 public:
  virtual ~Program() = default;
  // Ends the program at once; nothing after it runs, not even inside a pause.
  [[noreturn]] virtual void End() = 0;
};

}  // namespace napwell
