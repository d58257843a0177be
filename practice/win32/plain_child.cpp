#include "practice/win32/plain_child.h"

#include <memory>

#include "base/win32/text_conversion.h"
#include "practice/win32/room_events.h"

namespace practice {

void OpenPlainChild(HWND mdi_area, ClientEvents& events, const std::string& caption) {
  ReportOpened(OpenMdiChild(mdi_area, std::make_unique<PlainChild>(events),
                            napwell::AnsiToWide(caption), RECT{200, 60, 500, 180}));
}

void ClosePlainChild(HWND mdi_area, const std::string& caption) {
  if (HWND child =
          FindWindowExW(mdi_area, nullptr, kChildClass, napwell::AnsiToWide(caption).c_str())) {
    CloseMdiChild(child);
  } else {
    ReportError("no window " + caption);
  }
}

}  // namespace practice
