#pragma once
// Between polls, a thread of its own asks once a period (more often while the person is at the
// client's keyboard, WatchCadence) whether a poll would find anything new (RoomGlance) and
// posts a message to the scanner's window only when it would. A room that
// has not changed so costs napwell's UI thread no wake-up at all: the thread that asks never
// handles a window, so its waits do none of the work a GUI thread's waits do.
#include <windows.h>

#include <atomic>

#include "base/win32/kernel_handle.h"
#include "client/room_watch.h"

namespace napwell {

class RoomWatcher {
 public:
  RoomWatcher();
  ~RoomWatcher();
  RoomWatcher(const RoomWatcher&) = delete;
  RoomWatcher& operator=(const RoomWatcher&) = delete;

  // Starts the thread, which waits until Watch; false when the system gives none.
  bool Start(HWND window, unsigned message);
  // Ends the thread; a question it is asking ends first (a client that does not answer is given
  // up on within a second).
  void End();

  // Asks once every interval from now on, or stops asking.
  void Watch(unsigned interval_ms);
  void Pause();
  // The scanner's last answered read, which the next questions compare with.
  void Publish(LastRoomRead last);
  // The posted message was taken: a later change is posted again.
  void Taken() { posted_ = false; }

 private:
  static unsigned __stdcall ThreadMain(void* watcher);
  void Run();
  LastRoomRead PublishedRead();

  HWND window_ = nullptr;
  unsigned message_ = 0;
  ScopedHandle thread_;
  ScopedHandle quit_;
  ScopedHandle resume_;
  std::atomic<unsigned> interval_ms_{0};
  std::atomic<bool> watching_{false};
  std::atomic<bool> posted_{false};
  // The read published last, behind its lock.
  CriticalSection published_lock_;
  LastRoomRead published_;
};

}  // namespace napwell
