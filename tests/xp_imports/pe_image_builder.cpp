/*
 * Lays out a minimal PE file byte by byte: MZ and PE signatures, COFF header, optional header, one
 * section header, then the section with the import table at file offset 0x200. ImportSection
 * builds the section on its own, with addresses that already assume it is mapped at
 * kBuiltSectionRva, and BuildPeImage appends it behind the headers. The image records where its
 * parts begin, so that tests can overwrite them. Fields that are not written stay zero.
 */
#include "tests/xp_imports/pe_image_builder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace napwell {
namespace {

constexpr std::size_t kPeHeader = 0x80;
constexpr std::size_t kSectionFileOffset = 0x200;
constexpr std::size_t kDescriptorSize = 20;

// Writes the low size bytes of value in little-endian order, so 0x5A4D with size 2 becomes 4D 5A,
// "MZ". The vector grows with zeros when the field lies past its end, which also fills any gap
// before it.
void Put(std::vector<std::byte>& bytes, std::size_t offset, std::uint64_t value, std::size_t size) {
  if (bytes.size() < offset + size) bytes.resize(offset + size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[offset + i] = static_cast<std::byte>(value >> (8 * i));
}

std::size_t AppendString(std::vector<std::byte>& bytes, std::string_view text) {
  const std::size_t offset = bytes.size();
  for (const char c : text) bytes.push_back(static_cast<std::byte>(c));
  bytes.push_back(std::byte{0});
  return offset;
}

// The descriptors come first, then for each DLL its lookup table, address table, hints with
// function names, and DLL name. For two DLLs in PE32, the first with three functions, the
// descriptors take 3 * 20 = 60 bytes, the lookup table starts at 60, the address table at 76 and
// the first hint at 92, which is RVA 0x105C.
std::vector<std::byte> ImportSection(const PeImageLayout& layout) {
  const std::size_t entry_size = layout.pe32_plus ? 8 : 4;
  // The top bit of an entry marks an import by ordinal: in PE32, "#17" becomes 0x80000011.
  const std::uint64_t by_ordinal = std::uint64_t{1} << (entry_size * 8 - 1);
  // One descriptor more than there are DLLs stays zero and ends the list.
  std::vector<std::byte> section((layout.imports.size() + 1) * kDescriptorSize);
  for (std::size_t d = 0; d < layout.imports.size(); ++d) {
    const auto& dll = layout.imports[d];
    // The extra entry stays zero and ends the table.
    const std::size_t table_size = (dll.functions.size() + 1) * entry_size;
    const std::size_t lookup_table = section.size();
    const std::size_t address_table = lookup_table + table_size;
    section.resize(address_table + table_size);
    for (std::size_t f = 0; f < dll.functions.size(); ++f) {
      const std::string& function = dll.functions[f];
      std::uint64_t entry = 0;
      if (function.starts_with('#')) {
        entry = by_ordinal | std::stoull(function.substr(1));
      } else {
        const std::size_t hint = section.size();
        Put(section, hint, 0, 2);
        AppendString(section, function);
        entry = kBuiltSectionRva + hint;
      }
      if (layout.with_lookup_tables) Put(section, lookup_table + f * entry_size, entry, entry_size);
      Put(section, address_table + f * entry_size, entry, entry_size);
    }
    const std::size_t name = AppendString(section, dll.name);
    const std::size_t descriptor = d * kDescriptorSize;
    // Without lookup tables their room is still reserved, but this field is zero, which sends the
    // reader to the address table.
    Put(section, descriptor, layout.with_lookup_tables ? kBuiltSectionRva + lookup_table : 0, 4);
    Put(section, descriptor + 12, kBuiltSectionRva + name, 4);
    Put(section, descriptor + 16, kBuiltSectionRva + address_table, 4);
  }
  return section;
}

}  // namespace

BuiltPeImage BuildPeImage(const PeImageLayout& layout) {
  BuiltPeImage image;
  auto& bytes = image.bytes;
  Put(bytes, 0, 0x5A4D, 2);
  Put(bytes, 0x3C, kPeHeader, 4);
  image.pe_header = kPeHeader;
  Put(bytes, kPeHeader, 0x00004550, 4);

  const std::size_t coff = kPeHeader + 4;
  // The data directories start 16 bytes later in PE32+. The directory count is the four bytes just
  // before them.
  const std::size_t directories_at = layout.pe32_plus ? 112 : 96;
  const std::size_t optional_size = directories_at + 16 * 8;
  Put(bytes, coff, layout.pe32_plus ? 0x8664 : 0x14C, 2);
  Put(bytes, coff + 2, 1, 2);
  Put(bytes, coff + 16, optional_size, 2);

  const std::size_t optional = coff + 20;
  image.optional_header = optional;
  Put(bytes, optional, layout.pe32_plus ? 0x20B : 0x10B, 2);
  Put(bytes, optional + 40, layout.os_version.major, 2);
  Put(bytes, optional + 42, layout.os_version.minor, 2);
  Put(bytes, optional + 48, layout.subsystem_version.major, 2);
  Put(bytes, optional + 50, layout.subsystem_version.minor, 2);
  Put(bytes, optional + directories_at - 4, 16, 4);

  const std::vector<std::byte> section = ImportSection(layout);
  // The import directory is the second entry, eight bytes in. With no imports it stays zero,
  // although the section is still appended.
  image.import_directory = optional + directories_at + 8;
  if (!layout.imports.empty()) {
    Put(bytes, image.import_directory, kBuiltSectionRva, 4);
    Put(bytes, image.import_directory + 4, section.size(), 4);
  }

  // The headers end before 0x200 in both formats (at 416 or 432 bytes), so this only pads. It must
  // come before the section name is copied, because that copy does not grow the vector.
  bytes.resize(kSectionFileOffset);
  image.section_header = optional + optional_size;
  const std::string_view section_name = ".idata";
  std::transform(section_name.begin(), section_name.end(), bytes.begin() + image.section_header,
                 [](char c) { return static_cast<std::byte>(c); });
  Put(bytes, image.section_header + 8, section.size(), 4);
  Put(bytes, image.section_header + 12, kBuiltSectionRva, 4);
  Put(bytes, image.section_header + 16, section.size(), 4);
  Put(bytes, image.section_header + 20, kSectionFileOffset, 4);

  image.section_data = kSectionFileOffset;
  bytes.insert(bytes.end(), section.begin(), section.end());
  return image;
}

}  // namespace napwell
