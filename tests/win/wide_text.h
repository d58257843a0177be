#pragma once
// The wide text of Windows' calls as UTF-8, for the test programs' output.
#include <string>
#include <string_view>

#include "base/utf16.h"

inline std::string Utf8FromWide(std::wstring_view wide) {
  return napwell::Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}
