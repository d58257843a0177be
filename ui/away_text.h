#pragma once
// What the away window shows: the lines that called the owner while idling, oldest first, one to a
// line as "HH:MM  speaker: text", under the caption of the room they were said in, and first how
// many older ones were not kept.
#include <cstddef>
#include <string>
#include <vector>

#include "core/ports.h"

namespace napwell {

// Lines separated by CR LF, as an edit control shows them.
std::string AwayText(const std::vector<AwayLine>& lines, std::size_t dropped);

}  // namespace napwell
