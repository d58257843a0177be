/*
 * Reads a window's edit boxes by running a separate Win32 program and parsing its output, one line
 * per box. Typing builds on that reading: click, type, then poll the boxes until their text
 * settles. A failed read is nullopt throughout, distinct from boxes that are merely empty.
 */
#include "tests/e2e/edit_boxes.h"

#include <chrono>
#include <thread>

#include "practice/event_line.h"
#include "tests/e2e/keyboard_typing.h"

namespace e2e {
namespace {

// The one text a window's one-line boxes hold, "" when all are empty; none when unreadable.
std::optional<std::string> OneLineText(Session& session, std::uint32_t window) {
  const std::optional<std::vector<std::string>> texts =
      EditBoxTexts(session, window, EditBoxes::OneLine);
  if (!texts) return std::nullopt;
  std::string held;
  // Joining loses the box boundaries: "a" and "b" read as "ab", so the result is one box's text
  // only while the others are empty.
  for (const std::string& text : *texts) held += text;
  return held;
}

}  // namespace

std::optional<std::vector<std::string>> EditBoxTexts(Session& session, std::uint32_t window,
                                                     EditBoxes which) {
  std::vector<std::string> args;
  if (which == EditBoxes::OneLine) args.push_back("--one-line");
  args.push_back(std::to_string(window));
  const RunResult read = session.RunWin32(Session::Win32Exe("tests/win/edit_text.exe"), args);
  if (read.timed_out || read.exit_status != 0) return std::nullopt;
  std::vector<std::string> texts;
  for (std::size_t start = 0; start < read.output.size();) {
    std::size_t end = read.output.find('\n', start);
    // A last line without a newline still counts; start then passes the end and the loop stops.
    if (end == std::string::npos) end = read.output.size();
    const std::optional<std::vector<std::string>> fields =
        practice::ParseEventLine(std::string_view(read.output).substr(start, end - start));
    if (!fields || fields->size() != 2 || (*fields)[0] != "text") return std::nullopt;
    texts.push_back((*fields)[1]);
    start = end + 1;
  }
  return texts;
}

std::optional<std::string> TypeIntoOneLineBox(Session& session, const TopLevelWindow& window,
                                              TwipPoint box, const std::string& text) {
  const ScreenPoint at = ToScreen(window, box, session.dpi());
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!session.mouse().Click(at.x, at.y) || !TypeText(session.display(), text)) {
      return std::nullopt;
    }
    std::optional<std::string> last;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
      std::optional<std::string> held = OneLineText(session, window.handle);
      if (!held) return std::nullopt;
      // Needs two equal, non-empty readings in a row, about 300 ms apart; the first can't match
      // because last starts as nullopt.
      if (!held->empty() && held == last) return held;
      last = std::move(held);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Text still changing at the deadline is returned, since another attempt would type on top of
    // it. Callers must compare the result themselves.
    if (last && !last->empty()) return last;
  }
  return std::nullopt;
}

}  // namespace e2e
