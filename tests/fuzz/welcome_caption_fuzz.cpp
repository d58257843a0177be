// Any caption of a client window read as a welcome caption: the name found is always the text
// between "Welcome, " and the first "!", or nothing.
#include <cstdlib>
#include <string>

#include "client/lookups.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string caption(reinterpret_cast<const char*>(data), size);
  const std::string name = napwell::SignedOnNameFromCaption(caption);
  if (!name.empty()) {
    if (caption.rfind("Welcome, ", 0) != 0) std::abort();
    if (caption.compare(9, name.size(), name) != 0) std::abort();
    if (caption.size() <= 9 + name.size() || caption[9 + name.size()] != '!') std::abort();
    if (name.find('!') != std::string::npos) std::abort();
  }
  return 0;
}
