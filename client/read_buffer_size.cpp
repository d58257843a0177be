#include "client/read_buffer_size.h"

namespace napwell {
namespace {

// Room to grow for the text of the next read, beyond what the last one held.
constexpr std::size_t kReadHeadroom = 4096;
// A CR LF and the lead byte of a double-byte character.
constexpr std::size_t kMayStopShortBy = 3;

}  // namespace

// Past the cap nothing is computed, so that a 32-bit size_t cannot wrap.
std::optional<std::size_t> ReadBufferSize(std::uintmax_t length) {
  if (length > kMostTranscriptBytes) return std::nullopt;
  const auto fitting = static_cast<std::size_t>(length);
  return fitting + fitting / 2 + kReadHeadroom;
}

bool ReadMayBeCut(std::size_t copied, std::size_t buffer_size) {
  return copied + 1 + kMayStopShortBy >= buffer_size;
}

}  // namespace napwell
