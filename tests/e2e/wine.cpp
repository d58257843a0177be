/*
 * Builds Wine prefixes for the tests by running Wine's own tools and cp as child processes. A
 * stamp file inside a prefix marks it as finished, and creating or copying a prefix returns at
 * once when the stamp is there. Otherwise both first stop the server of whatever is left at that
 * path, then delete it and start over.
 */
#include "tests/e2e/wine.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

namespace fs = std::filesystem;

fs::path ReadyStamp(const std::string& prefix) { return fs::path(prefix) / ".harness-ready"; }

void RunTool(const std::vector<std::string>& argv, const Environment& env,
             std::chrono::seconds timeout, const std::string& log_path) {
  ProcessSpec launch{argv, env, false, false, log_path, {}};
  const RunResult result = RunToEnd(launch, timeout);
  if (result.timed_out || result.exit_status != 0) {
    // The message joins the program and its last argument, such as "/usr/lib/wine/wine64 --init
    // failed, see" and the log's path.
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
  // The server goes first, since it could still write into the directory while it is being
  // removed.
  KillWineServer(prefix);
  fs::remove_all(prefix);
  fs::create_directories(fs::path(prefix).parent_path());
  const Environment env = WineEnvironment(prefix, display);
  RunTool({kWine64Loader, "wineboot", "--init"}, env, std::chrono::seconds(300), log_path);
  // wineboot can return while the server still runs; -w waits for its end, when it writes the
  // registry files.
  RunTool({kWineServer, "-w"}, env, std::chrono::seconds(120), log_path);
  // The stamp comes last, so a step that throws leaves the prefix unready and the next call
  // rebuilds it.
  std::ofstream(ReadyStamp(prefix)) << "created by the end-to-end harness\n";
}

void CopyWinePrefix(const std::string& original, const std::string& copy,
                    const std::string& log_path) {
  if (WinePrefixIsReady(copy)) return;
  KillWineServer(copy);
  fs::remove_all(copy);
  // The copy takes its place whole: a copy cut short is never taken for a ready prefix.
  const std::string partial = copy + ".partial";
  // If the directory were still there, cp would put the original inside it instead of making it
  // the copy.
  fs::remove_all(partial);
  // The stamp is copied along with the rest, so the renamed copy counts as ready without a stamp
  // being written here.
  RunTool({"/bin/cp", "-a", original, partial}, {}, std::chrono::seconds(300), log_path);
  fs::rename(partial, copy);
}

void KillWineServer(const std::string& prefix) {
  if (!fs::exists(prefix)) return;
  const Environment env = {{"WINEPREFIX", prefix}};
  // Both results are dropped: finding no server to kill is no error here.
  RunToEnd({{kWineServer, "-k"}, env, false, false, "/dev/null", {}}, std::chrono::seconds(30));
  RunToEnd({{kWineServer, "-w"}, env, false, false, "/dev/null", {}}, std::chrono::seconds(30));
}

}  // namespace e2e
