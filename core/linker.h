#pragma once
#include <string>

#include "core/announcements.h"
#include "core/ports.h"

namespace napwell {

// "< a href=" url ">" name "</a>", nothing trimmed or escaped.
std::string ComposeLinkLine(const std::string& site_name, const std::string& site_url);

// The linker's "x" and the command exitlinker: empty both boxes, announce, hide the window.
void UnloadLinker(LinkerWindow& linker, Announcer& announcer);

}  // namespace napwell
