#pragma once
// What a room's transcript holds, and so what the rich-text control answers to a read
// (WM_GETTEXTLENGTH, WM_GETTEXT), set with "readsas":
//   readsas rendered [nbsp] [onespace] [cut N]
//                      the lines as a person sees them, "NAME:\tTEXT\r\n" with TEXT rendered:
//                      without its tags, its entities decoded (core/chat_markup.h), each run in
//                      its style, and as the words after "rendered" say, in any order
//                      (rendering.h); the default, as on the client:
//                        nbsp      "&nbsp;" shows as the no-break space U+00A0, as "&#160;" does
//                        onespace  a run of spaces shows as one
//                        cut N     TEXT shows its first N characters only (N from 1)
//   readsas markup     the lines as said, "NAME:\tTEXT\r\n" with the client's markup in TEXT, in
//                      plain text, as a client that shows no styles would
// Either may end in "whole": a line longer than 1000 bytes is then shown whole, not cut (see
// RoomTranscript::Shown). The rich-text control takes seconds to lay out one unbroken word of tens
// of thousands of characters, and answers nothing meanwhile; long lines of words it lays out at
// once.
// The "transcript" command always replies with the lines as said. A read in the ANSI code page
// (WM_GETTEXT sent as ANSI) gets a character the code page lacks as "?", as Windows converts it.
#include <optional>
#include <string>
#include <vector>

#include "practice/rendering.h"

namespace practice {

struct ReadsAs {
  enum class Mode { Markup, Rendered };
  Mode mode = Mode::Rendered;
  Rendering rendering;  // when rendered
  bool whole_lines = false;
  friend bool operator==(const ReadsAs&, const ReadsAs&) = default;
};

// The arguments of "readsas", one word each.
std::optional<ReadsAs> ParseReadsAs(const std::vector<std::string>& args);

}  // namespace practice
