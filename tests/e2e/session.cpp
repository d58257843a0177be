/*
 * Ties one test to a locked Wine prefix, a display and a folder of artifacts, and launches
 * programs there. The constructor prepares these in order, and the display of the Wine world then
 * serves the mouse and the screenshots. Launches of Windows programs share one builder for
 * environment and log path; the room and the napwells stay owned by the session, while other
 * programs are run to their end. Failed preparation throws, but a failed screenshot only marks the
 * test as failed.
 */
#include "tests/e2e/session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/e2e/wine.h"
#include "tests/e2e/wine_registry.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Parameterized tests have slashes in their names: Sizes/Dpi.Opens/0 becomes Sizes_Dpi.Opens_0, a
// single folder instead of nested ones.
std::string CurrentTestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return "session";
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

void RequireFile(const std::string& path) {
  if (!fs::exists(path)) throw std::runtime_error(path + " is missing: build the Windows presets");
}

}  // namespace

std::string WinePrefixPath() { return LanePrefixPath(CurrentLane()); }
std::string ArtifactsRoot() { return NAPWELL_E2E_ARTIFACTS; }

std::string Session::Win32Exe(const std::string& relative) {
  return std::string(NAPWELL_WIN32_DIR) + "/" + relative;
}

std::string Session::Win64Exe(const std::string& relative) {
  return std::string(NAPWELL_WIN64_DIR) + "/" + relative;
}

// The lock is the first member declared, so it is taken before anything in the lane is touched and
// released after all other members are gone.
Session::Session(int dpi)
    : lane_lock_(WinePrefixPath()),
      prefix_(WinePrefixPath()),
      artifacts_dir_(ArtifactsRoot() + "/" + CurrentTestName()),
      dpi_(dpi) {
  // Writing to the pipe of a child that has ended would otherwise kill the whole test process; now
  // the write fails with an error.
  std::signal(SIGPIPE, SIG_IGN);
  // A second Session within the same test clears the first one's artifacts too.
  fs::remove_all(artifacts_dir_);
  fs::create_directories(artifacts_dir_);
  if (!WinePrefixIsReady(prefix_)) {
    throw std::runtime_error("no Wine prefix at " + prefix_ +
                             ": run the e2e_wine_prefix test first, with as many lanes");
  }
  const char* given = std::getenv("NAPWELL_E2E_DISPLAY");
  world_ = std::make_unique<WineWorld>(prefix_, given == nullptr ? "" : given,
                                       artifacts_dir_ + "/xvfb.log");
  mouse_ = Mouse(world_->display());
  SetWineDpi(prefix_, dpi_);
}

Session::~Session() {
  // Programs go before the world whose display and Wine server they use.
  napwells_.clear();
  room_.reset();
  world_.reset();
}

ProcessSpec Session::WineProgram(const char* loader, const std::string& exe,
                                 const std::vector<std::string>& args,
                                 const std::string& log_name) {
  RequireFile(exe);
  ProcessSpec launch;
  launch.argv = {loader, exe};
  launch.argv.insert(launch.argv.end(), args.begin(), args.end());
  launch.env_overrides = world_->ProgramEnvironment();
  if (!wine_locale_.empty()) launch.env_overrides["LC_ALL"] = wine_locale_;
  launch.stderr_path = artifacts_dir_ + "/" + log_name + ".stderr.log";
  return launch;
}

PracticeRoomDriver& Session::StartPracticeRoom(const std::vector<std::string>& args) {
  ProcessSpec launch =
      WineProgram(kWine64Loader, Win64Exe("practice/practice_room.exe"), args, "practice_room");
  launch.pipe_stdin = true;
  launch.pipe_stdout = true;
  // A second call replaces the driver, so references to the earlier room dangle.
  room_ = std::make_unique<PracticeRoomDriver>(std::make_unique<ChildProcess>(launch));
  // The first Wine program on a display also starts the server and the desktop.
  if (!room_->WaitFor("ready", {}, std::chrono::seconds(90))) {
    throw std::runtime_error("the practice room did not get ready; see " + launch.stderr_path);
  }
  return *room_;
}

ChildProcess& Session::StartNapwell(const std::vector<std::string>& args) {
  // The first start's standard error goes to napwell.stderr.log, a later one's to napwell-2 and on.
  const std::string log_name =
      napwells_.empty() ? "napwell" : "napwell-" + std::to_string(napwells_.size() + 1);
  // Held by pointer, so a returned reference stays valid when a later start grows the vector.
  napwells_.push_back(std::make_unique<ChildProcess>(
      WineProgram(kWine32Loader, Win32Exe("app/napwell.exe"), args, log_name)));
  return *napwells_.back();
}

RunResult Session::RunWin32(const std::string& exe, const std::vector<std::string>& args,
                            std::chrono::milliseconds timeout) {
  return RunToEnd(WineProgram(kWine32Loader, exe, args, fs::path(exe).stem().string()), timeout);
}

std::string Session::Screenshot(const std::string& name) {
  const std::string path = artifacts_dir_ + "/" + name + ".png";
  ProcessSpec launch;
  launch.argv = {"/usr/bin/import", "-window", "root", "-display", display(), path};
  const RunResult result = RunToEnd(launch, std::chrono::seconds(30));
  if (result.timed_out || result.exit_status != 0) ADD_FAILURE() << "no screenshot " << path;
  return path;
}

}  // namespace e2e
