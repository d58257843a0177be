#pragma once
// The practice room: a stand-in chat client with the client's windows. The frame "AOL Frame25"
// holds the toolbar chain "AOL Toolbar" > "_AOL_Toolbar" > "_AOL_Combobox" > "Edit" (the keyword
// box), the MDI area with the rooms, the welcome window and instant message windows (all "AOL
// Child"), and a panel for a person. Commands come from standard input (see command.h and
// RunCommand), and every event goes to standard output (see event_line.h).
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "practice/command.h"
#include "practice/faults.h"
#include "practice/flood.h"
#include "practice/host_echo.h"
#include "practice/network_commands.h"
#include "practice/options.h"
#include "practice/reads_as.h"
#include "practice/win32/client_events.h"
#include "practice/win32/side_panel.h"

namespace practice {

class PracticeRoom final : public ClientEvents {
 public:
  // Registers the client's window classes and shows the frame with what the options ask for.
  HWND Create(HINSTANCE instance, const Options& options);
  HWND mdi_area() const { return mdi_area_; }

  void OnChatEnter(RoomWindow& room) override;
  void OnChatInput(RoomWindow& room, const std::string& text) override;
  void OnTranscriptRead(TranscriptMessage message) override;
  ReadsAs TranscriptReadsAs() const override { return reads_as_; }
  void OnInstantMessageSend(ImWindow& im, const std::string& text) override;
  void OnWindowGone(HWND window) override;

 private:
  static constexpr UINT_PTR kFloodTimer = 1;
  static constexpr UINT_PTR kEchoTimer = 2;
  static constexpr UINT_PTR kHangTimer = 3;

  struct FloodRun {
    FloodPlan plan;
    HWND room = nullptr;
    int said = 0;
    ULONGLONG started_ms = 0;
  };

  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleFrameMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateFrameChildren();
  void Layout(int width, int height);
  void OnFrameCommand(int id, WORD code);

  // practice_commands.cpp: the commands of standard input.
  void HandleCommandLine(const std::string& line);
  void RunCommand(const Command& command);
  void StartFlood(const std::vector<std::string>& args);
  void OnFloodTick();
  void EndFlood();
  void TypeIn(RoomWindow* room, const std::string& text);
  // echo, lose, slowreads and hang (network_commands.h).
  void RunNetworkCommand(const Command& command);
  // Shows or reports lost the lines whose echo has come, and waits for the next one.
  void DeliverEchoes();
  void HangFor(std::chrono::seconds length);

  void SignOn(const std::string& name);
  void SignOff();
  void OpenRoom(const std::string& name);
  void CloseRoom(const std::string& name);
  void BringRoomToFront(const std::string& name);
  RoomWindow* FindRoom(const std::string& name) const;
  RoomWindow* FindRoom(HWND window) const;
  // The room first in child order, the one a client's automation finds.
  RoomWindow* FrontRoom() const;
  void Say(RoomWindow& room, const std::string& speaker, const std::string& text);
  void GoToKeyword(const std::string& keyword);
  // Opens "Send Instant Message" to the recipient, its children made `child_delay_ms` apart.
  ImWindow* OpenInstantMessage(const std::string& recipient, unsigned child_delay_ms);
  void ReportDrafts() const;
  void OpenPlainChild(const std::string& caption);
  void ClosePlainChild(const std::string& caption);
  void ReportOpened(HWND window);
  void ReportError(const std::string& text);

  HWND frame_ = nullptr;
  HWND mdi_area_ = nullptr;
  HWND keyword_box_ = nullptr;
  HWND toolbar_ = nullptr;
  SidePanel panel_;
  std::string signed_on_;
  HWND welcome_ = nullptr;
  std::vector<RoomWindow*> rooms_;  // owned by their windows
  Faults faults_;
  HostEcho echo_;
  SlowReads slow_reads_;
  ReadsAs reads_as_;
  // The transcript messages answered so far, for the "reads" command.
  unsigned long long lengths_answered_ = 0;
  unsigned long long texts_answered_ = 0;
  std::chrono::seconds hang_to_come_{0};
  std::optional<FloodRun> flood_;
  int lines_per_second_ = 500;
};

}  // namespace practice
