#pragma once
// Real key presses on the test display through xdotool. The keys go wherever the X server sends
// them: with no window holding the X focus, to the window under the pointer.
#include <string>

namespace e2e {

// Types the text key by key (printable ASCII); true once xdotool has handed over the last key.
bool TypeText(const std::string& display, const std::string& text);
// Presses and releases a key by its X keysym name, with modifiers joined by "+" (e.g. "Tab",
// "shift+Tab", "Return").
bool PressKey(const std::string& display, const std::string& key);

}  // namespace e2e
