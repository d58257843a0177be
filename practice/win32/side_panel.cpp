/*
 * Builds the panel with which a person drives the client by hand. Create makes the controls, Place
 * lays them out and must come after it, and the getters read the boxes afresh on each call, so
 * nothing is cached. Button presses travel from the panel to the frame as WM_COMMAND, with the
 * PanelButton value as control id.
 */
#include "practice/win32/side_panel.h"

#include "practice/win32/client_controls.h"
#include "practice/win32/win32_text.h"
#include "practice/win32/window_class.h"

namespace practice {
namespace {

constexpr wchar_t kPanelClass[] = L"PracticePanel";

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
  // Controls notify their direct parent, which is this panel, so the message is handed up
  // unchanged to the frame. Notifications from the edit boxes go the same way, with id 0.
  if (message == WM_COMMAND) return SendMessageW(GetParent(panel), message, wparam, lparam);
  return DefWindowProcW(panel, message, wparam, lparam);
}

void RegisterPanelClass(HINSTANCE instance) {
  RegisterPlainClass(instance, kPanelClass, PanelProc, COLOR_BTNFACE);
}

HWND Label(HWND panel, const wchar_t* text) { return CreateControl(panel, L"Static", text, 0, 0); }
HWND Box(HWND panel, const wchar_t* text) {
  return CreateControl(panel, L"Edit", text, WS_BORDER | ES_AUTOHSCROLL, 0);
}
HWND Button(HWND panel, const wchar_t* text, int id) {
  return CreateControl(panel, L"Button", text, BS_PUSHBUTTON, id);
}

}  // namespace

void SidePanel::Create(HWND frame) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(frame, GWLP_HINSTANCE));
  RegisterPanelClass(instance);
  // The size of 10 by 10 is only a start, since Place sets the real one. The class has to be
  // registered before this call.
  panel_ = CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 10,
                           10, frame, nullptr, instance, nullptr);
  name_label_ = Label(panel_, L"Screen name");
  name_ = Box(panel_, L"Tarvish");
  sign_on_ = Button(panel_, L"Sign on", kSignOnButton);
  sign_off_ = Button(panel_, L"Sign off", kSignOffButton);
  room_label_ = Label(panel_, L"Room");
  room_ = Box(panel_, L"Lobby");
  open_ = Button(panel_, L"Open", kOpenRoomButton);
  close_ = Button(panel_, L"Close", kCloseRoomButton);
  front_ = Button(panel_, L"Front", kFrontRoomButton);
  speaker_label_ = Label(panel_, L"Speak as");
  speaker_ = Box(panel_, L"Visitor");
  text_ = Box(panel_, L"");
  say_ = Button(panel_, L"Say", kSayButton);
}

void SidePanel::Place(int left, int top, int width) {
  MoveWindow(panel_, left, top, width, kHeight, TRUE);
  const int label = 76;
  // With box_left at 80, the buttons after a box start at 246, 314 and 382, each 64 wide with a
  // gap of 4.
  const int box_left = 4 + label;
  const int button = 64;
  // Rows start at 4, 33 and 62, which leaves 5 pixels between controls 24 high. Labels sit 4 lower
  // to line up with the text in the boxes.
  const auto row = [](int n) { return 4 + n * 29; };
  MoveWindow(name_label_, 4, row(0) + 4, label, 20, TRUE);
  MoveWindow(name_, box_left, row(0), 160, 24, TRUE);
  MoveWindow(sign_on_, box_left + 166, row(0), button, 24, TRUE);
  MoveWindow(sign_off_, box_left + 166 + button + 4, row(0), button, 24, TRUE);
  MoveWindow(room_label_, 4, row(1) + 4, label, 20, TRUE);
  MoveWindow(room_, box_left, row(1), 160, 24, TRUE);
  MoveWindow(open_, box_left + 166, row(1), button, 24, TRUE);
  MoveWindow(close_, box_left + 166 + button + 4, row(1), button, 24, TRUE);
  MoveWindow(front_, box_left + 166 + 2 * (button + 4), row(1), button, 24, TRUE);
  MoveWindow(speaker_label_, 4, row(2) + 4, label, 20, TRUE);
  MoveWindow(speaker_, box_left, row(2), 100, 24, TRUE);
  // Takes the width left over: in a panel 600 wide it runs from 184 to 528, and the Say button
  // follows at 532. A change to the button width or the gaps must keep both lines in step.
  MoveWindow(text_, box_left + 104, row(2), width - box_left - 104 - button - 8, 24, TRUE);
  MoveWindow(say_, width - button - 4, row(2), button, 24, TRUE);
}

std::string SidePanel::ScreenName() const { return WindowTextAnsi(name_); }
std::string SidePanel::RoomName() const { return WindowTextAnsi(room_); }
std::string SidePanel::Speaker() const { return WindowTextAnsi(speaker_); }
std::string SidePanel::Text() const { return WindowTextAnsi(text_); }
void SidePanel::ClearText() { SetWindowTextW(text_, L""); }

}  // namespace practice
