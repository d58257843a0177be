/*
 * Turns ctest's allotment into a lane number, the number into a prefix path, and the path into an
 * exclusive flock. Each step's result feeds the next, and no state is shared but the lock file on
 * disk.
 */
#include "tests/e2e/wine_lanes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace e2e {

int LaneOfResourceGroup(const std::string& value) {
  constexpr std::string_view kId = "id:";
  const std::size_t comma = value.find(',');
  // Without a comma, find gives npos and substr keeps the whole value, so "id:5" is lane 5.
  const std::string_view id = std::string_view(value).substr(0, comma);
  int lane = -1;
  if (id.starts_with(kId)) {
    const char* first = id.data() + kId.size();
    const char* last = id.data() + id.size();
    const auto [end, error] = std::from_chars(first, last, lane);
    // The number must reach the comma: "id:2x" stops at the x and is refused.
    if (error != std::errc() || end != last || first == last) lane = -1;
  }
  if (lane < 0) throw std::invalid_argument("no lane in the resource group \"" + value + "\"");
  return lane;
}

int CurrentLane() {
  const char* group = std::getenv("CTEST_RESOURCE_GROUP_0_LANES");
  return group == nullptr ? 0 : LaneOfResourceGroup(group);
}

std::string LanePrefixPath(int lane) {
  const std::string first = NAPWELL_E2E_WINEPREFIX;
  return lane == 0 ? first : first + "-" + std::to_string(lane);
}

PrefixLock::PrefixLock(const std::string& prefix) {
  const std::string path = prefix + ".lock";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // O_CLOEXEC keeps programs executed later from inheriting the descriptor, which would hold the
  // lock after this object is gone.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw std::runtime_error("cannot open " + path);
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  std::fprintf(stderr, "%s is in use by another process; waiting for it\n", prefix.c_str());
  while (flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      // The destructor does not run when the constructor throws, so the descriptor is closed here.
      close(fd_);
      throw std::runtime_error("cannot lock " + path);
    }
  }
}

PrefixLock::~PrefixLock() { close(fd_); }

}  // namespace e2e
