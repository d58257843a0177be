#pragma once
// The controls at the foot of the frame with which a person plays the room: sign on as a name,
// open, close or bring forward a room, and say a line in the front room as any screen name.
// Its buttons reach the frame as WM_COMMAND with the ids below.
#include <windows.h>

#include <string>

namespace practice {

enum PanelButton : int {
  kSignOnButton = 301,
  kSignOffButton,
  kOpenRoomButton,
  kCloseRoomButton,
  kFrontRoomButton,
  kSayButton,
};

class SidePanel {
 public:
  static constexpr int kHeight = 92;

  void Create(HWND frame);
  void Place(int left, int top, int width);
  std::string ScreenName() const;
  std::string RoomName() const;
  std::string Speaker() const;
  std::string Text() const;
  void ClearText();

 private:
  HWND panel_ = nullptr;
  HWND name_label_ = nullptr, name_ = nullptr, sign_on_ = nullptr, sign_off_ = nullptr;
  HWND room_label_ = nullptr, room_ = nullptr, open_ = nullptr, close_ = nullptr, front_ = nullptr;
  HWND speaker_label_ = nullptr, speaker_ = nullptr, text_ = nullptr, say_ = nullptr;
};

}  // namespace practice
