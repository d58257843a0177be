/*
 * Turns the calling thread's last error into a message box and then ends the process, showing the
 * bare error number when the system supplies no text.
 */
#include "base/win32/start_up_failure.h"

namespace napwell {

void FailStartUp(const wchar_t* what) {
  // Read first, since the calls below may overwrite it.
  const DWORD error = GetLastError();
  wchar_t* reason = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
  wchar_t text[1024];  // wsprintfW writes at most 1024 characters
  if (reason != nullptr) {
    wsprintfW(text, L"napwell could not %s: %s", what, reason);
    LocalFree(reason);
  } else {
    wsprintfW(text, L"napwell could not %s: error %lu", what, error);
  }
  MessageBoxW(nullptr, text, L"napwell", MB_OK | MB_ICONERROR | MB_TOPMOST);
  ExitProcess(1);
}

}  // namespace napwell
