#pragma once
// The control classes of the client's windows, registered under the client's class names:
// "RICHCNTL" (the system's rich-text control, RichEdit 2.0), "_AOL_Icon" (a push icon),
// "_AOL_Static", "_AOL_Listbox", and the plain containers "AOL Toolbar", "_AOL_Toolbar" and
// "_AOL_Combobox".
#include <windows.h>

namespace practice {

// Notification codes that the controls send to their parent in WM_COMMAND.
inline constexpr WORD kEnterPressed = 0x7001;     // a single-line RICHCNTL got WM_CHAR 13
inline constexpr WORD kIconPressed = BN_CLICKED;  // an _AOL_Icon got a press and a release

inline constexpr wchar_t kRichTextClass[] = L"RICHCNTL";
inline constexpr wchar_t kIconClass[] = L"_AOL_Icon";
inline constexpr wchar_t kStaticClass[] = L"_AOL_Static";
inline constexpr wchar_t kListboxClass[] = L"_AOL_Listbox";
inline constexpr wchar_t kOuterToolbarClass[] = L"AOL Toolbar";
inline constexpr wchar_t kToolbarClass[] = L"_AOL_Toolbar";
inline constexpr wchar_t kComboboxClass[] = L"_AOL_Combobox";

void RegisterClientControlClasses(HINSTANCE instance);

// A child control of the given class, caption, style and control id, in the parent's default font.
HWND CreateControl(HWND parent, const wchar_t* class_name, const wchar_t* caption, DWORD style,
                   int id);

}  // namespace practice
