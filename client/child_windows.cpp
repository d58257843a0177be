#include "client/child_windows.h"

#include <optional>

namespace napwell {
namespace {

// A client that closes windows faster than napwell can walk them is not chased for ever: after
// this many broken walks the lookup finds nothing, as it would have found nothing at the break.
constexpr int kMostWalks = 4;

}  // namespace

WindowHandle FindChild(WindowOps& ops, WindowHandle parent, const std::string& class_name,
                       const std::function<bool(WindowHandle)>& visit,
                       const std::function<void()>& start_over) {
  if (parent == 0) return 0;
  for (int walk = 0; walk < kMostWalks; ++walk) {
    if (walk > 0) start_over();
    WindowHandle child = 0;
    while (const WindowHandle next = ops.FindWindowExA(parent, child, class_name, std::nullopt)) {
      if (visit(next)) return next;
      child = next;
    }
    if (child == 0 || ops.IsWindow(child)) return 0;
  }
  return 0;
}

WindowHandle NthChild(WindowOps& ops, WindowHandle parent, const std::string& class_name, int n) {
  int visited = 0;
  return FindChild(
      ops, parent, class_name, [&](WindowHandle) { return ++visited == n; },
      [&] { visited = 0; });
}

}  // namespace napwell
