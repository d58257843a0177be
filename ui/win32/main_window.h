#pragma once
// The main window: handle and reason, start and stop, the idle counters, the hover help, and the
// hidden Label17 that holds the ascii.
#include <functional>
#include <string>

#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/described_window.h"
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

  // Creates the window hidden at its place, runs its load, then shows it, marked as the main
  // window for a second start of napwell to find.
  void Open();

  std::string Ascii() const override;
  void SetAscii(const std::string& ascii) override;
  std::string Handle() const override;
  std::string Reason() const override;
  std::string Counter(IdleCounter counter) const override;
  void SetCounter(IdleCounter counter, const std::string& text) override;
  void SetMinuteTimer(bool on) override { minute_timer_.SetEnabled(on); }
  void SetBoxesReadOnly(bool read_only) override;
  void SetBoxesTextColour(BoxTextColour colour) override;
  void HideStartOverlay() override;
  void HideStopOverlay() override;
  void Minimize() override;

 private:
  void Load(HWND window);

  MainWindowHandlers handlers_;
  WindowTimer minute_timer_;  // Timer1
  DescribedWindow window_;    // Form1
};

}  // namespace napwell
