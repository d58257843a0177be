/*
 * Checks step by step whether the client's windows can be found and read, and writes the result as
 * lines of text. CheckClient walks from the frame down to the boxes in the room, adding one line
 * for each piece whether it is found or not, and the helpers above it only word those lines. When
 * a window is missing, the pieces below it name that same first gap instead of a gap of their own.
 * The verdict is kept in ready, from which the exit code is taken, while ReportText joins the
 * lines.
 */
#include "client/client_check.h"

#include <chrono>
#include <optional>
#include <string_view>

#include "client/client_windows.h"
#include "client/lookups.h"
#include "client/transcript.h"

namespace napwell {
namespace {

// A caption, class or name in quotes, control characters shown as spaces, so that no caption can
// start a line of its own in the report.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The cast matters where char is signed: a byte such as 0xe9 would be negative, compare below
    // 0x20 and turn into a space.
    quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
  }
  return quoted + "\"";
}

// Gives "MDI area: found" without a detail and "input box: found, DETAIL" with one; callers quote
// any client text in the detail beforehand.
std::string Found(std::string_view piece, std::string_view detail = {}) {
  std::string line = std::string(piece) + ": found";
  if (!detail.empty()) line += ", " + std::string(detail);
  return line;
}

std::string NotFound(std::string_view piece, std::string_view why) {
  return std::string(piece) + ": not found, " + std::string(why);
}

// Both arguments are window classes, child first: the window that was looked for and the one it
// was looked for in.
std::string MissingInside(std::string_view class_name, std::string_view parent_class) {
  return "missing " + Quoted(class_name) + " in " + Quoted(parent_class);
}

std::string MissingRoom() {
  return "missing " + Quoted(client_class::kChild) + " in " + Quoted(client_class::kMdiArea) +
         " with " + client_class::kRichText + ", " + client_class::kListbox + ", " +
         client_class::kIcon + " and " + client_class::kStatic + " children";
}

// "first" for the transcript, "second" for the input box.
std::string MissingTextBox(std::string_view which) {
  return "missing the " + std::string(which) + " " + Quoted(client_class::kRichText) +
         " in the room";
}

// Only the last line is parsed, to show who spoke most recently; a last line that does not parse
// as chat is still counted.
std::string TranscriptSummary(const std::vector<std::string>& lines) {
  if (lines.empty()) return "no complete line";
  std::string summary =
      std::to_string(lines.size()) + (lines.size() == 1 ? " complete line" : " complete lines");
  if (const std::optional<ChatLine> last = ParseChatLine(lines.back())) {
    return summary + ", the last from " + Quoted(last->speaker);
  }
  return summary + ", the last without a speaker";
}

// Why a welcome caption holds no name.
std::string WhyNameless(const std::string& caption) {
  // Expects a caption already found to hold no name, and only tells the two reasons apart by
  // whether the "!" is there.
  return caption.find('!') != std::string::npos ? "names no one" : "has no \"!\"";
}

// The line of a signed-on name lookup that walked an MDI area that is there.
std::string SignedOnLine(const SignedOnNameLookup& lookup) {
  constexpr std::string_view kPiece = "signed-on name";
  using Outcome = SignedOnNameLookup::Outcome;
  switch (lookup.outcome) {
    case Outcome::kNamed: {
      std::string line = Found(kPiece, Quoted(lookup.name));
      // A name was found all the same, so these captions are added as remarks to the found line
      // and do not change the outcome.
      for (const std::string& caption : lookup.nameless_captions) {
        line += "; passed over the welcome caption " + Quoted(caption) + ", which " +
                WhyNameless(caption);
      }
      return line;
    }
    case Outcome::kNoWelcomeWindow:
      return NotFound(kPiece, "missing " + Quoted(client_class::kChild) + " captioned " +
                                  Quoted("Welcome, NAME!") + " in " +
                                  Quoted(client_class::kMdiArea));
    case Outcome::kNoName: {
      // Relies on this outcome coming with at least one nameless caption; front() on an empty list
      // would be undefined.
      const std::string& caption = lookup.nameless_captions.front();
      return NotFound(kPiece,
                      "the welcome caption " + Quoted(caption) + " " + WhyNameless(caption));
    }
    case Outcome::kDifferentNames:
      // The first and the last caption stand for the conflict, so the list must not be empty here,
      // and captions between them are not shown.
      return NotFound(kPiece, "two welcome captions name different people: " +
                                  Quoted(lookup.welcome_captions.front()) + " and " +
                                  Quoted(lookup.welcome_captions.back()));
  }
  // Each case above returns, so only an outcome outside them gets here and yields an empty line.
  return {};
}

// The line of the keyword box's chain followed from a frame that is there.
std::string KeywordBoxLine(const std::vector<WindowHandle>& chain) {
  constexpr std::string_view kPiece = "keyword box";
  // The number of windows found is also the index of the first missing class. With two found, the
  // report names kKeywordBoxChain[2] as missing in kKeywordBoxChain[1]; with none found, the
  // parent is the frame itself.
  const std::size_t found = chain.size();
  if (found == kKeywordBoxChain.size()) return Found(kPiece);
  const char* parent_class = found == 0 ? client_class::kFrame : kKeywordBoxChain[found - 1];
  return NotFound(kPiece, MissingInside(kKeywordBoxChain[found], parent_class));
}

std::string ReadTimeLine(std::optional<EventLoop::Clock::duration> read_time) {
  if (!read_time) return "transcript read: not made";
  // Rounds to the nearest millisecond, so 1.6 ms shows as 2 ms and a read under half a millisecond
  // as 0 ms.
  const auto milliseconds = std::chrono::round<std::chrono::milliseconds>(*read_time);
  return "transcript read: " + std::to_string(milliseconds.count()) + " ms";
}

}  // namespace

// The lookups are the running program's, made in the same way: the room and the signed-on name
// among the children of the MDI area, the transcript and the input box the room's first and
// second RICHCNTL, the keyword box at the end of its chain.
ClientCheck CheckClient(WindowOps& ops, const std::function<EventLoop::Clock::time_point()>& now) {
  ClientCheck check;
  std::vector<std::string>& lines = check.lines;

  // For each window, the first window missing on its chain, should it be missing.
  const WindowHandle frame = FindClientFrame(ops);
  // The reasons build on each other: no_mdi_area repeats no_frame when the frame is missing, and
  // no_room repeats no_mdi_area. Without a frame, the room's line therefore blames the frame.
  const std::string no_frame = "missing top-level " + Quoted(client_class::kFrame);
  const WindowHandle mdi_area = FindMdiArea(ops, frame);
  const std::string no_mdi_area =
      frame == 0 ? no_frame : MissingInside(client_class::kMdiArea, client_class::kFrame);
  const WindowHandle room = LocateChatRoom(ops, mdi_area);
  const std::string no_room = mdi_area == 0 ? no_mdi_area : MissingRoom();

  lines.push_back(frame != 0 ? Found("client frame", Quoted(ReadWindowCaption(ops, frame)))
                             : NotFound("client frame", no_frame));
  lines.push_back(mdi_area != 0 ? Found("MDI area") : NotFound("MDI area", no_mdi_area));
  lines.push_back(room != 0 ? Found("chat room", Quoted(ReadWindowCaption(ops, room)))
                            : NotFound("chat room", no_room));

  const WindowHandle transcript = FindTranscript(ops, room);
  std::optional<EventLoop::Clock::duration> read_time;
  // Kept apart from read_time, which is set even when the read gets no answer, so that the report
  // can show how long the failed read took.
  bool transcript_answered = false;
  if (transcript != 0) {
    const EventLoop::Clock::time_point started = now();
    const std::optional<std::string> text = ops.ReadTextByMessage(transcript);
    // Taken before the text is split into lines, so the time covers the read alone.
    read_time = now() - started;
    transcript_answered = text.has_value();
    lines.push_back(Found("transcript", text ? TranscriptSummary(CompleteLines(*text))
                                             : "but it did not answer the read"));
  } else {
    lines.push_back(NotFound("transcript", room == 0 ? no_room : MissingTextBox("first")));
  }

  const WindowHandle input_box = FindInputBox(ops, room);
  if (input_box != 0) {
    lines.push_back(Found("input box"));
  } else {
    lines.push_back(NotFound("input box", room == 0 ? no_room : MissingTextBox("second")));
  }

  const SignedOnNameLookup signed_on = LookUpSignedOnName(ops, mdi_area);
  // Without an MDI area this outcome would blame a missing welcome window, so the line names the
  // missing area, or the missing frame, instead.
  const bool no_welcome_window = signed_on.outcome == SignedOnNameLookup::Outcome::kNoWelcomeWindow;
  lines.push_back(mdi_area == 0 && no_welcome_window ? NotFound("signed-on name", no_mdi_area)
                                                     : SignedOnLine(signed_on));

  // The chain is followed only from a frame that exists, because KeywordBoxLine would otherwise
  // report a gap below a frame that is not there.
  lines.push_back(frame == 0 ? NotFound("keyword box", no_frame)
                             : KeywordBoxLine(FollowKeywordBoxChain(ops, frame)));
  lines.push_back(ReadTimeLine(read_time));

  // The keyword box is left out on purpose of the verdict's terms: its absence shows in the
  // report, yet the check can still say "yes". A transcript that was found but did not answer
  // makes it "no".
  check.ready = frame != 0 && mdi_area != 0 && room != 0 && transcript_answered && input_box != 0 &&
                signed_on.outcome == SignedOnNameLookup::Outcome::kNamed;
  lines.push_back(std::string("napwell can idle and obey commands: ") +
                  (check.ready ? "yes" : "no"));
  return check;
}

std::string ReportText(const ClientCheck& check) {
  std::string text;
  // The last line gets its line break too, and a check without lines gives an empty text.
  for (const std::string& line : check.lines) text += line + "\r\n";
  return text;
}

// Follows the usual convention for processes, where 0 means success, so a script can test the
// result without reading the report.
int CheckExitCode(const ClientCheck& check) { return check.ready ? 0 : 1; }

}  // namespace napwell
