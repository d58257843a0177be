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

// The title bars of the main window and the linker: "^" and "v" (Label9, Label10) at one place,
// the title (Label7), "-" (Label12; the commands window's too), and the bare picture between "^"
// and the title.
inline constexpr TwipPoint kRoll = Centre({0, 0, 255, 255});
inline constexpr TwipPoint kTitle = Centre({480, 0, 735, 255});
inline constexpr TwipPoint kMinimize = Centre({1320, 0, 255, 255});
inline constexpr TwipPoint kBareTitleBar = {367, 127};
// The start and stop buttons (Label13, Label14) in Frame3 at 0, 720.
inline constexpr TwipPoint kMainStart = Centre({120, 240, 615, 200}, {0, 720});
inline constexpr TwipPoint kMainStop = Centre({120, 480, 615, 195}, {0, 720});

// The commands window's title bar between its title and "-": the bare picture.
inline constexpr TwipPoint kCommandsBareTitleBar = {1000, 127};

// The linker: Text1 and Text2 in Frame1 at 0, 240; "send" and "clear" in Frame2 at 0, 840.
inline constexpr TwipPoint kLinkerSiteNameBox = Centre({120, 255, 735, 270}, {0, 240});
inline constexpr TwipPoint kLinkerSiteUrlBox = Centre({960, 255, 735, 270}, {0, 240});
inline constexpr TwipPoint kLinkerSend = Centre({120, 240, 735, 195}, {0, 840});
inline constexpr TwipPoint kLinkerClear = Centre({960, 240, 735, 195}, {0, 840});

}  // namespace e2e::layout
