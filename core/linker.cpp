/*
 * Formats a site link as a chat line and shuts the linker, hiding its window only after the
 * announcement returns.
 */
#include "core/linker.h"

namespace napwell {

std::string ComposeLinkLine(const std::string& site_name, const std::string& site_url) {
  return "< a href=" + site_url + ">" + site_name + "</a>";
}

void UnloadLinker(LinkerWindow& linker, Announcer& announcer) {
  linker.ClearBoxes();
  announcer.Announce(text::kLinkerUnloaded);
  linker.Hide();
}

}  // namespace napwell
