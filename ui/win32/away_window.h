#pragma once
// The away window: while you were away, the lines that called you, with the common title bar
// " away". It is made at its first show, left of the main window; "x" hides it and tells the view's
// owner, which empties the log.
#include <cstddef>
#include <functional>
#include <vector>

#include "base/event_loop.h"
#include "core/ports.h"
#include "ui/win32/described_window.h"
#include "ui/win32/ui_resources.h"

namespace napwell {

class AwayWindowView final : public AwayWindow {
 public:
  AwayWindowView(const UiResources& resources, EventLoop& loop, std::function<void()> closed);

  void ShowAwayLines(const std::vector<AwayLine>& lines, std::size_t dropped) override;
  void Hide() override;

 private:
  std::function<void()> closed_;
  DescribedWindow window_;
};

}  // namespace napwell
