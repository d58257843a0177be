#include "app/client_check_command.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/check_switch.h"
#include "base/event_loop.h"
#include "base/win32/text_conversion.h"
#include "client/client_check.h"
#include "client/win32/window_ops.h"

namespace napwell {
namespace {

constexpr int kReportNotWritten = 2;

// The arguments after the program's name, as UTF-8. The runtime's wide start-up (wWinMain) has
// split the command line into __wargv.
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.push_back(WideToUtf8(__wargv[i]));
  return args;
}

// The text as it is, replacing any file at the path.
bool WriteReport(const std::string& path, const std::string& text) {
  const HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool complete =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size();
  return CloseHandle(file) && complete;
}

}  // namespace

std::optional<int> RunClientCheckIfAsked() {
  const std::optional<CheckSwitch> check_switch = FindCheckSwitch(CommandLineArguments());
  if (!check_switch) return std::nullopt;
  Win32WindowOps ops;
  const ClientCheck check = CheckClient(ops, [] { return EventLoop::Clock::now(); });
  const std::string report = ReportText(check);
  if (check_switch->report_path) {
    if (!WriteReport(*check_switch->report_path, report)) return kReportNotWritten;
  } else {
    MessageBoxW(nullptr, Utf8ToWide(report).c_str(), L"napwell",
                MB_OK | (check.ready ? MB_ICONINFORMATION : MB_ICONWARNING));
  }
  return CheckExitCode(check);
}

}  // namespace napwell
