#pragma once
// Finding the chat client's windows. Every call walks the windows afresh; nothing is cached.
#include <string>
#include <vector>

#include "client/window_ops.h"

namespace napwell {

std::string ReadWindowCaption(WindowOps& ops, WindowHandle window);
// The first MDI child, in child order, with direct children of all four room classes; 0 if none.
WindowHandle LocateChatRoom(WindowOps& ops);
// The same among the children of the given MDI area.
WindowHandle LocateChatRoom(WindowOps& ops, WindowHandle mdi_area);
// Whether the window has direct children of all four room classes; it looks for each of the four.
bool IsChatRoomWindow(WindowOps& ops, WindowHandle window);
// A chat room's transcript, its first RICHCNTL, and its input box, the second; 0 when missing.
WindowHandle FindTranscript(WindowOps& ops, WindowHandle room);
WindowHandle FindInputBox(WindowOps& ops, WindowHandle room);
// The name in the "Welcome, NAME!" captions among the MDI children; empty if there is none, or
// when two of them name different people. A welcome caption that names no one is passed over.
std::string ReadSignedOnName(WindowOps& ops);

// What the walk for the signed-on name saw among the children of the given MDI area: the name, or
// why there is none.
struct SignedOnNameLookup {
  enum class Outcome {
    kNamed,
    kNoWelcomeWindow,
    // No welcome caption holds a name: no "!", or nothing between "Welcome, " and the "!".
    kNoName,
    kDifferentNames,
  };
  Outcome outcome = Outcome::kNoWelcomeWindow;
  // Empty unless kNamed.
  std::string name;
  // The welcome captions that name someone, in child order; with kDifferentNames the last one
  // names someone other than the first.
  std::vector<std::string> welcome_captions;
  // The welcome captions that name no one, in child order: they are no second name.
  std::vector<std::string> nameless_captions;
};
SignedOnNameLookup LookUpSignedOnName(WindowOps& ops, WindowHandle mdi_area);
// The name part of a welcome caption; empty when the caption is not one (or holds no "!").
std::string SignedOnNameFromCaption(const std::string& caption);

}  // namespace napwell
