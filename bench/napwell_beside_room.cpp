#include "bench/napwell_beside_room.h"

#include <cstdlib>
#include <stdexcept>

#include "client/client_windows.h"
#include "tests/e2e/wine.h"

namespace napwell::bench {

std::string NapwellExe() {
  // A variable that is set but empty counts as unset.
  const char* other = std::getenv("NAPWELL_BENCH_EXE");
  return other != nullptr && *other != '\0' ? other : e2e::Session::Win64Exe("app/napwell.exe");
}

NapwellBesideRoom::NapwellBesideRoom()
    : room_(session_.StartPracticeRoom({"--room", "Lobby", "--signon", kOwner})) {}

NapwellBesideRoom::~NapwellBesideRoom() {
  other_window_.reset();
  napwell_.reset();
}

void NapwellBesideRoom::StartNapwell(const std::string& exe) {
  e2e::ProcessSpec launch;
  launch.argv = {e2e::kWine64Loader, exe};
  launch.env_overrides = e2e::WineEnvironment(e2e::WinePrefixPath(), session_.display());
  launch.stderr_path = session_.artifacts_dir() + "/napwell64.stderr.log";
  napwell_ = std::make_unique<e2e::ChildProcess>(launch);
  if (!room_.WaitFor("said", {"Lobby", kOwner}, std::chrono::seconds(90))) {
    throw std::runtime_error("napwell said nothing; see " + launch.stderr_path);
  }
}

void NapwellBesideRoom::StartOtherWindow() {
  e2e::ProcessSpec launch;
  launch.argv = {e2e::kWine64Loader, "notepad"};
  launch.env_overrides = e2e::WineEnvironment(e2e::WinePrefixPath(), session_.display());
  launch.stderr_path = session_.artifacts_dir() + "/notepad.stderr.log";
  other_window_ = std::make_unique<e2e::ChildProcess>(launch);
}

bool NapwellBesideRoom::ActivateRoom() {
  for (const e2e::TopLevelWindow& window : room_.Windows()) {
    if (window.class_name == client_class::kFrame && window.visible) {
      return session_.mouse().Click(window.left + window.width / 2, window.top + window.height / 2);
    }
  }
  return false;
}

}  // namespace napwell::bench
