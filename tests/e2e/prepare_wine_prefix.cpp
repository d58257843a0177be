// The e2e_wine_prefix fixture: creates the harness's Wine prefix once (about 30 s), on a display
// of its own, and leaves no Wine process or display behind.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tests/e2e/session.h"
#include "tests/e2e/wine.h"
#include "tests/e2e/xvfb_display.h"

int main() {
  const std::string prefix = e2e::WinePrefixPath();
  if (e2e::WinePrefixIsReady(prefix)) {
    std::printf("Wine prefix %s is ready\n", prefix.c_str());
    return 0;
  }
  try {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::create_directories(e2e::ArtifactsRoot());
    const std::string log = e2e::ArtifactsRoot() + "/wine_prefix.log";
    {
      const std::unique_ptr<e2e::XvfbDisplay> display = e2e::XvfbDisplay::Start(log);
      e2e::CreateWinePrefix(prefix, display->name(), log);
      e2e::KillWineServer(prefix);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::printf("created Wine prefix %s in %.1f s\n", prefix.c_str(), seconds.count());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "could not create the Wine prefix: %s\n", error.what());
    return 1;
  }
}
