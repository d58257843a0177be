#pragma once
// The keyword box: a real "Edit" control in the toolbar's "_AOL_Combobox". A space typed with
// WM_CHAR goes to the end of the text (a keyword set with WM_SETTEXT leaves the caret at its
// start), and WM_CHAR 13 tells the parent, through WM_COMMAND with kEnterPressed, to go.
#include <windows.h>

namespace practice {

HWND CreateKeywordBox(HWND combobox, int id);

}  // namespace practice
