#include "base/win32/window_subclass.h"

namespace napwell {
namespace {

// A procedure subclasses a window once at most, so one id serves every subclass.
constexpr UINT_PTR kSubclassId = 1;

struct SubclassCalls {
  decltype(&SetWindowSubclass) set;
  decltype(&GetWindowSubclass) get;
  decltype(&RemoveWindowSubclass) remove;
  decltype(&DefSubclassProc) call_next;
};

template <typename Function>
Function Exported(HMODULE module, WORD ordinal) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

// napwell.exe has no manifest entry for Common Controls 6, so on Windows XP it binds comctl32
// 5.82, which exports these four by ordinal only: importing them by name could keep napwell from
// loading there. Looked up by ordinal, which holds for every comctl32 from XP on and under Wine.
SubclassCalls LookUpSubclassCalls() {
  const HMODULE comctl32 = LoadLibraryW(L"comctl32.dll");
  if (comctl32 == nullptr) return {};
  return {.set = Exported<decltype(&SetWindowSubclass)>(comctl32, 410),
          .get = Exported<decltype(&GetWindowSubclass)>(comctl32, 411),
          .remove = Exported<decltype(&RemoveWindowSubclass)>(comctl32, 412),
          .call_next = Exported<decltype(&DefSubclassProc)>(comctl32, 413)};
}

// Looked up once; null when one of them is missing.
const SubclassCalls* Calls() {
  static const SubclassCalls calls = LookUpSubclassCalls();
  if (!calls.set || !calls.get || !calls.remove || !calls.call_next) return nullptr;
  return &calls;
}

}  // namespace

bool WindowSubclass::Attach(HWND window, SUBCLASSPROC procedure, void* owner) {
  const SubclassCalls* calls = Calls();
  if (calls == nullptr ||
      !calls->set(window, procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(owner))) {
    return false;
  }
  window_ = window;
  procedure_ = procedure;
  return true;
}

void* WindowSubclass::OwnerOf(HWND window, SUBCLASSPROC procedure) {
  const SubclassCalls* calls = Calls();
  DWORD_PTR owner = 0;
  if (calls == nullptr || !calls->get(window, procedure, kSubclassId, &owner)) return nullptr;
  return reinterpret_cast<void*>(owner);
}

LRESULT WindowSubclass::CallNext(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) Remove();
  return Calls()->call_next(window, message, wparam, lparam);
}

void WindowSubclass::Remove() {
  if (window_ == nullptr) return;
  Calls()->remove(window_, procedure_, kSubclassId);
  window_ = nullptr;
}

}  // namespace napwell
