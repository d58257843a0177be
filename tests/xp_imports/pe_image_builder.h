#pragma once
// Small PE images built in memory for the reader's tests: the headers and one section that holds
// the import table, and nothing else.
#include <cstddef>
#include <vector>

#include "tests/xp_imports/pe_imports.h"

namespace napwell {

struct PeImageLayout {
  bool pe32_plus = false;
  PeVersion os_version{4, 0};
  PeVersion subsystem_version{4, 0};
  std::vector<ImportedDll> imports;  // a function named "#N" is imported by ordinal N
  // Without them, as some linkers write images, only the address tables name the functions.
  bool with_lookup_tables = true;
};

struct BuiltPeImage {
  std::vector<std::byte> bytes;
  // File offsets of the parts that tests damage.
  std::size_t pe_header = 0;
  std::size_t optional_header = 0;
  std::size_t import_directory = 0;
  std::size_t section_header = 0;
  std::size_t section_data = 0;
};

inline constexpr std::uint32_t kBuiltSectionRva = 0x1000;

BuiltPeImage BuildPeImage(const PeImageLayout& layout);

}  // namespace napwell
