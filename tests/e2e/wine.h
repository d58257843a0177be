#pragma once
// Wine for the tests: the environment of a prefix on a display, the prefix's creation, and its
// wineserver's start and end. A server serves one display: it is started by the first Wine
// program, or by StartWineServer, and any server of the prefix is killed before the prefix is used
// on a new display (wine_world.h).
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/e2e/child_process.h"

namespace e2e {

inline constexpr char kWine32Loader[] = "/usr/lib/wine/wine";
inline constexpr char kWine64Loader[] = "/usr/lib/wine/wine64";
inline constexpr char kWineServer[] = "/usr/lib/wine/wineserver";

// WINEPREFIX, DISPLAY, no debug channels, and no offer to install Mono or Gecko.
Environment WineEnvironment(const std::string& prefix, const std::string& display);

// True once CreateWinePrefix has finished for the prefix.
bool WinePrefixIsReady(const std::string& prefix);
// Creates the prefix (wineboot --init, 32-bit side included) unless it is ready; a half-made one
// is removed first. Throws std::runtime_error on failure.
void CreateWinePrefix(const std::string& prefix, const std::string& display,
                      const std::string& log_path);

// Makes `copy` a copy of the ready prefix `original` (whose wineserver must be down), unless it is
// ready; a half-made copy is removed first. Throws std::runtime_error on failure.
void CopyWinePrefix(const std::string& original, const std::string& copy,
                    const std::string& log_path);

// Starts the prefix's wineserver for the display, to run until it is killed, and returns its
// process id. Throws std::runtime_error on failure.
pid_t StartWineServer(const std::string& prefix, const std::string& display,
                      const std::string& log_path);
// The wineserver serving the prefix: its working directory is "server-<dev>-<inode>" of the
// prefix directory, in hexadecimal.
std::optional<pid_t> FindWineServer(const std::string& prefix);

// Kills the prefix's wineserver and every Wine process it serves, and waits until it is gone.
void KillWineServer(const std::string& prefix);

}  // namespace e2e
