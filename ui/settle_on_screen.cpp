#include "ui/settle_on_screen.h"

namespace napwell {
namespace {

constexpr double kStep = 10;
constexpr double kSnapDistance = 400;

enum class Axis { Horizontal, Vertical };

class Slide {
 public:
  explicit Slide(WindowGeometry& window) : window_(window) {}

  // One block: when applies() holds, step by delta until done() holds (testing after each step),
  // then set the coordinate to bound(). False when the window stopped being shown on the way.
  template <class Applies, class Done, class Bound>
  bool Block(Axis axis, double delta, Applies applies, Done done, Bound bound) {
    if (!applies()) return true;
    do {
      window_.HandlePendingEvents();
      if (!window_.IsShownNormally()) return false;
      Set(axis, Get(axis) + delta);
    } while (!done());
    Set(axis, bound());
    return true;
  }

 private:
  double Get(Axis axis) { return axis == Axis::Horizontal ? window_.Left() : window_.Top(); }
  void Set(Axis axis, double twips) {
    axis == Axis::Horizontal ? window_.SetLeft(twips) : window_.SetTop(twips);
  }

  WindowGeometry& window_;
};

}  // namespace

void SettleOnScreen(WindowGeometry& w) {
  Slide slide(w);
  const auto zero = [] { return 0.0; };
  const auto right_bound = [&] { return w.ScreenWidth() - w.Width(); };
  const auto bottom_bound = [&] { return w.ScreenHeight() - w.Height(); };
  const auto h = Axis::Horizontal;
  const auto v = Axis::Vertical;
  const auto left = [&] { return w.Left(); };
  const auto top = [&] { return w.Top(); };
  const auto right = [&] { return w.Left() + w.Width(); };
  const auto bottom = [&] { return w.Top() + w.Height(); };

  // Back onto the screen from the left, the top, the bottom and the right.
  if (!slide.Block(h, +kStep, [&] { return left() < 0; }, [&] { return left() >= 0; }, zero)) return;
  if (!slide.Block(v, +kStep, [&] { return top() < 0; }, [&] { return top() >= 0; }, zero)) return;
  if (!slide.Block(v, -kStep, [&] { return bottom() > w.ScreenHeight(); },
                   [&] { return top() <= bottom_bound(); }, bottom_bound))
    return;
  if (!slide.Block(h, -kStep, [&] { return right() > w.ScreenWidth(); },
                   [&] { return left() <= right_bound(); }, right_bound))
    return;
  // Snap to each edge closer than the snap distance: left, top, right, bottom.
  if (!slide.Block(h, -kStep, [&] { return left() - kSnapDistance < 0; },
                   [&] { return left() <= 0; }, zero))
    return;
  if (!slide.Block(v, -kStep, [&] { return top() - kSnapDistance < 0; },
                   [&] { return top() <= 0; }, zero))
    return;
  if (!slide.Block(h, +kStep, [&] { return right() + kSnapDistance > w.ScreenWidth(); },
                   [&] { return right() >= w.ScreenWidth(); }, right_bound))
    return;
  slide.Block(v, +kStep, [&] { return bottom() + kSnapDistance > w.ScreenHeight(); },
              [&] { return bottom() >= w.ScreenHeight(); }, bottom_bound);
}

}  // namespace napwell
