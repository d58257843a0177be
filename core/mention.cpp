#include "core/mention.h"

#include <algorithm>
#include <string>

#include "base/utf16.h"
#include "core/chat_markup.h"
#include "core/screen_name.h"

namespace napwell {

namespace {

// The character whose UTF-8 sequence starts at `at`; a malformed sequence counts as U+FFFD.
char32_t CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return U'\uFFFD';
  char32_t character = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsUtf8Continuation(text[at + i])) return U'\uFFFD';
    character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return character;
}

// The character whose UTF-8 sequence ends just before `end`.
char32_t CharacterBefore(std::string_view text, std::size_t end) {
  std::size_t at = end - 1;
  while (at > 0 && end - at < 4 && IsUtf8Continuation(text[at])) --at;
  return CharacterAt(text, at);
}

// Spaces, punctuation and symbols outside ASCII that a Western code page carries or a client
// writes for an entity: they end a word as ASCII punctuation does.
bool IsSeparatorOutsideAscii(char32_t c) {
  const bool latin1_sign = c >= 0x80 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA;
  const bool general_punctuation = c >= 0x2000 && c <= 0x206F;
  const bool currency = c >= 0x20A0 && c <= 0x20CF;
  return latin1_sign || c == 0xD7 || c == 0xF7 || general_punctuation || currency || c == 0x2122;
}

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return !IsSeparatorOutsideAscii(c);
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasWordCharacter(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!IsUtf8Continuation(text[at]) && IsWordCharacter(CharacterAt(text, at))) return true;
  }
  return false;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

// Whether lower_text holds lower_word where no word runs on across either of its ends.
bool HoldsAsWord(std::string_view lower_text, std::string_view lower_word) {
  if (lower_word.empty()) return false;
  const bool word_at_start = IsWordCharacter(CharacterAt(lower_word, 0));
  const bool word_at_end = IsWordCharacter(CharacterBefore(lower_word, lower_word.size()));
  for (std::size_t at = lower_text.find(lower_word); at != std::string_view::npos;
       at = lower_text.find(lower_word, at + 1)) {
    const std::size_t end = at + lower_word.size();
    const bool runs_on_before =
        word_at_start && at > 0 && IsWordCharacter(CharacterBefore(lower_text, at));
    const bool runs_on_after =
        word_at_end && end < lower_text.size() && IsWordCharacter(CharacterAt(lower_text, end));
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
  // The room reads the handle in napwell's status lines with its markup shown as text and style.
  const std::string shown_handle = DisplayedText(handle);
  return CharacterCount(TrimSpaces(shown_handle)) >= 2 && HasWordCharacter(shown_handle) &&
         HoldsName(lower_text, shown_handle);
}

}  // namespace napwell
