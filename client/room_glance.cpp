#include "client/room_glance.h"

namespace napwell {

bool RoomGlance::WholeQuestionDue(const LastRoomRead& last, std::uint32_t now_ms) const {
  return !known_length_ || last.transcript != known_for_.transcript ||
         last.room != known_for_.room || last.text != known_for_.text ||
         now_ms - asked_whole_at_ms_ >= kWholeQuestionAtLeastEveryMs;
}

bool RoomGlance::Busy(std::uint32_t now_ms) const {
  return changed_ && now_ms - changed_at_ms_ < kBusyForMs;
}

bool RoomGlance::MayFindMore(std::uint32_t now_ms) {
  changed_ = true;
  changed_at_ms_ = now_ms;
  return true;
}

// The length is asked before the text: when the text is still the read's, the length asked
// before it belongs to that very text, since anything the client added since would show in both.
bool RoomGlance::PollMayFindMore(WindowOps& ops, const LastRoomRead& last, std::uint32_t now_ms) {
  if (!last.answered || !IsFirstRoomWindow(ops, last.mdi_area, last.room)) {
    return MayFindMore(now_ms);
  }
  // The length is only worth its message when the text may be left unasked.
  if (Busy(now_ms)) {
    known_length_.reset();
    const std::optional<std::string> text = ops.ReadTextByMessage(last.transcript);
    return !text || *text != last.text ? MayFindMore(now_ms) : false;
  }
  const std::optional<std::size_t> length = ops.ReadTextLengthByMessage(last.transcript);
  if (!length) return MayFindMore(now_ms);
  if (!WholeQuestionDue(last, now_ms)) {
    return *length != *known_length_ ? MayFindMore(now_ms) : false;
  }

  asked_whole_at_ms_ = now_ms;
  known_length_.reset();
  const std::optional<std::string> text = ops.ReadTextByMessage(last.transcript);
  if (!text || *text != last.text) return MayFindMore(now_ms);
  known_length_ = length;
  known_for_ = last;
  return false;
}

}  // namespace napwell
