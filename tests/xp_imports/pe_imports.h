#pragma once
// The header versions and the import table of a Windows exe or DLL (PE32 or PE32+), read from the
// file's bytes without loading it.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace napwell {

struct PeVersion {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  friend auto operator<=>(const PeVersion&, const PeVersion&) = default;
};

struct ImportedDll {
  std::string name;  // as the image spells it, e.g. "KERNEL32.dll"
  // By name; a function imported by ordinal only is "#" and its ordinal.
  std::vector<std::string> functions;
  friend bool operator==(const ImportedDll&, const ImportedDll&) = default;
};

struct PeImports {
  PeVersion os_version;
  PeVersion subsystem_version;
  std::vector<ImportedDll> dlls;
};

class MalformedPe : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both throw MalformedPe when the bytes are not a PE image or a part lies outside them; the second
// throws std::runtime_error when the file cannot be read.
PeImports ReadPeImports(std::span<const std::byte> image);
PeImports ReadPeImportsFromFile(const std::filesystem::path& path);

}  // namespace napwell
