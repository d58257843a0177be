/*
 * Walks from the top-level client frame down to the MDI area or the keyword box, looking the
 * windows up afresh on each call and keeping no handle.
 */
#include "client/client_windows.h"

#include <optional>

namespace napwell {

WindowHandle FindClientFrame(WindowOps& ops) {
  return ops.FindWindowA(client_class::kFrame, std::nullopt);
}

WindowHandle FindMdiArea(WindowOps& ops) { return FindMdiArea(ops, FindClientFrame(ops)); }

WindowHandle FindMdiArea(WindowOps& ops, WindowHandle frame) {
  return ops.FindWindowExA(frame, 0, client_class::kMdiArea, std::nullopt);
}

// A lookup under handle 0 would search the top-level windows, so the chain stops at the first
// window missing.
std::vector<WindowHandle> FollowKeywordBoxChain(WindowOps& ops, WindowHandle frame) {
  std::vector<WindowHandle> found;
  if (frame == 0) return found;
  for (const char* class_name : kKeywordBoxChain) {
    // The first class is sought under the frame, each later one under the window just found.
    const WindowHandle parent = found.empty() ? frame : found.back();
    const WindowHandle window = ops.FindWindowExA(parent, 0, class_name, std::nullopt);
    if (window == 0) break;
    found.push_back(window);
  }
  return found;
}

WindowHandle FindKeywordBox(WindowOps& ops) {
  const std::vector<WindowHandle> chain = FollowKeywordBoxChain(ops, FindClientFrame(ops));
  // A chain cut short, say at 2 of its 4 windows, gives 0 rather than the toolbar it stopped at.
  return chain.size() == kKeywordBoxChain.size() ? chain.back() : 0;
}

}  // namespace napwell
