#include "client/read_buffer_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace napwell {
namespace {

// The client's answer to the length question decides the buffer: a room's text with room to
// grow, and no buffer at all for an answer no room can hold, however large (also the largest
// answers a 32-bit client can give, where the growth would wrap).
TEST(ReadBufferSize, HoldsTheTextWithRoomToGrowAndNothingPastTheCap) {
  const struct {
    const char* name;
    std::uintmax_t length;
    std::optional<std::size_t> size;
  } cases[] = {
      {"an empty room", 0, 4096},
      {"a short room", 1000, 1500 + 4096},
      {"at the cap", kMostTranscriptBytes, kMostTranscriptBytes * 3 / 2 + 4096},
      {"one past the cap", kMostTranscriptBytes + 1, std::nullopt},
      {"the largest 32-bit answer", std::numeric_limits<std::uint32_t>::max(), std::nullopt},
      {"a 32-bit answer whose growth wraps", 0xAAAAAAABu, std::nullopt},
      {"the largest answer", std::numeric_limits<std::uintmax_t>::max(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadBufferSize(c.length), c.size) << c.name;
  }
}

// A buffer of 100 holds at most 99 characters; a rich-text control whose next paragraph end does
// not fit stops at 97, and a double-byte character may leave one more out.
TEST(ReadMayBeCut, AReadThatEndsWithinThreeCharactersOfTheBuffersEndIsAskedAgain) {
  const struct {
    std::size_t copied;
    bool may_be_cut;
  } cases[] = {{0, false}, {95, false}, {96, true}, {97, true}, {99, true}};
  for (const auto& c : cases) EXPECT_EQ(ReadMayBeCut(c.copied, 100), c.may_be_cut) << c.copied;
  EXPECT_TRUE(ReadMayBeCut(0, 1)) << "a buffer with room for the null alone";
}

}  // namespace
}  // namespace napwell
