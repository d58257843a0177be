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

}  // namespace napwell
