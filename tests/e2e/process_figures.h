#pragma once
// What Linux tells of a running process from outside: the Wine process that runs a given exe,
// and its memory and open file descriptors (/proc/PID/status and /proc/PID/fd).
#include <sys/types.h>

#include <optional>
#include <string>

namespace e2e {

struct ProcessFigures {
  long vm_rss_kib = 0;   // resident memory
  long vm_size_kib = 0;  // address space
  long open_fds = 0;     // entries of /proc/PID/fd
};

// The process of the process group whose command line holds the text; none when there is none.
std::optional<pid_t> FindProcessInGroup(pid_t group, const std::string& command_line_part);
// None once the process is gone.
std::optional<ProcessFigures> ReadProcessFigures(pid_t pid);

}  // namespace e2e
