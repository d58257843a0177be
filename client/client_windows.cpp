#include "client/client_windows.h"

#include <optional>

namespace napwell {

WindowHandle FindClientFrame(WindowOps& ops) {
  return ops.FindWindowA(client_class::kFrame, std::nullopt);
}

WindowHandle FindMdiArea(WindowOps& ops) {
  return ops.FindWindowExA(FindClientFrame(ops), 0, client_class::kMdiArea, std::nullopt);
}

}  // namespace napwell
