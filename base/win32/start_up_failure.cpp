#include "base/win32/start_up_failure.h"

#include <string>

namespace napwell {

void FailStartUp(const wchar_t* what) {
  const DWORD error = GetLastError();
  wchar_t* reason = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
  std::wstring text = std::wstring(L"napwell could not ") + what + L": ";
  text += reason != nullptr ? reason : L"error " + std::to_wstring(error);
  if (reason != nullptr) LocalFree(reason);
  MessageBoxW(nullptr, text.c_str(), L"napwell", MB_OK | MB_ICONERROR | MB_TOPMOST);
  ExitProcess(1);
}

}  // namespace napwell
