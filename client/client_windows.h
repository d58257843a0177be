#pragma once
// The chat client's fixed window classes and captions, and the two windows every walk starts from.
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
}  // namespace client_class

namespace client_caption {
inline constexpr char kInstantMessage[] = "Send Instant Message";
inline constexpr char kMessageBox[] = "America Online";
}  // namespace client_caption

// The top-level "AOL Frame25"; 0 when the client is not running.
WindowHandle FindClientFrame(WindowOps& ops);
// The first "MDIClient" child of the client frame; 0 when there is none.
WindowHandle FindMdiArea(WindowOps& ops);

}  // namespace napwell
