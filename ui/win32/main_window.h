#pragma once
// The main window: handle and reason, start and stop, the idle counters, the hover help, and the
// hidden Label17 that holds the ascii.
#include <functional>
#include <string>

#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/container.h"
#include "ui/win32/text_box.h"
#include "ui/win32/title_bar.h"
#include "ui/win32/ui_resources.h"
#include "ui/win32/window_timer.h"

namespace napwell {

struct MainWindowHandlers {
  // The load's steps that belong to others, in the order the load runs them.
  std::function<void()> start_scanner{};
  std::function<void()> show_commands_window{};
  std::function<void()> announce_loaded{};
  std::function<void()> start_released{};  // the start button's MouseUp
  std::function<void()> stop_released{};   // the stop button's MouseUp
  std::function<void()> minute_elapsed{};  // the minute timer
  std::function<void()> exit_clicked{};    // the title bar's "x"
};

class MainWindowView final : public MainWindow {
 public:
  // The ascii holder starts with `default_ascii`.
  MainWindowView(const UiResources& resources, EventLoop& loop, const std::string& default_ascii,
                 MainWindowHandlers handlers);

  // Creates the window hidden at its place, runs its load, then shows it.
  void Open();

  std::string Ascii() const override { return ascii_holder_->caption; }
  void SetAscii(const std::string& ascii) override;
  std::string Handle() const override { return handle_box_.Text(); }
  std::string Reason() const override { return reason_box_.Text(); }
  std::string Counter(IdleCounter counter) const override;
  void SetCounter(IdleCounter counter, const std::string& text) override;
  void SetMinuteTimer(bool on) override { minute_timer_.SetEnabled(on); }
  void SetBoxesReadOnly(bool read_only) override;
  void SetBoxesTextColour(BoxTextColour colour) override;
  void HideStartOverlay() override;
  void HideStopOverlay() override;
  void Minimize() override;

 private:
  void Create();
  void Load();
  void AddStartStop();
  void AddCounters();
  void AddHoverHelp();
  Label& CounterLabel(IdleCounter counter) const;

  const UiResources& resources_;
  MainWindowHandlers handlers_;
  Container window_;            // Form1
  TitleBar title_;
  Container handle_frame_;      // Frame1
  Container reason_frame_;      // Frame2
  Container start_stop_frame_;  // Frame3
  Container time_frame_;        // Frame4
  TextBox handle_box_;          // Text1
  TextBox reason_box_;          // Text2
  WindowTimer minute_timer_;    // Timer1
  Label* minutes_ = nullptr;        // Label1
  Label* hours_ = nullptr;          // Label5
  Label* days_ = nullptr;           // Label6
  Label* hint_ = nullptr;           // Label8
  Label* start_button_ = nullptr;   // Label13
  Label* stop_button_ = nullptr;    // Label14
  Label* start_overlay_ = nullptr;  // Label15
  Label* stop_overlay_ = nullptr;   // Label16
  Label* ascii_holder_ = nullptr;   // Label17, never visible
};

}  // namespace napwell
