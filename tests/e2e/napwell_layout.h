#pragma once
// Where napwell's controls lie, as the centres of their rectangles in twips of their window's
// client area: each control's place inside its container plus the container's place.
#include "tests/e2e/napwell_windows.h"

namespace e2e::layout {

// Every title bar: "x" (Label11) on Picture1 at 0, 0.
inline constexpr TwipPoint kClose = Centre({1560, 0, 255, 255});

// The main window: Text1 in Frame1 at 0, 240; Text2 in Frame2 at 960, 240.
inline constexpr TwipPoint kMainHandleBox = Centre({120, 165, 615, 270}, {0, 240});
inline constexpr TwipPoint kMainReasonBox = Centre({120, 165, 615, 270}, {960, 240});

// The linker: Text1 and Text2 in Frame1 at 0, 240; "send" and "clear" in Frame2 at 0, 840.
inline constexpr TwipPoint kLinkerSiteNameBox = Centre({120, 255, 735, 270}, {0, 240});
inline constexpr TwipPoint kLinkerSiteUrlBox = Centre({960, 255, 735, 270}, {0, 240});
inline constexpr TwipPoint kLinkerSend = Centre({120, 240, 735, 195}, {0, 840});
inline constexpr TwipPoint kLinkerClear = Centre({960, 240, 735, 195}, {0, 840});

}  // namespace e2e::layout
