/*
 * Edits Wine's registry files as plain text. The text function finds a key's section, then
 * replaces the value's line or inserts one, and leaves everything else as it was. The dpi setter
 * applies it to the user's and the system's file in turn, reading each file whole and writing it
 * back only when the text has changed.
 */
#include "tests/e2e/wine_registry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A key's name as Wine's registry files write it: every backslash doubled.
std::string FileKeyName(const std::string& key) {
  std::string escaped;
  for (char c : key) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SetDwordInFile(const fs::path& path, const std::string& key, const std::string& name,
                    unsigned value) {
  const std::string before = ReadWhole(path);
  const std::string after = WithRegistryDword(before, key, name, value);
  if (after == before) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << after;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string WithRegistryDword(const std::string& registry, const std::string& key,
                              const std::string& name, unsigned value) {
  char dword[16];
  // Eight hex digits, as in the files: 144 becomes 00000090.
  std::snprintf(dword, sizeof dword, "%08x", value);
  const std::string value_line = "\"" + name + "\"=dword:" + dword + "\n";
  // The leading newline ties the match to the start of a line, and the closing bracket keeps
  // "Control Panel" from matching the section of "Control Panel\Desktop".
  const std::string header = "\n[" + FileKeyName(key) + "]";

  // A header is followed by a space and a number, or by the end of its line; both forms are tried.
  std::size_t section = registry.find(header + " ");
  if (section == std::string::npos) section = registry.find(header + "\n");
  if (section == std::string::npos) {
    std::string added = registry;
    if (!added.empty() && added.back() != '\n') added += '\n';
    // substr(1) drops the newline that served only the search, and 0 stands where other headers
    // have their number.
    return added + header.substr(1) + " 0\n" + value_line;
  }
  // section is the newline before the header, so the search starts one past it to find the end of
  // the header's own line.
  const std::size_t body = registry.find('\n', section + 1) + 1;
  std::size_t end = registry.find("\n[", body);
  // The end lies just past the newline before the next header, so that newline still belongs to
  // this section.
  end = end == std::string::npos ? registry.size() : end + 1;

  const std::string name_prefix = "\"" + name + "\"=";
  for (std::size_t line = body; line < end;) {
    const std::size_t next = registry.find('\n', line);
    const std::size_t line_end = next == std::string::npos || next >= end ? end : next + 1;
    // The quotes and the equals sign are part of the comparison, so a longer name that begins the
    // same way does not match.
    if (registry.compare(line, name_prefix.size(), name_prefix) == 0) {
      return registry.substr(0, line) + value_line + registry.substr(line_end);
    }
    line = line_end;
  }
  // Sections end with an empty line; the value goes in before it.
  std::size_t insert_at = end;
  // With a section ending in "60\n\n", this steps back over the second newline only, and the new
  // line lands between the two.
  while (insert_at > body && registry[insert_at - 1] == '\n' && registry[insert_at - 2] == '\n') {
    --insert_at;
  }
  return registry.substr(0, insert_at) + value_line + registry.substr(insert_at);
}

void SetWineDpi(const std::string& prefix, int dpi) {
  const fs::path root(prefix);
  const auto value = static_cast<unsigned>(dpi);
  SetDwordInFile(root / "user.reg", "Control Panel\\Desktop", "LogPixels", value);
  SetDwordInFile(root / "system.reg",
                 "System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts",
                 "LogPixels", value);
}

}  // namespace e2e
