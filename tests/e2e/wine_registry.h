#pragma once
// The one registry setting the harness makes in its Wine prefix: the screen's dots per inch.
// Wine keeps the registry in text files that its server loads when it starts and writes when it
// ends, so they are edited only while the prefix's server is down.
#include <string>

namespace e2e {

// The registry text with "name"=dword:VALUE in the key's section, replacing the value there or
// adding it at the section's end; a missing section is added at the end of the text.
std::string WithRegistryDword(const std::string& registry, const std::string& key,
                              const std::string& name, unsigned value);

// Sets the dpi that every program of the prefix sees, in each key Wine reads it from. The
// prefix's wineserver must be down.
void SetWineDpi(const std::string& prefix, int dpi);

}  // namespace e2e
