#pragma once
// The host between the chat input box and the transcript (network_commands.h: echo, lose): a line
// the signed-on user types joins its room when the host echoes it, or is reported lost.
#include <windows.h>

#include <chrono>
#include <string>

#include "practice/host_echo.h"
#include "practice/network_commands.h"
#include "practice/win32/frame.h"
#include "practice/win32/rooms.h"

namespace practice {

class EchoDelivery {
 public:
  static constexpr UINT_PTR kTimer = 2;  // of the frame's

  EchoDelivery(const Frame& frame, Rooms& rooms) : frame_(frame), rooms_(rooms) {}

  void SetDelay(const EchoDelay& delay) { echo_.SetDelay(delay); }
  void SetLoss(const LineLoss& loss) { ApplyLoss(echo_, loss); }
  // The line typed at that moment goes to the host; it joins at once when nothing delays it.
  void Type(RoomWindow& room, const std::string& speaker, const std::string& text,
            std::chrono::steady_clock::time_point typed_at);
  // Shows or reports lost the lines whose echo has come, and waits for the next one.
  void Deliver();

 private:
  const Frame& frame_;
  Rooms& rooms_;
  HostEcho echo_;
};

}  // namespace practice
