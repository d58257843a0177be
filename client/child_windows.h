#pragma once
// The direct children of one class (any caption) under a parent, in child order, as a range: each step is one
// FindWindowExA with the previous child as start child, and the range ends at the first 0.
#include <optional>
#include <string>
#include <utility>

#include "client/window_ops.h"

namespace napwell {

class ChildWindows {
 public:
  ChildWindows(WindowOps& ops, WindowHandle parent, std::string class_name)
      : ops_(ops), parent_(parent), class_name_(std::move(class_name)) {}

  class Iterator {
   public:
    Iterator() = default;
    explicit Iterator(const ChildWindows* range) : range_(range), current_(range->Next(0)) {}
    WindowHandle operator*() const { return current_; }
    Iterator& operator++() {
      current_ = range_->Next(current_);
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.current_ == b.current_;
    }

   private:
    const ChildWindows* range_ = nullptr;
    WindowHandle current_ = 0;
  };

  Iterator begin() const { return Iterator(this); }
  Iterator end() const { return Iterator(); }

  // The n-th child (1-based) of the chain; 0 when the chain ends before it.
  WindowHandle Nth(int n) const {
    WindowHandle child = 0;
    for (int i = 0; i < n; ++i) {
      child = Next(child);
      if (child == 0) return 0;
    }
    return child;
  }

 private:
  WindowHandle Next(WindowHandle after) const {
    return ops_.FindWindowExA(parent_, after, class_name_, std::nullopt);
  }

  WindowOps& ops_;
  WindowHandle parent_;
  std::string class_name_;
};

}  // namespace napwell
