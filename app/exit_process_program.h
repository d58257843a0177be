#pragma once
#include <windows.h>

#include "core/ports.h"

namespace napwell {

// Ending napwell: at once, with no unload handling and nothing more sent.
class ExitProcessProgram final : public Program {
 public:
  [[noreturn]] void End() override { ExitProcess(0); }
};

}  // namespace napwell
