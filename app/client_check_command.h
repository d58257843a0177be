#pragma once
// "napwell /check" on Windows: the switch read from the command line, the check made through the
// Win32 window calls, the report shown in a message box or written to the file.
#include <optional>

namespace napwell {

// When the command line holds the check switch, makes the check without starting napwell and
// returns the exit code: 0 when everything napwell needs was found, 1 when not, 2 when the report
// file could not be written (nothing is shown then). None without the switch.
std::optional<int> RunClientCheckIfAsked();

}  // namespace napwell
