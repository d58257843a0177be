#pragma once
// The end-to-end tests run in lanes: each lane has a Wine prefix of its own, and so a wineserver
// of its own, and runs one test at a time. ctest hands a test its lane when it runs with the
// resource spec file of the build tree (resource type "lanes"); a test run without one (a single
// test from ctest, or the test binary itself) takes lane 0. A session holds its lane's prefix lock
// while it lives, so two tests that land in the same lane take turns instead of sharing a
// wineserver; so does run_under_wine with the prefix it is given.
#include <string>

namespace e2e {

// The lane in ctest's value of CTEST_RESOURCE_GROUP_0_LANES, "id:N,slots:1". Throws
// std::invalid_argument when the value names no lane.
int LaneOfResourceGroup(const std::string& value);
// This test's lane: the one ctest allotted, else 0.
int CurrentLane();

// The Wine prefix of a lane: lane 0's is the build tree's "wineprefix", lane N's "wineprefix-N".
std::string LanePrefixPath(int lane);

// Holds the lock of a Wine prefix (a file beside it) until destroyed; waits while another process
// holds it.
class PrefixLock {
 public:
  explicit PrefixLock(const std::string& prefix);
  ~PrefixLock();
  PrefixLock(const PrefixLock&) = delete;
  PrefixLock& operator=(const PrefixLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace e2e
