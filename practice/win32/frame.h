#pragma once
// The client's frame "AOL Frame25": the toolbar chain "AOL Toolbar" > "_AOL_Toolbar" >
// "_AOL_Combobox" > "Edit" (the keyword box), the MDI area that holds the client's windows, and the
// panel for a person at its foot. It hands on what reaches it: a keyword, a panel button, a timer
// and each line of standard input (stdin_reader.h); the end of input closes it.
#include <windows.h>

#include <string>

#include "practice/options.h"
#include "practice/win32/side_panel.h"

namespace practice {

class FrameEvents {
 public:
  virtual void OnKeyword(const std::string& keyword) = 0;
  virtual void OnPanelButton(PanelButton button) = 0;
  // A timer of the frame's (SetTimer on window()) fired.
  virtual void OnTimer(UINT_PTR id) = 0;
  virtual void OnCommandLine(const std::string& line) = 0;

 protected:
  ~FrameEvents() = default;
};

class Frame {
 public:
  explicit Frame(FrameEvents& events) : events_(events) {}
  // Shows the frame at the options' place and size.
  HWND Create(HINSTANCE instance, const Options& options);
  HWND window() const { return frame_; }
  HWND mdi_area() const { return mdi_area_; }
  SidePanel& panel() { return panel_; }
  // Closes the frame, which ends the message loop.
  void Close() { DestroyWindow(frame_); }

 private:
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateChildren();
  void Layout(int width, int height);
  void OnCommand(int id, WORD code);

  FrameEvents& events_;
  HWND frame_ = nullptr;
  HWND mdi_area_ = nullptr;
  HWND keyword_box_ = nullptr;
  HWND toolbar_ = nullptr;
  SidePanel panel_;
};

}  // namespace practice
