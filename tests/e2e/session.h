#pragma once
// The end-to-end harness: one test's world of an X display, its lane's Wine prefix
// (wine_lanes.h), the practice room and the programs under test, all stopped when the Session
// ends, even after a failed assertion.
//
//   e2e::Session session;                                   // Xvfb on a free display
//   e2e::PracticeRoomDriver& room = session.StartPracticeRoom({"--room", "Lobby"});
//   room.Command("signon Tarvish");                         // handled when it returns
//   session.StartNapwell();                                  // 32-bit napwell.exe under Wine
//   room.WaitFor("said", {"Lobby", "Tarvish"});              // the next line said there
//   session.mouse().Click(330, 180);                         // real pointer input (xdotool)
//   session.Screenshot("after-click");                       // kept under the artifacts dir
//   e2e::RunResult probe = session.RunWin32(session.Win32Exe("tests/win/client_probe.exe"),
//   {"name"});
//
// Set NAPWELL_E2E_DISPLAY (e.g. ":0") to run on that display instead of a new Xvfb (one test at
// a time then). The Windows builds are found in NAPWELL_WIN32_DIR and NAPWELL_WIN64_DIR (CMake
// cache variables); the lanes' prefixes, made once by the e2e_wine_prefix fixture, and the
// artifacts live in the native build tree. A session has its lane to itself: it holds the lane's
// lock, and its Wine world (wine_world.h) kills the lane's wineserver when it starts and when it
// ends. Each test's artifacts
// (screenshots, the programs' standard error) go to <artifacts>/<Suite>.<Test>/.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/mouse.h"
#include "tests/e2e/napwell_windows.h"
#include "tests/e2e/practice_room_driver.h"
#include "tests/e2e/wine_lanes.h"
#include "tests/e2e/wine_world.h"

namespace e2e {

// The Wine prefix of this test's lane.
std::string WinePrefixPath();
std::string ArtifactsRoot();

class Session {
 public:
  // Every program of the session sees a screen of that many dots per inch.
  explicit Session(int dpi = kHarnessDpi);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::string& display() const { return world_->display(); }
  int dpi() const { return dpi_; }
  const std::string& artifacts_dir() const { return artifacts_dir_; }
  Mouse& mouse() { return mouse_; }
  // The locale (LC_ALL) of the Wine programs started after this, and with it their Windows locale
  // and ANSI code page: "ru_RU.UTF-8" gives Windows-1251. Without it they take the test's own
  // locale; in the C locale Wine runs as English (United States), Windows-1252.
  void SetWineLocale(const std::string& locale) { wine_locale_ = locale; }

  // Paths of the Windows builds' outputs, e.g. Win32Exe("app/napwell.exe").
  static std::string Win32Exe(const std::string& relative);
  static std::string Win64Exe(const std::string& relative);

  // Starts the 64-bit practice room (placed clear of napwell's windows unless the arguments say
  // otherwise) and waits until it is ready; throws std::runtime_error if it does not get ready.
  PracticeRoomDriver& StartPracticeRoom(const std::vector<std::string>& args = {});
  PracticeRoomDriver& room() { return *room_; }
  // Starts the 32-bit release napwell.exe with the arguments; it runs until the Session ends or
  // it ends itself. Each start is a process of its own: one started before is left running.
  ChildProcess& StartNapwell(const std::vector<std::string>& args = {});
  // Runs a 32-bit Windows program to its end, returning its standard output.
  RunResult RunWin32(const std::string& exe, const std::vector<std::string>& args,
                     std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // A PNG of the whole display, saved as <artifacts_dir>/<name>.png; returns its path.
  std::string Screenshot(const std::string& name);

 private:
  ProcessSpec WineProgram(const char* loader, const std::string& exe,
                          const std::vector<std::string>& args, const std::string& log_name);

  PrefixLock lane_lock_;
  std::string prefix_;
  std::string artifacts_dir_;
  int dpi_;
  std::string wine_locale_;
  std::unique_ptr<WineWorld> world_;
  Mouse mouse_{""};
  std::unique_ptr<PracticeRoomDriver> room_;
  std::vector<std::unique_ptr<ChildProcess>> napwells_;
};

}  // namespace e2e
