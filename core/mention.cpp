#include "core/mention.h"

#include <algorithm>
#include <string>

#include "core/screen_name.h"

namespace napwell {

namespace {

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
         (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t CharacterCount(std::string_view text) {
  // UTF-8 continuation bytes are 10xxxxxx.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Whether lower_text holds lower_word where no word runs on across either of its ends.
bool HoldsAsWord(std::string_view lower_text, std::string_view lower_word) {
  if (lower_word.empty()) return false;
  const bool word_at_start = IsWordByte(lower_word.front());
  const bool word_at_end = IsWordByte(lower_word.back());
  for (std::size_t at = lower_text.find(lower_word); at != std::string_view::npos;
       at = lower_text.find(lower_word, at + 1)) {
    const std::size_t end = at + lower_word.size();
    const bool runs_on_before = word_at_start && at > 0 && IsWordByte(lower_text[at - 1]);
    const bool runs_on_after =
        word_at_end && end < lower_text.size() && IsWordByte(lower_text[end]);
    if (!runs_on_before && !runs_on_after) return true;
  }
  return false;
}

// The name as written (spaces and all) or with its spaces left out.
bool HoldsName(std::string_view lower_text, std::string_view name) {
  const std::string lower_name = LowerScreenName(TrimSpaces(name));
  std::string without_spaces = lower_name;
  std::erase(without_spaces, ' ');
  return HoldsAsWord(lower_text, lower_name) ||
         (without_spaces != lower_name && HoldsAsWord(lower_text, without_spaces));
}

}  // namespace

bool CallsOwner(std::string_view displayed_text, std::string_view signed_on_name,
                std::string_view handle) {
  const std::string lower_text = LowerScreenName(displayed_text);
  if (HoldsName(lower_text, signed_on_name)) return true;
  return CharacterCount(TrimSpaces(handle)) >= 2 && HoldsName(lower_text, handle);
}

}  // namespace napwell
