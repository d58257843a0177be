#pragma once
// What a room's transcript answers to a read (WM_GETTEXTLENGTH, WM_GETTEXT), set with "readsas":
//   readsas markup     the lines as said, "NAME:\tTEXT\r\n" with the client's markup in TEXT
//                      (the default)
//   readsas rendered   the lines as a person sees them, "NAME:\tTEXT\r\n" with TEXT rendered:
//                      without its tags, its entities decoded (core/chat_markup.h)
// Real clients answer either way. The box shows the lines rendered in both; the "transcript"
// command always replies with the lines as said.
#include <optional>
#include <string>
#include <vector>

namespace practice {

enum class ReadsAs { Markup, Rendered };

std::optional<ReadsAs> ParseReadsAs(const std::vector<std::string>& args);

}  // namespace practice
