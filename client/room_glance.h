#pragma once
// The room watcher's question between polls, made cheap. A read of a full room makes the client
// copy out its whole transcript, and a rich-text control convert its whole document to text; its
// length it answers at once. So most times the watcher asks only whether the room still stands
// first in its MDI area and how long its transcript is, and a poll is worth it when the length
// differs from the one the transcript had when it held the scanner's last read. The whole question
// (PollMayFindMore: the very text) is asked when that length is not known yet (a new read, a new
// room), and at least once every second whatever the length says: a change that keeps the length
// (a full room's new line exactly as long as the one that fell off) is so seen within a second. It
// is never lost: the poll that follows reads the room whole and raises every line its reads join
// up with, as any poll does. While the room is busy (it changed within the last two seconds) the
// text alone is asked every time, as a flood of lines as long as those they push out would
// otherwise go unseen for a second, long enough for a full room to turn over.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "client/room_watch.h"
#include "client/window_ops.h"

namespace napwell {

class RoomGlance {
 public:
  static constexpr std::uint32_t kWholeQuestionAtLeastEveryMs = 1000;
  static constexpr std::uint32_t kBusyForMs = 2000;

  // Whether a poll may find more than `last` (the scanner's last answered read) has; `now_ms` is a
  // tick count, which wraps.
  bool PollMayFindMore(WindowOps& ops, const LastRoomRead& last, std::uint32_t now_ms);

 private:
  bool WholeQuestionDue(const LastRoomRead& last, std::uint32_t now_ms) const;
  bool Busy(std::uint32_t now_ms) const;
  bool MayFindMore(std::uint32_t now_ms);

  // The transcript's length while it held the text of the read in `known_for_`.
  std::optional<std::size_t> known_length_;
  LastRoomRead known_for_;
  std::uint32_t asked_whole_at_ms_ = 0;
  bool changed_ = false;
  std::uint32_t changed_at_ms_ = 0;
};

}  // namespace napwell
