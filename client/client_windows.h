#pragma once
// The chat client's fixed window classes and captions, and the two windows every walk starts from.
#include <array>
#include <vector>

#include "client/window_ops.h"

namespace napwell {

namespace client_class {
inline constexpr char kFrame[] = "AOL Frame25";
inline constexpr char kMdiArea[] = "MDIClient";
inline constexpr char kChild[] = "AOL Child";
inline constexpr char kRichText[] = "RICHCNTL";
inline constexpr char kListbox[] = "_AOL_Listbox";
inline constexpr char kIcon[] = "_AOL_Icon";
inline constexpr char kStatic[] = "_AOL_Static";
inline constexpr char kToolbarOuter[] = "AOL Toolbar";
inline constexpr char kToolbarInner[] = "_AOL_Toolbar";
inline constexpr char kCombobox[] = "_AOL_Combobox";
inline constexpr char kEdit[] = "Edit";
inline constexpr char kMessageBox[] = "#32770";
inline constexpr char kButton[] = "Button";
// The instant-message window's first of these shows whom the message goes to, "To: NAME".
inline constexpr char kRecipient[] = "Static";
}  // namespace client_class

namespace client_caption {
inline constexpr char kInstantMessage[] = "Send Instant Message";
inline constexpr char kMessageBox[] = "America Online";
}  // namespace client_caption

// The keyword box's chain under the client frame, outermost first: the first window of each class
// inside the one before.
inline constexpr std::array<const char*, 4> kKeywordBoxChain = {
    client_class::kToolbarOuter, client_class::kToolbarInner, client_class::kCombobox,
    client_class::kEdit};

// The top-level "AOL Frame25"; 0 when the client is not running.
WindowHandle FindClientFrame(WindowOps& ops);
// The first "MDIClient" child of the client frame; 0 when there is none.
WindowHandle FindMdiArea(WindowOps& ops);
// The first "MDIClient" child of the given frame; 0 when there is none.
WindowHandle FindMdiArea(WindowOps& ops, WindowHandle frame);
// The windows of the keyword box's chain found one inside the other under the given frame,
// outermost first, up to the first one missing: all of them when the keyword box is there.
std::vector<WindowHandle> FollowKeywordBoxChain(WindowOps& ops, WindowHandle frame);
// The keyword box in the client frame; 0 when any window of its chain is missing.
WindowHandle FindKeywordBox(WindowOps& ops);

}  // namespace napwell
