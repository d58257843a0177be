#pragma once
// Windows API functions that first came after Windows XP SP3, from a tab-separated table: DLL
// (without ".dll"), function, the first Windows with it; lines starting with '#' are comments.
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace napwell {

class AfterXpTable {
 public:
  // Both throw std::runtime_error naming the line of a row without exactly three fields.
  static AfterXpTable Read(std::istream& rows);
  static AfterXpTable ReadFile(const std::filesystem::path& path);

  // The first Windows with the function, if the table lists it. DLL names match in any case, with
  // or without ".dll", and with '-' or '_' alike (the table writes "api-ms-win-..." names with
  // '_').
  std::optional<std::string> FirstWindowsWith(std::string_view dll,
                                              std::string_view function) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> first_windows_;
};

}  // namespace napwell
