#include "client/lookups.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "client/child_windows.h"
#include "client/client_windows.h"

namespace napwell {
namespace {

constexpr std::string_view kWelcomePrefix = "Welcome, ";

}  // namespace

// All four lookups are made, in order, even after one has found nothing.
bool IsChatRoomWindow(WindowOps& ops, WindowHandle window) {
  static const std::array<std::string, 4> kRoomChildClasses = {
      client_class::kRichText, client_class::kListbox, client_class::kIcon, client_class::kStatic};
  bool all_found = true;
  for (const std::string& class_name : kRoomChildClasses) {
    const bool found = ops.FindWindowExA(window, 0, class_name, std::nullopt) != 0;
    all_found = all_found && found;
  }
  return all_found;
}

WindowHandle FindTranscript(WindowOps& ops, WindowHandle room) {
  return NthChild(ops, room, client_class::kRichText, 1);
}

WindowHandle FindInputBox(WindowOps& ops, WindowHandle room) {
  return NthChild(ops, room, client_class::kRichText, 2);
}

std::string ReadWindowCaption(WindowOps& ops, WindowHandle window) {
  const int length = ops.GetWindowTextLengthA(window);
  return ops.GetWindowTextA(window, length + 1);
}

WindowHandle LocateChatRoom(WindowOps& ops) { return LocateChatRoom(ops, FindMdiArea(ops)); }

WindowHandle LocateChatRoom(WindowOps& ops, WindowHandle mdi_area) {
  return FindChild(ops, mdi_area, {client_class::kChild},
                   [&ops](WindowHandle child) { return IsChatRoomWindow(ops, child); });
}

std::string ReadSignedOnName(WindowOps& ops) {
  return LookUpSignedOnName(ops, FindMdiArea(ops)).name;
}

// Any window can be captioned like the welcome window (a mail subject, a room or a page title), and
// the name decides who may command napwell: when two captions name different people, no one is
// the owner until only one name remains. A caption that names no one ("Welcome, new members")
// cannot be the signed-on user's, so it takes the owner from no one.
SignedOnNameLookup LookUpSignedOnName(WindowOps& ops, WindowHandle mdi_area) {
  using Outcome = SignedOnNameLookup::Outcome;
  SignedOnNameLookup lookup;
  const auto visit = [&](WindowHandle child) {
    std::string caption = ReadWindowCaption(ops, child);
    if (!caption.starts_with(kWelcomePrefix)) return false;
    std::string named = SignedOnNameFromCaption(caption);
    if (named.empty()) {
      lookup.nameless_captions.push_back(std::move(caption));
      return false;
    }
    lookup.welcome_captions.push_back(std::move(caption));
    if (!lookup.name.empty() && lookup.name != named) {
      lookup.outcome = Outcome::kDifferentNames;
      lookup.name.clear();
      return true;
    }
    lookup.name = std::move(named);
    lookup.outcome = Outcome::kNamed;
    return false;
  };
  FindChild(ops, mdi_area, {client_class::kChild}, visit, [&] { lookup = {}; });
  if (lookup.outcome == Outcome::kNoWelcomeWindow && !lookup.nameless_captions.empty()) {
    lookup.outcome = Outcome::kNoName;
  }
  return lookup;
}

std::string SignedOnNameFromCaption(const std::string& caption) {
  if (!caption.starts_with(kWelcomePrefix)) return {};
  const std::size_t bang = caption.find('!');
  if (bang == std::string::npos) return {};
  return caption.substr(kWelcomePrefix.size(), bang - kWelcomePrefix.size());
}

}  // namespace napwell
