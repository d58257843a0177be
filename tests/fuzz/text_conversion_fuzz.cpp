// Any bytes as text crossing between napwell and a window: conversion never fails, what comes back
// from UTF-16 is valid UTF-8, and valid UTF-8 survives the round trip unchanged.
#include <cstdlib>
#include <string>

#include "base/utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string once = napwell::Utf16ToUtf8(napwell::Utf8ToUtf16(bytes));
  if (napwell::Utf16ToUtf8(napwell::Utf8ToUtf16(once)) != once) std::abort();
  if (once.find("\xEF\xBF\xBD") == std::string::npos && once != bytes) std::abort();

  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
  const std::string from_units = napwell::Utf16ToUtf8(units);
  if (napwell::Utf16ToUtf8(napwell::Utf8ToUtf16(from_units)) != from_units) std::abort();
  return 0;
}
