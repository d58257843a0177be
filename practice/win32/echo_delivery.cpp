#include "practice/win32/echo_delivery.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "practice/win32/event_output.h"

namespace practice {

void EchoDelivery::Type(RoomWindow& room, const std::string& speaker, const std::string& text,
                        std::chrono::steady_clock::time_point typed_at) {
  echo_.Type({reinterpret_cast<std::uintptr_t>(room.window()), room.name(), speaker, text},
             typed_at);
  Deliver();
}

void EchoDelivery::Deliver() {
  KillTimer(frame_.window(), kTimer);
  const auto now = std::chrono::steady_clock::now();
  for (const EchoedLine& echoed : echo_.TakeDue(now)) {
    const TypedLine& line = echoed.line;
    RoomWindow* room = rooms_.Find(reinterpret_cast<HWND>(line.room));
    if (echoed.lost || room == nullptr) {
      EmitEvent({"lost", line.room_name, line.speaker, line.text});
    } else {
      rooms_.Say(*room, line.speaker, line.text);
    }
  }
  if (const std::optional<HostEcho::TimePoint> next = echo_.NextDue()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    SetTimer(frame_.window(), kTimer, static_cast<UINT>(std::max<long long>(wait, 1)), nullptr);
  }
}

}  // namespace practice
