/*
 * Builds the lines napwell posts and sends them to the room. Each line is the font header, the
 * ascii and a text, joined without separators, so the texts bring their own leading space. The
 * ascii is read anew for each line.
 */
#include "core/announcements.h"

namespace napwell {

std::string ComposeAnnouncement(std::string_view ascii, std::string_view text) {
  std::string line;
  line.reserve(kFontHeader.size() + ascii.size() + text.size());
  line.append(kFontHeader).append(ascii).append(text);
  return line;
}

// Each form extends the one before: Short gives " (u: ann)", Long adds " (r: lunch)", and Minute
// adds " (t: 1/h:5/m)" for 1 hour and 5 minutes.
std::string ComposeStatusText(StatusLine form, const MainWindow& window) {
  std::string status = " (u: " + window.Handle() + ")";
  if (form == StatusLine::Short) return status;
  status += " (r: " + window.Reason() + ")";
  if (form == StatusLine::Long) return status;
  status += " (t: " + window.Counter(IdleCounter::Hours) +
            "/h:" + window.Counter(IdleCounter::Minutes) + "/m)";
  return status;
}

void Announcer::Announce(std::string_view text) {
  room_.SendChatLine(ComposeAnnouncement(window_.Ascii(), text));
}

void Announcer::AnnounceWithStatus(std::string_view text, StatusLine form) {
  Announce(text);
  room_.WaitSeconds(1);
  // Composed only now: handlers that ran inside the pause may have changed the fields.
  Announce(ComposeStatusText(form, window_));
}

void Announcer::AnnounceAdv() {
  Announce(text::kAdvFirst);
  Announce(text::kAdvSecond);
}

}  // namespace napwell
