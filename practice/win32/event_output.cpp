#include "practice/win32/event_output.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "practice/event_line.h"

namespace practice {

void PrepareEventOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
}

void EmitEvent(std::initializer_list<std::string_view> fields) {
  const std::string line = FormatEventLine(fields);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace practice
