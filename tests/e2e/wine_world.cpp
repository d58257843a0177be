/*
 * Settles the display first, then clears the prefix of its old wineserver, so that a server
 * started later belongs to display_.
 */
#include "tests/e2e/wine_world.h"

#include "tests/e2e/wine.h"

namespace e2e {

WineWorld::WineWorld(std::string prefix, const std::string& given_display,
                     const std::string& xvfb_log)
    : prefix_(std::move(prefix)) {
  if (given_display.empty()) {
    xvfb_ = XvfbDisplay::Start(xvfb_log);
    display_ = xvfb_->name();
  } else {
    display_ = given_display;
  }
  KillWineServer(prefix_);
}

// This body runs before the members are destroyed, so xvfb_ outlives the server.
WineWorld::~WineWorld() { KillWineServer(prefix_); }

Environment WineWorld::ProgramEnvironment() const { return WineEnvironment(prefix_, display_); }

}  // namespace e2e
