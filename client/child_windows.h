#pragma once
// Walks over the direct children of one class (any caption, or the given one) under a parent, in
// child order: each step is one FindWindowExA with the previous child as start child.
//
// The client opens and closes its windows while napwell walks them. When the child a walk stands
// on is closed under it, FindWindowExA from that child finds nothing, just as at the end of the
// chain, and every child after it would go unseen: the chat room would seem closed, a welcome
// window or a line's room missing. Under Wine the closing child is still a window at that moment,
// so no single walk can tell such a break from the true end. A walk that finds nothing is
// therefore walked again, after the caller has forgotten what it showed, until two walks in a row
// end on the same child that is still a window.
#include <functional>
#include <optional>
#include <string>

#include "client/window_ops.h"

namespace napwell {

// Which children a walk visits: those of the class, with the caption when one is given.
struct ChildKind {
  std::string class_name;
  std::optional<std::string> caption{};
};

// Visits the children until visit returns true and returns that child; 0 when the chain ends
// first, and under parent 0, where a lookup would search the top-level windows instead.
// start_over runs before each walk after the first.
WindowHandle FindChild(
    WindowOps& ops, WindowHandle parent, const ChildKind& kind,
    const std::function<bool(WindowHandle)>& visit,
    const std::function<void()>& start_over = [] {});

// The n-th child (1-based) of the chain; 0 when the chain ends before it.
WindowHandle NthChild(WindowOps& ops, WindowHandle parent, const std::string& class_name, int n);

}  // namespace napwell
