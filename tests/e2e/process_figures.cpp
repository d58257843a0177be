/*
 * Finds a process and measures it by reading the text files and directories under /proc. A search
 * by process group and command line gives a pid, which the second function turns into memory sizes
 * and a descriptor count. No state is kept between calls, so each answer holds only for the moment
 * of reading, and a process may vanish in between.
 */
#include "tests/e2e/process_figures.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::optional<pid_t> NumericName(const fs::path& path) {
  const std::string name = path.filename().string();
  pid_t pid = 0;
  // from_chars stops at the first character that is no digit, so the end is checked too: "123" is
  // a pid, "12x" is not.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return pid;
}

// "Name:\t  1234 kB" lines of /proc/PID/status.
long StatusKib(const std::string& status, const std::string& field) {
  // The newline and the colon pin the match to a whole field name at the start of a line. A field
  // that is absent counts as 0.
  const std::size_t at = status.find("\n" + field + ":");
  if (at == std::string::npos) return 0;
  // The 2 skips the newline and the colon: for "VmRSS" found at 0, reading starts at 7, and >>
  // passes over the blanks and stops before "kB".
  std::istringstream value(status.substr(at + field.size() + 2));
  long kib = 0;
  value >> kib;
  return kib;
}

}  // namespace

std::optional<pid_t> FindProcessInGroup(pid_t group, const std::string& command_line_part) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::optional<pid_t> pid = NumericName(entry.path());
    // getpgid gives -1 for a process that has just gone, which matches no real group.
    if (!pid || getpgid(*pid) != group) continue;
    std::ifstream file(entry.path() / "cmdline", std::ios::binary);
    // The kernel separates arguments with NUL bytes, so a text with a space matches only inside
    // one argument.
    const std::string command_line{std::istreambuf_iterator<char>(file), {}};
    if (command_line.find(command_line_part) != std::string::npos) return pid;
  }
  return std::nullopt;
}

std::optional<ProcessFigures> ReadProcessFigures(pid_t pid) {
  const fs::path process = fs::path("/proc") / std::to_string(pid);
  std::ifstream file(process / "status");
  if (!file) return std::nullopt;
  // The newline put in front lets a field on the very first line be found like the others.
  const std::string status = "\n" + std::string{std::istreambuf_iterator<char>(file), {}};
  ProcessFigures figures;
  figures.vm_rss_kib = StatusKib(status, "VmRSS");
  figures.vm_size_kib = StatusKib(status, "VmSize");
  std::error_code error;
  for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end;
       fd.increment(error)) {
    ++figures.open_fds;
  }
  // A listing that breaks off gives no figures at all rather than a count that is too low.
  if (error) return std::nullopt;
  return figures;
}

}  // namespace e2e
