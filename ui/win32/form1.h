#pragma once
// The main window: handle and reason, start and stop, the idle counters, the hover help, and the
// hidden Label17 that holds the ascii.
#include <functional>
#include <string>

#include "client/event_loop.h"
#include "core/ports.h"
#include "ui/win32/container.h"
#include "ui/win32/text_box.h"
#include "ui/win32/title_bar.h"
#include "ui/win32/ui_resources.h"
#include "ui/win32/window_timer.h"

namespace napwell {

struct MainWindowHandlers {
  std::function<void()> start_released{};  // Label13's MouseUp
  std::function<void()> stop_released{};   // Label14's MouseUp
  std::function<void()> minute_elapsed{};  // Timer1
  std::function<void()> exit_clicked{};    // Label11's Click
};

class Form1 final : public MainWindow {
 public:
  Form1(const UiResources& resources, EventLoop& loop, MainWindowHandlers handlers);

  // Creates the window hidden at its place of open; Show shows it.
  void Create();
  void Show();
  HWND hwnd() const { return form_.hwnd(); }

  std::string Ascii() const override { return label17_->caption; }
  void SetAscii(const std::string& ascii) override;
  std::string Handle() const override { return text1_.Text(); }
  std::string Reason() const override { return text2_.Text(); }
  std::string Counter(IdleCounter counter) const override;
  void SetCounter(IdleCounter counter, const std::string& text) override;
  void SetMinuteTimer(bool on) override { timer1_.SetEnabled(on); }
  void SetBoxesReadOnly(bool read_only) override;
  void SetBoxesTextColour(BoxTextColour colour) override;
  void HideStartOverlay() override;
  void HideStopOverlay() override;
  void Minimize() override;

 private:
  void AddStartStop();
  void AddCounters();
  void AddHoverHelp();
  Label& CounterLabel(IdleCounter counter) const;

  const UiResources& resources_;
  MainWindowHandlers handlers_;
  Container form_;
  TitleBar title_;
  Container frame1_;
  Container frame2_;
  Container frame3_;
  Container frame4_;
  TextBox text1_;
  TextBox text2_;
  WindowTimer timer1_;
  Label* label1_ = nullptr;   // minutes
  Label* label5_ = nullptr;   // hours
  Label* label6_ = nullptr;   // days
  Label* label8_ = nullptr;   // the hint
  Label* label13_ = nullptr;  // start
  Label* label14_ = nullptr;  // stop
  Label* label15_ = nullptr;  // start overlay
  Label* label16_ = nullptr;  // stop overlay
  Label* label17_ = nullptr;  // the ascii
};

}  // namespace napwell
