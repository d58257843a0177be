#include "bench/linux_process.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace napwell::bench {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so callers need no separate check for a
// process that has gone.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The fields of /proc/PID/stat after the command name, which may itself hold spaces.
std::optional<std::istringstream> StatFieldsAfterName(pid_t pid) {
  const std::string stat = ReadFile(fs::path("/proc") / std::to_string(pid) / "stat");
  // The last ')' ends the name even when the name holds one itself: for "42 (a) b) S 1 42" the
  // stream starts at "S".
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  return std::istringstream(stat.substr(name_end + 2));
}

std::optional<pid_t> ProcessGroup(pid_t pid) {
  std::optional<std::istringstream> fields = StatFieldsAfterName(pid);
  if (!fields) return std::nullopt;
  std::string state;
  pid_t parent = 0;
  pid_t group = 0;
  if (!(*fields >> state >> parent >> group)) return std::nullopt;
  return group;
}

// Directory order decides between several matches, so accept has to be narrow enough to fit one
// process.
template <typename Accept>
std::optional<pid_t> FindProcess(Accept accept) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    // Entries such as "self" or "meminfo" are no processes, and std::stol would throw on them.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    if (accept(pid)) return pid;
  }
  return std::nullopt;
}

}  // namespace

std::optional<pid_t> FindProcessByCommandLine(pid_t group, const std::string& text) {
  return FindProcess([&](pid_t pid) {
    // An unreadable group is an empty optional, which is unequal to every pid, so a vanished
    // process is passed over here.
    if (ProcessGroup(pid) != group) return false;
    return ReadFile(fs::path("/proc") / std::to_string(pid) / "cmdline").find(text) !=
           std::string::npos;
  });
}

// The time on a CPU that the scheduler counts for each of the process's threads, in nanoseconds
// (/proc/PID/task/TID/schedstat): utime and stime come in clock ticks of 10 ms, too coarse for a
// process that uses a tenth of a second a minute.
std::optional<double> ScheduledSeconds(pid_t pid) {
  std::error_code error;
  unsigned long long total_ns = 0;
  bool any = false;
  for (const fs::directory_entry& task :
       fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", error)) {
    std::istringstream schedstat(ReadFile(task.path() / "schedstat"));
    unsigned long long on_cpu_ns = 0;
    // A thread that ended after the listing leaves nothing to parse and is skipped; the others
    // still count.
    if (!(schedstat >> on_cpu_ns)) continue;
    total_ns += on_cpu_ns;
    any = true;
  }
  // Without the flag, a kernel that keeps no such statistics would look like a process that used 0
  // s, and the fallback to stat would never run.
  if (error || !any) return std::nullopt;
  return static_cast<double>(total_ns) / 1e9;
}

std::optional<double> CpuSeconds(pid_t pid) {
  if (std::optional<double> scheduled = ScheduledSeconds(pid)) return scheduled;
  std::optional<std::istringstream> fields = StatFieldsAfterName(pid);
  if (!fields) return std::nullopt;
  // utime and stime are the 12th and 13th fields after the command name.
  std::string skipped;
  for (int i = 0; i < 11; ++i) *fields >> skipped;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  if (!(*fields >> utime >> stime)) return std::nullopt;
  // At 100 ticks a second, 200 user and 50 system ticks make 2.5 s.
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace napwell::bench
