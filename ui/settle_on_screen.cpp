#include "ui/settle_on_screen.h"

namespace napwell {
namespace {

constexpr double kStep = 10;
constexpr double kSnapDistance = 400;

using Geometry = WindowGeometry;
enum class Axis { Horizontal, Vertical };

// When applies() holds: step the coordinate by `step` until done() holds, testing after each step,
// then set it to bound().
struct Block {
  Axis axis;
  double step;
  bool (*applies)(Geometry&);
  bool (*done)(Geometry&);
  double (*bound)(Geometry&);
};

double Right(Geometry& w) { return w.Left() + w.Width(); }
double Bottom(Geometry& w) { return w.Top() + w.Height(); }
double LeftBound(Geometry& w) { return w.Screen().left; }
double TopBound(Geometry& w) { return w.Screen().top; }
double RightBound(Geometry& w) { return w.Screen().right - w.Width(); }
double BottomBound(Geometry& w) { return w.Screen().bottom - w.Height(); }

constexpr Block kBlocks[] = {
    // 1-4: back onto the monitor from the left, the top, the bottom and the right.
    {Axis::Horizontal, +kStep, [](Geometry& w) { return w.Left() < LeftBound(w); },
     [](Geometry& w) { return w.Left() >= LeftBound(w); }, LeftBound},
    {Axis::Vertical, +kStep, [](Geometry& w) { return w.Top() < TopBound(w); },
     [](Geometry& w) { return w.Top() >= TopBound(w); }, TopBound},
    {Axis::Vertical, -kStep, [](Geometry& w) { return Bottom(w) > w.Screen().bottom; },
     [](Geometry& w) { return w.Top() <= BottomBound(w); }, BottomBound},
    {Axis::Horizontal, -kStep, [](Geometry& w) { return Right(w) > w.Screen().right; },
     [](Geometry& w) { return w.Left() <= RightBound(w); }, RightBound},
    // 5-8: snap to each edge closer than the snap distance: left, top, right, bottom.
    {Axis::Horizontal, -kStep, [](Geometry& w) { return w.Left() - kSnapDistance < LeftBound(w); },
     [](Geometry& w) { return w.Left() <= LeftBound(w); }, LeftBound},
    {Axis::Vertical, -kStep, [](Geometry& w) { return w.Top() - kSnapDistance < TopBound(w); },
     [](Geometry& w) { return w.Top() <= TopBound(w); }, TopBound},
    {Axis::Horizontal, +kStep,
     [](Geometry& w) { return Right(w) + kSnapDistance > w.Screen().right; },
     [](Geometry& w) { return Right(w) >= w.Screen().right; }, RightBound},
    {Axis::Vertical, +kStep,
     [](Geometry& w) { return Bottom(w) + kSnapDistance > w.Screen().bottom; },
     [](Geometry& w) { return Bottom(w) >= w.Screen().bottom; }, BottomBound},
};

double Get(Geometry& w, Axis axis) { return axis == Axis::Horizontal ? w.Left() : w.Top(); }

void Set(Geometry& w, Axis axis, double twips) {
  axis == Axis::Horizontal ? w.SetLeft(twips) : w.SetTop(twips);
}

// False when the window stopped being shown normally between two steps.
bool Run(Geometry& w, const Block& block) {
  if (!block.applies(w)) return true;
  do {
    w.HandlePendingEvents();
    if (!w.IsShownNormally()) return false;
    Set(w, block.axis, Get(w, block.axis) + block.step);
  } while (!block.done(w));
  Set(w, block.axis, block.bound(w));
  return true;
}

}  // namespace

void SettleOnScreen(WindowGeometry& window) {
  for (const Block& block : kBlocks)
    if (!Run(window, block)) return;
}

}  // namespace napwell
