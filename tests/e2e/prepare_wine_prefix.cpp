// The e2e_wine_prefix fixture: makes the Wine prefix of every lane (wine_lanes.h), the first one
// with Wine (about 30 s) on a display of its own and the others as copies of it, and leaves no
// Wine process or display behind.
//
//   prepare_wine_prefix [LANES]     (1 unless given: lane 0's prefix alone)
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tests/e2e/session.h"
#include "tests/e2e/wine.h"
#include "tests/e2e/wine_lanes.h"
#include "tests/e2e/wine_world.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void PrepareFirstLane(const std::string& log) {
  const std::string prefix = e2e::LanePrefixPath(0);
  if (e2e::WinePrefixIsReady(prefix)) {
    std::printf("Wine prefix %s is ready\n", prefix.c_str());
    return;
  }
  const auto started = Clock::now();
  {
    const e2e::WineWorld world(prefix, "", log);
    e2e::CreateWinePrefix(prefix, world.display(), log);
  }
  std::printf("created Wine prefix %s in %.1f s\n", prefix.c_str(), SecondsSince(started));
}

void PrepareLaneCopy(int lane, const std::string& log) {
  const e2e::PrefixLock lock(e2e::LanePrefixPath(lane));
  const std::string prefix = e2e::LanePrefixPath(lane);
  if (e2e::WinePrefixIsReady(prefix)) {
    std::printf("Wine prefix %s is ready\n", prefix.c_str());
    return;
  }
  const auto started = Clock::now();
  e2e::CopyWinePrefix(e2e::LanePrefixPath(0), prefix, log);
  std::printf("copied Wine prefix %s in %.1f s\n", prefix.c_str(), SecondsSince(started));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const int lanes = argc > 1 ? std::stoi(argv[1]) : 1;
    std::filesystem::create_directories(e2e::ArtifactsRoot());
    const std::string log = e2e::ArtifactsRoot() + "/wine_prefix.log";
    // Lane 0's server stays down while its prefix is copied.
    const e2e::PrefixLock first_lane_lock(e2e::LanePrefixPath(0));
    PrepareFirstLane(log);
    for (int lane = 1; lane < lanes; ++lane) PrepareLaneCopy(lane, log);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "could not prepare the Wine prefixes: %s\n", error.what());
    return 1;
  }
}
