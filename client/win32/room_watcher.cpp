#include "client/win32/room_watcher.h"

#include <process.h>
#include <windows.h>

#include <utility>

#include "client/win32/window_ops.h"

namespace napwell {

struct RoomWatcher::Shared {
  Shared() { InitializeCriticalSection(&lock); }
  ~Shared() { DeleteCriticalSection(&lock); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  CRITICAL_SECTION lock;
  LastRoomRead read;
  std::uint64_t version = 0;
};

RoomWatcher::RoomWatcher() : shared_(std::make_unique<Shared>()) {}

RoomWatcher::~RoomWatcher() { End(); }

bool RoomWatcher::Start(HWND window, unsigned message) {
  window_ = window;
  message_ = message;
  quit_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  resume_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (quit_ == nullptr || resume_ == nullptr) return false;
  // _beginthreadex, not CreateThread: the thread uses the C runtime.
  thread_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadMain, this, 0, nullptr));
  return thread_ != nullptr;
}

void RoomWatcher::End() {
  if (thread_ != nullptr) {
    SetEvent(quit_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  for (HANDLE* event : {&quit_, &resume_}) {
    if (*event != nullptr) CloseHandle(*event);
    *event = nullptr;
  }
}

void RoomWatcher::Watch() {
  if (watching_.exchange(true)) return;
  SetEvent(resume_);
}

void RoomWatcher::Pause() { watching_ = false; }

void RoomWatcher::Publish(LastRoomRead last) {
  EnterCriticalSection(&shared_->lock);
  shared_->read = std::move(last);
  ++shared_->version;
  LeaveCriticalSection(&shared_->lock);
}

void RoomWatcher::TakeNewerRead(std::uint64_t& version, LastRoomRead& read) {
  EnterCriticalSection(&shared_->lock);
  if (shared_->version != version) {
    read = shared_->read;
    version = shared_->version;
  }
  LeaveCriticalSection(&shared_->lock);
}

unsigned __stdcall RoomWatcher::ThreadMain(void* watcher) {
  static_cast<RoomWatcher*>(watcher)->Run();
  return 0;
}

void RoomWatcher::Run() {
  Win32WindowOps ops;
  LastRoomRead last;
  std::uint64_t version = 0;
  const HANDLE quit_or_resume[] = {quit_, resume_};
  for (;;) {
    if (!watching_) {
      if (WaitForMultipleObjects(2, quit_or_resume, FALSE, INFINITE) == WAIT_OBJECT_0) return;
      continue;
    }
    if (WaitForSingleObject(quit_, kIntervalMs) == WAIT_OBJECT_0) return;
    // One message at a time: a UI thread kept busy finds one waiting, not one per question.
    if (!watching_ || posted_) continue;
    TakeNewerRead(version, last);
    if (!PollMayFindMore(ops, last)) continue;
    posted_ = true;
    if (!PostMessageW(window_, message_, 0, 0)) posted_ = false;
  }
}

}  // namespace napwell
