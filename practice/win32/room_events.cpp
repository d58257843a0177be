/*
 * Formats what the windows report as event lines for standard output, so that openings, closings,
 * errors and times look alike wherever they arise.
 */
#include "practice/win32/room_events.h"

#include "practice/win32/event_output.h"
#include "practice/win32/win32_text.h"

namespace practice {

void ReportOpened(HWND window) {
  if (window == nullptr) return;
  EmitEvent({"opened", HandleText(window), ClassNameAnsi(window), WindowTextAnsi(window)});
}

void ReportClosed(HWND window) {
  EmitEvent({"closed", HandleText(window), ClassNameAnsi(window), WindowTextAnsi(window)});
}

void ReportError(const std::string& text) { EmitEvent({"error", text}); }

std::string Microseconds(std::chrono::steady_clock::time_point moment) {
  // The cast drops the fraction: 1,234,567 nanoseconds become "1234".
  const auto since_epoch = moment.time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count());
}

}  // namespace practice
