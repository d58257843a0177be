#pragma once
// A benchmark's world: the harness's Xvfb display and Wine prefix, the practice room with the room
// "Lobby" open and "Tarvish" signed on, and the 64-bit napwell.exe beside it, so that nothing runs
// under emulation. The processes end with this object.
#include <memory>
#include <string>

#include "tests/e2e/session.h"

namespace napwell::bench {

inline constexpr char kOwner[] = "Tarvish";

// The napwell.exe measured: the win64 build's, or another build's (the one before a change, to
// measure both on the same machine in one run) named by NAPWELL_BENCH_EXE.
std::string NapwellExe();

class NapwellBesideRoom {
 public:
  // Starts the practice room; throws std::runtime_error when it does not get ready.
  NapwellBesideRoom();
  ~NapwellBesideRoom();

  // Starts napwell (NapwellExe() or the given exe) and waits for its loaded line; throws
  // std::runtime_error when it does not come.
  void StartNapwell() { StartNapwell(NapwellExe()); }
  void StartNapwell(const std::string& exe);
  // Ends the napwell started last, at once, as a crash would; a napwell started after it loads as
  // the only one.
  void EndNapwell() { napwell_.reset(); }
  // Clicks into the middle of the client's window (the room's transcript), as a person turning to
  // the room does, so that the client's window is the active one; false when the client has no
  // visible frame window.
  bool ActivateRoom();
  // Starts Wine's own Notepad, which takes the activation from the room as napwell's window does,
  // its caret blinking in its text as napwell's does in its locked box; it ends with this object
  // or at EndOtherWindow.
  void StartOtherWindow();
  void EndOtherWindow() { other_window_.reset(); }
  e2e::PracticeRoomDriver& room() { return room_; }
  e2e::ChildProcess& napwell() { return *napwell_; }

 private:
  e2e::Session session_;
  e2e::PracticeRoomDriver& room_;
  std::unique_ptr<e2e::ChildProcess> napwell_;
  std::unique_ptr<e2e::ChildProcess> other_window_;
};

}  // namespace napwell::bench
