#pragma once
// How a test failure shows an away line. Every test that compares away lines includes this, so
// that GoogleTest's printer for them is the same in each test source.
#include <ostream>

#include "core/ports.h"

namespace napwell {

inline void PrintTo(const AwayLine& line, std::ostream* out) {
  *out << "{" << line.time << " " << line.room << " " << line.speaker << ": \"" << line.text
       << "\"}";
}

}  // namespace napwell
