#include "core/screen_name.h"

#include "base/utf16.h"

namespace napwell {
namespace {

// Capitals from `first` to `last`; `step` 2 takes every other one (the blocks where each capital
// is followed by its small letter). Each lower-cases to itself + `to_small`.
struct Capitals {
  char32_t first;
  char32_t last;
  int step;
  int to_small;
};

constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 1, 0x20},
    {U'\u00C0', U'\u00D6', 1, 0x20},   // Latin-1: À..Ö
    {U'\u00D8', U'\u00DE', 1, 0x20},   // Ø..Þ
    {U'\u0100', U'\u012E', 2, 1},      // Latin Extended-A: Ā..Į; İ (U+0130) stays as it is
    {U'\u0132', U'\u0136', 2, 1},      // Ĳ..Ķ
    {U'\u0139', U'\u0147', 2, 1},      // Ĺ..Ň
    {U'\u014A', U'\u0176', 2, 1},      // Ŋ..Ŷ
    {U'\u0178', U'\u0178', 1, -0x79},  // Ÿ: ÿ
    {U'\u0179', U'\u017D', 2, 1},      // Ź..Ž
    {U'\u01A0', U'\u01A0', 1, 1},      // Vietnamese: Ơ
    {U'\u01AF', U'\u01AF', 1, 1},      // Ư
    {U'\u0386', U'\u0386', 1, 0x26},   // Greek: Ά
    {U'\u0388', U'\u038A', 1, 0x25},   // Έ..Ί
    {U'\u038C', U'\u038C', 1, 0x40},   // Ό
    {U'\u038E', U'\u038F', 1, 0x3F},   // Ύ..Ώ
    {U'\u0391', U'\u03A1', 1, 0x20},   // Α..Ρ
    {U'\u03A3', U'\u03AB', 1, 0x20},   // Σ..Ϋ
    {U'\u0400', U'\u040F', 1, 0x50},   // Cyrillic: Ѐ..Џ
    {U'\u0410', U'\u042F', 1, 0x20},   // А..Я
    {U'\u0490', U'\u0490', 1, 1},      // Ґ
};

char32_t SmallLetter(char32_t c) {
  for (const Capitals& capitals : kCapitals) {
    if (c >= capitals.first && c <= capitals.last &&
        (c - capitals.first) % static_cast<char32_t>(capitals.step) == 0) {
      return static_cast<char32_t>(static_cast<int>(c) + capitals.to_small);
    }
  }
  return c;
}

}  // namespace

// Every capital of the code pages is below U+0800: a single byte or a two-byte sequence in UTF-8.
// Longer sequences and malformed bytes are copied as they are.
std::string LowerScreenName(std::string_view name) {
  std::string lower;
  lower.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x80) {
      AppendUtf8(lower, SmallLetter(byte));
    } else if (byte >= 0xC2 && byte <= 0xDF && i + 1 < name.size() &&
               IsUtf8Continuation(name[i + 1])) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      AppendUtf8(lower, SmallLetter((char32_t{byte} & 0x1F) << 6 | (next & 0x3F)));
      ++i;
    } else {
      lower += name[i];
    }
  }
  return lower;
}

}  // namespace napwell
