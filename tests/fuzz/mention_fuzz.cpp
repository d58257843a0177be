// CallsOwner against a plain reading of its rule: the input is a displayed line, the signed-on
// name and the handle, split at the first two line feeds. The line is decoded into characters and
// each place where the name or the handle stands is tried in turn. Inputs that are not valid UTF-8
// (napwell's own texts always are) are only read, for the sanitizers.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/chat_markup.h"
#include "core/mention.h"
#include "core/screen_name.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The characters of strict UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF).
std::optional<std::u32string> Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    characters += c;
    at += length;
  }
  return characters;
}

// Letters and digits make words: ASCII's, and everything outside ASCII but the spaces,
// punctuation and symbols of the Latin-1 block, × and ÷, General Punctuation, the currency signs
// and ™.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (c <= 0xBF) return c == 0xAA || c == 0xB5 || c == 0xBA;
  if (c == 0xD7 || c == 0xF7 || c == 0x2122) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;
  if (c >= 0x20A0 && c <= 0x20CF) return false;
  return true;
}

std::u32string Trimmed(std::u32string text) {
  while (!text.empty() && text.front() == U' ') text.erase(text.begin());
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

// Whether the word stands in the text at some place where no word runs on across its ends.
bool StandsAsWord(const std::u32string& text, const std::u32string& word) {
  if (word.empty()) return false;
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    if (text.compare(at, word.size(), word) != 0) continue;
    const std::size_t end = at + word.size();
    const bool runs_on_before = at > 0 && IsWordCharacter(text[at - 1]) && IsWordCharacter(word[0]);
    const bool runs_on_after =
        end < text.size() && IsWordCharacter(text[end]) && IsWordCharacter(word.back());
    if (!runs_on_before && !runs_on_after) return true;
  }
  return false;
}

bool StandsAsName(const std::u32string& lower_text, const std::u32string& lower_name) {
  std::u32string without_spaces;
  for (char32_t c : lower_name) {
    if (c != U' ') without_spaces += c;
  }
  return StandsAsWord(lower_text, lower_name) || StandsAsWord(lower_text, without_spaces);
}

bool HasWordCharacter(const std::u32string& text) {
  for (char32_t c : text) {
    if (IsWordCharacter(c)) return true;
  }
  return false;
}

std::optional<bool> ReferenceCallsOwner(std::string_view text, std::string_view name,
                                        std::string_view handle) {
  const auto lower_text = Decode(napwell::LowerScreenName(text));
  const auto lower_name = Decode(napwell::LowerScreenName(name));
  const auto lower_handle = Decode(napwell::LowerScreenName(napwell::DisplayedText(handle)));
  if (!lower_text || !lower_name || !lower_handle) return std::nullopt;
  if (StandsAsName(*lower_text, Trimmed(*lower_name))) return true;
  const std::u32string shown_handle = Trimmed(*lower_handle);
  return shown_handle.size() >= 2 && HasWordCharacter(shown_handle) &&
         StandsAsName(*lower_text, shown_handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first = input.find('\n');
  const std::size_t second =
      first == std::string_view::npos ? std::string_view::npos : input.find('\n', first + 1);
  const std::string_view text = input.substr(0, first);
  const std::string_view name = first == std::string_view::npos
                                    ? std::string_view()
                                    : input.substr(first + 1, second - first - 1);
  const std::string_view handle =
      second == std::string_view::npos ? std::string_view() : input.substr(second + 1);
  const bool calls = napwell::CallsOwner(text, name, handle);
  if (const std::optional<bool> expected = ReferenceCallsOwner(text, name, handle)) {
    Require(calls == *expected);
  }
  return 0;
}
