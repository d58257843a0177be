/*
 * Checks the reader against images made by BuildPeImage, so no real executables are needed. The
 * same imports are written and read back in both formats, with and without lookup tables, and an
 * image without imports must give an empty list. The last test damages one part of a good image at
 * a time and expects MalformedPe for each.
 */
#include "tests/xp_imports/pe_imports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "tests/xp_imports/pe_image_builder.h"

namespace napwell {
namespace {

// Overwrites four bytes in place. at() throws on a wrong offset instead of growing the image, so a
// mistaken case shows up as a test failure.
void PutU32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes.at(offset + i) = static_cast<std::byte>(value >> (8 * i));
}

// The ordinal stands between two names because the comparison covers order as well as content.
const std::vector<ImportedDll> kImports = {
    {"KERNEL32.dll", {"GetTickCount", "#17", "Sleep"}},
    {"USER32.dll", {"MessageBoxW"}},
};

TEST(PeImports, ReadsHeaderVersionsAndImportsOfBothFormats) {
  struct Case {
    const char* name;
    bool pe32_plus;
    bool with_lookup_tables;
  };
  const Case cases[] = {
      {"PE32", false, true},
      {"PE32+", true, true},
      {"PE32, address tables only", false, false},
      {"PE32+, address tables only", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The four version numbers all differ, so a swap of the two versions, or of major and minor,
    // would be noticed.
    const auto image = BuildPeImage({.pe32_plus = c.pe32_plus,
                                     .os_version = {5, 2},
                                     .subsystem_version = {6, 1},
                                     .imports = kImports,
                                     .with_lookup_tables = c.with_lookup_tables});
    const PeImports read = ReadPeImports(image.bytes);
    EXPECT_EQ(read.os_version, (PeVersion{5, 2}));
    EXPECT_EQ(read.subsystem_version, (PeVersion{6, 1}));
    EXPECT_EQ(read.dlls, kImports);
  }
}

// The builder leaves the import directory zero here, and the reader stops at that zero RVA. The OS
// version must still come back.
TEST(PeImports, ImageWithoutImportDirectoryImportsNothing) {
  PeImageLayout layout;
  layout.os_version = {5, 1};
  const auto image = BuildPeImage(layout);
  const PeImports read = ReadPeImports(image.bytes);
  EXPECT_EQ(read.os_version, (PeVersion{5, 1}));
  EXPECT_TRUE(read.dlls.empty());
}

// Checks only the type of the exception, not which part the message names. In the case of the cut
// file the first descriptor is still whole, but its DLL name lies beyond the cut. The closing NUL
// that another case removes belongs to "USER32.dll", because the builder writes the last DLL's
// name at the very end.
TEST(PeImports, DamagedImagesAreRejected) {
  struct Case {
    const char* name;
    std::function<void(BuiltPeImage&)> damage;
  };
  const Case cases[] = {
      {"no MZ signature", [](BuiltPeImage& image) { image.bytes[0] = std::byte{'X'}; }},
      {"PE header offset past the end",
       [](BuiltPeImage& image) { PutU32(image.bytes, 0x3C, 0xFFFFFF00); }},
      {"no PE signature",
       [](BuiltPeImage& image) { image.bytes[image.pe_header] = std::byte{'X'}; }},
      {"unknown optional header",
       [](BuiltPeImage& image) { image.bytes[image.optional_header] = std::byte{0x07}; }},
      {"import table in no section",
       [](BuiltPeImage& image) { PutU32(image.bytes, image.import_directory, 0x9000); }},
      {"file cut inside the import table",
       [](BuiltPeImage& image) { image.bytes.resize(image.section_data + 30); }},
      {"last name without its closing NUL", [](BuiltPeImage& image) { image.bytes.pop_back(); }},
      {"DLL name where the section has no file bytes",
       [](BuiltPeImage& image) {
         // The file goes on past the section's bytes (as with another section after it), but the
         // loader fills the section's tail with zeros rather than reading those bytes.
         const auto raw_size = static_cast<std::uint32_t>(image.bytes.size() - image.section_data);
         // The explicit length of 10 keeps the NUL, so a reader that did follow the address would
         // find a complete name and not fail.
         for (const char c : std::string_view("GDI32.dll\0", 10))
           image.bytes.push_back(std::byte(c));
         // For these imports raw_size is 169 (0xA9), so the virtual size becomes 0x10A9 while the
         // raw size stays 0xA9.
         PutU32(image.bytes, image.section_header + 8, raw_size + 0x1000);
         // Points the first descriptor's name at RVA 0x10A9, the first byte past the raw data but
         // still inside the enlarged section.
         PutU32(image.bytes, image.section_data + 12, kBuiltSectionRva + raw_size);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PeImageLayout layout;
    layout.imports = kImports;
    // Built anew for each case, so one case's damage does not reach the next.
    auto image = BuildPeImage(layout);
    c.damage(image);
    EXPECT_THROW(ReadPeImports(image.bytes), MalformedPe);
  }
}

}  // namespace
}  // namespace napwell
