/*
 * Reads a PE image's versions and import table straight from its file bytes. ReadPeImports walks
 * the headers, collects the sections into an AddressMap, and hands both Bytes and the map to
 * ReadImportTable, which calls ReadFunctions for each DLL. The tables refer to one another by RVA,
 * an address in the loaded image, so each such reference goes through AddressMap to become a file
 * offset before Bytes reads there. Both helpers throw MalformedPe with the name of the part that
 * could not be read.
 */
#include "tests/xp_imports/pe_imports.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace napwell {
namespace {

constexpr std::uint16_t kMzSignature = 0x5A4D;      // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::size_t kPeOffsetField = 0x3C;
constexpr std::size_t kCoffHeaderSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kImportDescriptorSize = 20;
constexpr std::uint32_t kImportDirectoryIndex = 1;
// Offsets in the optional header, the same in PE32 and PE32+ up to the data directories.
constexpr std::size_t kOsVersionField = 40;
constexpr std::size_t kSubsystemVersionField = 48;
// PE32+ widens the four stack and heap sizes before this field from 4 to 8 bytes, so the count
// sits 16 bytes later there.
constexpr std::size_t kPe32DirectoryCountField = 92;
constexpr std::size_t kPe32PlusDirectoryCountField = 108;

// Checked reads over a span it does not own: the image must outlive it. The what argument names
// the part being read and opens the error message.
class Bytes {
 public:
  explicit Bytes(std::span<const std::byte> bytes) : bytes_(bytes) {}

  std::uint64_t LittleEndian(std::size_t offset, std::size_t size, const std::string& what) const {
    // Comparing the offset first keeps the subtraction from wrapping, and offset + size is never
    // formed, so a huge offset from a damaged header cannot overflow.
    if (offset > bytes_.size() || bytes_.size() - offset < size) {
      throw MalformedPe(what + " lies past the end of the file");
    }
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 50 45 00 00 gives
    // 0x00004550. A size above 8 would not fit the result.
    for (std::size_t i = size; i-- > 0;) {
      value = value << 8 | std::to_integer<std::uint64_t>(bytes_[offset + i]);
    }
    return value;
  }
  std::uint16_t U16(std::size_t offset, const std::string& what) const {
    return static_cast<std::uint16_t>(LittleEndian(offset, 2, what));
  }
  std::uint32_t U32(std::size_t offset, const std::string& what) const {
    return static_cast<std::uint32_t>(LittleEndian(offset, 4, what));
  }
  // Stops at the first NUL, which is not part of the result. Reaching the end of the file without
  // one is an error, not the end of the name.
  std::string CString(std::size_t offset, const std::string& what) const {
    std::string text;
    for (std::size_t at = offset;; ++at) {
      if (at >= bytes_.size()) throw MalformedPe(what + " runs past the end of the file");
      const char c = static_cast<char>(bytes_[at]);
      if (c == '\0') return text;
      text.push_back(c);
    }
  }

 private:
  std::span<const std::byte> bytes_;
};

struct Section {
  std::uint32_t virtual_address;
  std::uint32_t virtual_size;
  std::uint32_t raw_size;
  std::uint32_t raw_offset;
};

// Turns RVAs into file offsets. A section at RVA 0x1000 with raw offset 0x200 puts RVA 0x105C at
// 0x200 + 0x5C = 0x25C.
class AddressMap {
 public:
  explicit AddressMap(std::vector<Section> sections) : sections_(std::move(sections)) {}

  std::size_t FileOffset(std::uint32_t rva, const std::string& what) const {
    for (const auto& section : sections_) {
      // Either size can be the larger: the raw size may include file padding, and the virtual size
      // may include a tail that exists only in memory.
      const std::uint32_t extent = std::max(section.virtual_size, section.raw_size);
      // Subtracting after the first test cannot wrap, whereas virtual_address + extent could
      // overflow 32 bits.
      if (rva < section.virtual_address || rva - section.virtual_address >= extent) continue;
      const std::uint32_t into = rva - section.virtual_address;
      // An address in the memory-only tail has no offset. Without this test the result would point
      // at whatever follows the section in the file.
      if (into >= section.raw_size)
        throw MalformedPe(what + " lies where its section has no file bytes");
      return std::size_t{section.raw_offset} + into;
    }
    throw MalformedPe(what + " lies in no section");
  }

 private:
  std::vector<Section> sections_;
};

// Follows one table from table_rva up to its zero entry and returns the functions in table order.
// Each entry's address is mapped anew, so a table without a zero entry fails once it leaves the
// section's file bytes.
std::vector<std::string> ReadFunctions(const Bytes& bytes, const AddressMap& map,
                                       std::uint32_t table_rva, bool pe32_plus,
                                       const std::string& dll) {
  const std::size_t entry_size = pe32_plus ? 8 : 4;
  // Bit 31 in PE32, bit 63 in PE32+.
  const std::uint64_t by_ordinal = std::uint64_t{1} << (entry_size * 8 - 1);
  std::vector<std::string> functions;
  for (std::uint32_t rva = table_rva;; rva += static_cast<std::uint32_t>(entry_size)) {
    const std::string what = dll + "'s import entry " + std::to_string(functions.size());
    const std::uint64_t entry = bytes.LittleEndian(map.FileOffset(rva, what), entry_size, what);
    if (entry == 0) return functions;
    if (entry & by_ordinal) {
      // The ordinal is the low 16 bits, so 0x80000011 gives "#17".
      functions.push_back("#" + std::to_string(entry & 0xFFFF));
    } else {
      // A hint (two bytes) comes before the name.
      const std::size_t hint =
          map.FileOffset(static_cast<std::uint32_t>(entry & 0x7FFFFFFF), what + "'s name");
      functions.push_back(bytes.CString(hint + 2, what + "'s name"));
    }
  }
}

// Only the table's start is mapped; the descriptors after it are read from consecutive file bytes.
// The end is the descriptor whose three fields read here are all zero, so the size in the import
// directory is not needed.
std::vector<ImportedDll> ReadImportTable(const Bytes& bytes, const AddressMap& map,
                                         std::uint32_t table_rva, bool pe32_plus) {
  std::vector<ImportedDll> dlls;
  const std::size_t table = map.FileOffset(table_rva, "the import table");
  for (std::size_t at = table;; at += kImportDescriptorSize) {
    const std::string what = "import descriptor " + std::to_string(dlls.size());
    const std::uint32_t lookup_table = bytes.U32(at, what);
    const std::uint32_t name = bytes.U32(at + 12, what);
    const std::uint32_t address_table = bytes.U32(at + 16, what);
    if (lookup_table == 0 && name == 0 && address_table == 0) return dlls;
    ImportedDll dll;
    dll.name = bytes.CString(map.FileOffset(name, what + "'s DLL name"), what + "'s DLL name");
    // Some linkers leave out the lookup table; the address table holds the same entries on file.
    dll.functions = ReadFunctions(bytes, map, lookup_table != 0 ? lookup_table : address_table,
                                  pe32_plus, dll.name);
    dlls.push_back(std::move(dll));
  }
}

}  // namespace

// Each step depends on the one before: the MZ header leads to the PE header, the COFF header gives
// the section count and the optional header's size, and the magic fixes the width of import
// entries and the place of the directory count. The versions are read before the imports, so an
// image without imports still returns them.
PeImports ReadPeImports(std::span<const std::byte> image) {
  const Bytes bytes(image);
  if (bytes.U16(0, "the MZ signature") != kMzSignature)
    throw MalformedPe("no MZ signature: not a Windows program");
  const std::size_t pe = bytes.U32(kPeOffsetField, "the PE header's offset");
  if (bytes.U32(pe, "the PE signature") != kPeSignature) throw MalformedPe("no PE signature");

  const std::size_t coff = pe + 4;
  const std::uint16_t section_count = bytes.U16(coff + 2, "the section count");
  const std::uint16_t optional_size = bytes.U16(coff + 16, "the optional header's size");
  const std::size_t optional = coff + kCoffHeaderSize;
  const std::uint16_t magic = bytes.U16(optional, "the optional header");
  if (magic != kPe32Magic && magic != kPe32PlusMagic)
    throw MalformedPe("neither a PE32 nor a PE32+ image");
  const bool pe32_plus = magic == kPe32PlusMagic;

  PeImports imports;
  imports.os_version = {bytes.U16(optional + kOsVersionField, "the OS version"),
                        bytes.U16(optional + kOsVersionField + 2, "the OS version")};
  imports.subsystem_version = {
      bytes.U16(optional + kSubsystemVersionField, "the subsystem version"),
      bytes.U16(optional + kSubsystemVersionField + 2, "the subsystem version")};

  std::vector<Section> sections;
  for (std::size_t i = 0; i < section_count; ++i) {
    // The section headers follow the optional header, whose size differs between images, so the
    // size stated in the COFF header is used.
    const std::size_t header = optional + optional_size + i * kSectionHeaderSize;
    const std::string what = "section header " + std::to_string(i);
    // The file stores the virtual size (at 8) before the virtual address (at 12), while Section
    // takes the address first.
    sections.push_back({bytes.U32(header + 12, what), bytes.U32(header + 8, what),
                        bytes.U32(header + 16, what), bytes.U32(header + 20, what)});
  }
  const AddressMap map(std::move(sections));

  const std::size_t directory_count_field =
      optional + (pe32_plus ? kPe32PlusDirectoryCountField : kPe32DirectoryCountField);
  const std::uint32_t directory_count = bytes.U32(directory_count_field, "the directory count");
  const std::size_t directories = directory_count_field + 4;
  // The count says how many directories the header holds. With one or none there is no import
  // entry, and the bytes in its place belong to something else.
  if (directory_count <= kImportDirectoryIndex) return imports;
  const std::uint32_t table_rva =
      bytes.U32(directories + 8 * kImportDirectoryIndex, "the import directory");
  if (table_rva == 0) return imports;
  imports.dlls = ReadImportTable(bytes, map, table_rva, pe32_plus);
  return imports;
}

PeImports ReadPeImportsFromFile(const std::filesystem::path& path) {
  // Binary mode keeps a Windows build from translating line ends or stopping at a 0x1A byte.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  std::vector<std::byte> image;
  std::transform(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(),
                 std::back_inserter(image), [](char c) { return static_cast<std::byte>(c); });
  try {
    return ReadPeImports(image);
  } catch (const MalformedPe& error) {
    // Thrown again as MalformedPe, so callers can still tell a damaged image from a file that did
    // not open.
    throw MalformedPe(path.string() + ": " + error.what());
  }
}

}  // namespace napwell
