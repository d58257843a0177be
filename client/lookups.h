#pragma once
// Finding the chat client's windows. Every call walks the windows afresh; nothing is cached.
#include <string>

#include "client/window_ops.h"

namespace napwell {

std::string ReadWindowCaption(WindowOps& ops, WindowHandle window);
// The first MDI child, in child order, with direct children of all four room classes; 0 if none.
WindowHandle LocateChatRoom(WindowOps& ops);
// Whether the window has direct children of all four room classes.
bool IsChatRoomWindow(WindowOps& ops, WindowHandle window);
// The name in the "Welcome, NAME!" captions among the MDI children; empty if there is none, or
// when two of them name different people.
std::string ReadSignedOnName(WindowOps& ops);
// The name part of a welcome caption; empty when the caption is not one (or holds no "!").
std::string SignedOnNameFromCaption(const std::string& caption);

}  // namespace napwell
