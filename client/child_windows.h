#pragma once
// Walks over the direct children of one class (any caption) under a parent, in child order: each
// step is one FindWindowExA with the previous child as start child.
//
// The client opens and closes its windows while napwell walks them. When the child a walk stands
// on is destroyed under it, FindWindowExA from that child finds nothing, just as at the end of the
// chain, and every child after it would go unseen: the chat room would seem closed for one poll
// (and its next read taken for history), a welcome window missing. Such a walk starts over from
// the first child, after the caller has forgotten what the broken walk showed it.
#include <functional>
#include <string>

#include "client/window_ops.h"

namespace napwell {

// Visits the children until visit returns true and returns that child; 0 when the chain ends
// first, and under parent 0, where a lookup would search the top-level windows instead.
// start_over runs before each walk that follows a broken one.
WindowHandle FindChild(WindowOps& ops, WindowHandle parent, const std::string& class_name,
                       const std::function<bool(WindowHandle)>& visit,
                       const std::function<void()>& start_over = [] {});

// The n-th child (1-based) of the chain; 0 when the chain ends before it.
WindowHandle NthChild(WindowOps& ops, WindowHandle parent, const std::string& class_name, int n);

}  // namespace napwell
