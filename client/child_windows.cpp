#include "client/child_windows.h"

namespace napwell {
namespace {

// A client that closes windows faster than napwell can walk them is not chased for ever: after
// this many walks the lookup finds nothing, as the last walk did.
constexpr int kMostWalks = 4;

}  // namespace

WindowHandle FindChild(WindowOps& ops, WindowHandle parent, const ChildKind& kind,
                       const std::function<bool(WindowHandle)>& visit,
                       const std::function<void()>& start_over) {
  if (parent == 0) return 0;
  // Where the walk before ended, when that child was still a window; 0 for none.
  WindowHandle previous_end = 0;
  for (int walk = 0; walk < kMostWalks; ++walk) {
    if (walk > 0) start_over();
    WindowHandle child = 0;
    while (const WindowHandle next =
               ops.FindWindowExA(parent, child, kind.class_name, kind.caption)) {
      if (visit(next)) return next;
      child = next;
    }
    // A walk that found no child at all stood on none that could close under it.
    if (child == 0 || previous_end == child) return 0;
    previous_end = ops.IsWindow(child) ? child : 0;
  }
  return 0;
}

WindowHandle NthChild(WindowOps& ops, WindowHandle parent, const std::string& class_name, int n) {
  int visited = 0;
  return FindChild(
      ops, parent, {class_name}, [&](WindowHandle) { return ++visited == n; },
      [&] { visited = 0; });
}

}  // namespace napwell
