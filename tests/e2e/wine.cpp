/*
 * Builds, copies and looks after Wine prefixes for the end-to-end tests. A stamp file inside a
 * prefix marks it finished: creating writes it last, a copy brings it along from the original, and
 * a prefix that has it is left as it is. One without it is taken for a leftover: its wineserver is
 * stopped, then the directory is deleted and made anew. A failed tool surfaces as
 * std::runtime_error, except while stopping a server.
 */
#include "tests/e2e/wine.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as empty, so a process that ends during the search in
// FindWineServer just fails the name check.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

fs::path ReadyStamp(const std::string& prefix) { return fs::path(prefix) / ".harness-ready"; }

// Throws on a timeout as well as on a non-zero exit; the message names the program and its last
// argument.
void RunTool(const std::vector<std::string>& argv, const Environment& env,
             std::chrono::seconds timeout, const std::string& log_path) {
  ProcessSpec launch;
  launch.argv = argv;
  launch.env_overrides = env;
  launch.stderr_path = log_path;
  const RunResult result = RunToEnd(launch, timeout);
  if (result.timed_out || result.exit_status != 0) {
    throw std::runtime_error(argv.front() + " " + argv.back() + " failed, see " + log_path);
  }
}

}  // namespace

// No Mono or Gecko installers; no menu builder, which would run at every wineserver start to write
// desktop menu entries that nothing here reads.
Environment WineEnvironment(const std::string& prefix, const std::string& display) {
  return {{"WINEPREFIX", prefix},
          {"DISPLAY", display},
          {"WINEDEBUG", "-all"},
          {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"}};
}

bool WinePrefixIsReady(const std::string& prefix) { return fs::exists(ReadyStamp(prefix)); }

void CreateWinePrefix(const std::string& prefix, const std::string& display,
                      const std::string& log_path) {
  if (WinePrefixIsReady(prefix)) return;
  // This must come before the removal: the server is found by the directory's device and inode,
  // and KillWineServer does nothing once the directory is gone.
  KillWineServer(prefix);
  fs::remove_all(prefix);
  fs::create_directories(fs::path(prefix).parent_path());
  const Environment env = WineEnvironment(prefix, display);
  RunTool({kWine64Loader, "wineboot", "--init"}, env, std::chrono::seconds(300), log_path);
  // Waits for the server to end, which is when Wine has written the registry out, so the stamp
  // below vouches for files that are complete.
  RunTool({kWineServer, "-w"}, env, std::chrono::seconds(120), log_path);
  std::ofstream(ReadyStamp(prefix)) << "created by the end-to-end harness\n";
}

void CopyWinePrefix(const std::string& original, const std::string& copy,
                    const std::string& log_path) {
  if (WinePrefixIsReady(copy)) return;
  KillWineServer(copy);
  fs::remove_all(copy);
  // The copy takes its place whole: a copy cut short is never taken for a ready prefix.
  const std::string partial = copy + ".partial";
  fs::remove_all(partial);
  RunTool({"/bin/cp", "-a", original, partial}, {}, std::chrono::seconds(300), log_path);
  // A rename between siblings is a single step and keeps the inode.
  fs::rename(partial, copy);
}

// "wineserver -p" returns once its server listens; the server is found by its directory.
pid_t StartWineServer(const std::string& prefix, const std::string& display,
                      const std::string& log_path) {
  RunTool({kWineServer, "-p"}, WineEnvironment(prefix, display), std::chrono::seconds(60),
          log_path);
  // Up to 50 looks 100 ms apart, so about 5 seconds before giving up.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (const std::optional<pid_t> server = FindWineServer(prefix)) return *server;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("the wineserver of " + prefix + " did not show");
}

std::optional<pid_t> FindWineServer(const std::string& prefix) {
  struct stat info {};
  if (stat(prefix.c_str(), &info) != 0) return std::nullopt;
  char server_dir[64];
  // Wine names the server's directory by the prefix's device and inode in hex: device 2051 and
  // inode 255 give "server-803-ff".
  std::snprintf(server_dir, sizeof server_dir, "server-%llx-%llx",
                static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code gone;
    const fs::path cwd = fs::read_symlink(entry.path() / "cwd", gone);
    // The server's working directory is that directory. A prefix match on comm allows for its
    // trailing newline and for a suffix such as "wineserver64".
    if (!gone && cwd.filename() == server_dir &&
        ReadFile(entry.path() / "comm").starts_with("wineserver")) {
      return static_cast<pid_t>(std::stol(pid));
    }
  }
  return std::nullopt;
}

void KillWineServer(const std::string& prefix) {
  if (!fs::exists(prefix)) return;
  ProcessSpec launch;
  launch.env_overrides = {{"WINEPREFIX", prefix}};
  launch.stderr_path = "/dev/null";
  // "-k" signals the server and "-w" waits until it has gone. Exit statuses are ignored, since
  // "-k" also fails when no server runs.
  for (const char* step : {"-k", "-w"}) {
    launch.argv = {kWineServer, step};
    RunToEnd(launch, std::chrono::seconds(30));
  }
}

}  // namespace e2e
