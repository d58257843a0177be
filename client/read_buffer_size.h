#pragma once
// How large a buffer a read of the room's transcript takes.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace napwell {

// A room keeps its newest 250 lines, well under a MiB in any real room. A client that answers the
// length question with more than this holds no transcript napwell can read: its answer is taken
// as a read the client did not answer, and no buffer of that size is made.
inline constexpr std::uintmax_t kMostTranscriptBytes = 4 * 1024 * 1024;

// The buffer for a text of `length` ANSI characters (its terminating null included), with room to
// grow until the next read; none past kMostTranscriptBytes.
std::optional<std::size_t> ReadBufferSize(std::uintmax_t length);

// Whether a read that copied `copied` characters into a buffer of `buffer_size` (its terminating
// null included) may have left text out. A control that cannot fit what comes next stops short
// rather than split it: a rich-text control leaves out a paragraph's CR LF, a conversion to a
// double-byte code page a character's two bytes. So a read that ends within three characters of
// the buffer's end is taken as possibly cut, and the text asked again with the length first.
bool ReadMayBeCut(std::size_t copied, std::size_t buffer_size);

}  // namespace napwell
