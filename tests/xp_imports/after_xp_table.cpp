/*
 * Loads the tab-separated table into a map from a DLL and function pair to a Windows version, and
 * looks pairs up in it. Rows and lookups both send the DLL name through TableDllName, so different
 * spellings meet in one key, while function names are compared exactly. ReadFile opens the file,
 * lets Read parse it and puts the path before Read's error.
 */
#include "tests/xp_imports/after_xp_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace napwell {
namespace {

// Lowercasing comes before the suffix test, so ".DLL" is cut as well. One suffix goes at most:
// "kernel32.dll.dll" becomes "kernel32.dll", which is not the key "kernel32".
std::string TableDllName(std::string_view dll) {
  std::string name(dll);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
    return c == '-' ? '_' : static_cast<char>(std::tolower(c));
  });
  if (name.ends_with(".dll")) name.resize(name.size() - 4);
  return name;
}

std::vector<std::string> TabFields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(row.substr(start, tab - start));
  }
  // What follows the last tab is a field too, even when empty, so n tabs give n + 1 fields.
  fields.push_back(row.substr(start));
  return fields;
}

}  // namespace

AfterXpTable AfterXpTable::Read(std::istream& rows) {
  AfterXpTable table;
  std::string row;
  // Skipped comments and blank rows count as well, so the number in an error is the row's place in
  // the file.
  for (int line = 1; std::getline(rows, row); ++line) {
    if (row.empty() || row.starts_with('#')) continue;
    const auto fields = TabFields(row);
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
      throw std::runtime_error("line " + std::to_string(line) +
                               ": expected DLL, function and Windows version, separated by tabs");
    }
    // A later row for the same DLL and function replaces the earlier one.
    table.first_windows_[{TableDllName(fields[0]), fields[1]}] = fields[2];
  }
  return table;
}

AfterXpTable AfterXpTable::ReadFile(const std::filesystem::path& path) {
  std::ifstream rows(path);
  if (!rows) throw std::runtime_error("cannot open " + path.string());
  try {
    return Read(rows);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

std::optional<std::string> AfterXpTable::FirstWindowsWith(std::string_view dll,
                                                          std::string_view function) const {
  const auto found = first_windows_.find(std::pair{TableDllName(dll), std::string(function)});
  if (found == first_windows_.end()) return std::nullopt;
  return found->second;
}

}  // namespace napwell
