#include "app/single_instance.h"

#include <windows.h>

namespace napwell {
namespace {
// "Local\": the session's own namespace, so that a napwell of another user signed on to the same
// machine at the same time is no other napwell here.
constexpr wchar_t kRunningMutex[] = L"Local\\napwell.running";
}  // namespace

bool ClaimTheOnlyNapwell() {
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, kRunningMutex);
  // Without the mutex napwell cannot tell, and starts rather than not at all.
  if (mutex == nullptr) return true;
  // The thread that runs napwell takes it. napwell ends without releasing it (ExitProcess, or a
  // crash): the system closes the handle, and a mutex another start still has open is then
  // abandoned, which the wait of the next start takes as free.
  if (WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT) {
    CloseHandle(mutex);
    return false;
  }
  return true;  // the handle stays open until napwell ends
}

}  // namespace napwell
