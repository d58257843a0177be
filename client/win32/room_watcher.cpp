#include "client/win32/room_watcher.h"

#include <process.h>
#include <windows.h>

#include <optional>
#include <utility>

#include "client/room_glance.h"
#include "client/watch_cadence.h"
#include "client/win32/window_ops.h"

namespace napwell {
namespace {

// How long ago the person last used the keyboard or the mouse, while the frame that holds the
// watched room is the window in front; none when it is not, or when no room was found yet.
std::optional<std::uint32_t> InputAgeInClient(WindowHandle mdi_area) {
  if (mdi_area == 0) return std::nullopt;
  LASTINPUTINFO input{};
  input.cbSize = sizeof(input);
  if (!GetLastInputInfo(&input)) return std::nullopt;
  const DWORD age_ms = GetTickCount() - input.dwTime;
  const HWND front = GetForegroundWindow();
  if (front == nullptr || front != GetAncestor(reinterpret_cast<HWND>(mdi_area), GA_ROOT)) {
    return std::nullopt;
  }
  return age_ms;
}

}  // namespace

RoomWatcher::RoomWatcher() = default;

RoomWatcher::~RoomWatcher() { End(); }

bool RoomWatcher::Start(HWND window, unsigned message) {
  window_ = window;
  message_ = message;
  quit_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  resume_.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  if (!quit_ || !resume_) return false;
  // _beginthreadex, not CreateThread: the thread uses the C runtime.
  thread_.Reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadMain, this, 0, nullptr)));
  return static_cast<bool>(thread_);
}

void RoomWatcher::End() {
  if (thread_) {
    SetEvent(quit_.get());
    WaitForSingleObject(thread_.get(), INFINITE);
    thread_.Reset();
  }
  quit_.Reset();
  resume_.Reset();
}

void RoomWatcher::Watch(unsigned interval_ms) {
  interval_ms_ = interval_ms;
  if (watching_.exchange(true)) return;
  SetEvent(resume_.get());
}

void RoomWatcher::Pause() { watching_ = false; }

void RoomWatcher::Publish(LastRoomRead last) {
  const LockGuard guard(published_lock_);
  published_ = std::move(last);
}

LastRoomRead RoomWatcher::PublishedRead() {
  const LockGuard guard(published_lock_);
  return published_;
}

unsigned __stdcall RoomWatcher::ThreadMain(void* watcher) {
  static_cast<RoomWatcher*>(watcher)->Run();
  return 0;
}

void RoomWatcher::Run() {
  Win32WindowOps ops;
  WatchCadence cadence;
  RoomGlance glance;
  const HANDLE quit_or_resume[] = {quit_.get(), resume_.get()};
  for (;;) {
    if (!watching_) {
      if (WaitForMultipleObjects(2, quit_or_resume, FALSE, INFINITE) == WAIT_OBJECT_0) return;
      continue;
    }
    const unsigned wait_ms = cadence.NextWaitMs(GetTickCount(), interval_ms_, [this] {
      return InputAgeInClient(PublishedRead().mdi_area);
    });
    if (WaitForSingleObject(quit_.get(), wait_ms) == WAIT_OBJECT_0) return;
    // One message at a time: a UI thread kept busy finds one waiting, not one per question.
    if (!watching_ || posted_) continue;
    if (!glance.PollMayFindMore(ops, PublishedRead(), GetTickCount())) continue;
    posted_ = true;
    if (!PostMessageW(window_, message_, 0, 0)) posted_ = false;
  }
}

}  // namespace napwell
