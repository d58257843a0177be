#pragma once
// CPU time used so far, in seconds: by this process, and by a Linux process (wineserver) read
// through Wine's view of the Unix file system.
#include <windows.h>

#include <cstdio>
#include <string>

namespace napwell::bench {

inline double OwnCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

// utime + stime of /proc/<pid>/stat, or -1 when it cannot be read.
inline double LinuxProcessCpuSeconds(long pid) {
  if (pid <= 0) return -1;
  const std::string path = "Z:\\proc\\" + std::to_string(pid) + "\\stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return -1;
  char buffer[1024] = {};
  const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  std::string stat(buffer, read);
  // Fields after the command name in parentheses; utime and stime are fields 14 and 15.
  std::size_t at = stat.rfind(')');
  if (at == std::string::npos) return -1;
  unsigned long long utime = 0, stime = 0;
  if (std::sscanf(stat.c_str() + at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu",
                  &utime, &stime) != 2) {
    return -1;
  }
  return (utime + stime) / 100.0;  // USER_HZ
}

}  // namespace napwell::bench
