#pragma once
// A line as a rendering client shows it: the markup module's reading (core/chat_markup.h: tags
// gone, entities decoded) and what some clients do to the text besides:
//   no_break_space   "&nbsp;" is the no-break space U+00A0, as "&#160;" always is (the markup
//                    module reads "&nbsp;" as a plain space)
//   one_space        a run of spaces (U+0020) shows as one space
//   cut_after        only the first N characters (code points) show; 0: the whole text
// In that order: a cut counts the characters left after the spaces were joined.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat_markup.h"

namespace practice {

struct Rendering {
  bool no_break_space = false;
  bool one_space = false;
  std::size_t cut_after = 0;
  friend bool operator==(const Rendering&, const Rendering&) = default;
};

// The markup (UTF-8) as the client shows it, in UTF-8.
std::string RenderedText(std::string_view markup, const Rendering& rendering);
// The same text split where its style changes (napwell::StyledRuns), each run in its style; no run
// is empty.
std::vector<napwell::StyledRun> RenderedRuns(std::string_view markup, const Rendering& rendering);

}  // namespace practice
