#pragma once
// Linux processes seen from outside through /proc: the Wine process that runs a given exe and the
// CPU time a process has used.
#include <sys/types.h>

#include <optional>
#include <string>

namespace napwell::bench {

// The process of the process group whose command line holds the text (e.g. "napwell.exe").
std::optional<pid_t> FindProcessByCommandLine(pid_t group, const std::string& text);
// The CPU time of all the process's threads in seconds, to the nanosecond where the kernel keeps
// scheduler statistics (else utime + stime, to the clock tick); none once the process is gone.
std::optional<double> CpuSeconds(pid_t pid);

}  // namespace napwell::bench
