#pragma once
// The local time of day from the system clock.
#include <windows.h>

#include <string>

#include "core/ports.h"

namespace napwell {

class SystemLocalClock final : public LocalClock {
 public:
  std::string TimeOfDay() override {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const auto two_digits = [](unsigned value) {
      return std::string{static_cast<char>('0' + value / 10 % 10),
                         static_cast<char>('0' + value % 10)};
    };
    return two_digits(now.wHour) + ":" + two_digits(now.wMinute);
  }
};

}  // namespace napwell
