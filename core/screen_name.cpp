#include "core/screen_name.h"

namespace napwell {

std::string LowerScreenName(std::string_view name) {
  std::string lower(name);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    auto byte = static_cast<unsigned char>(lower[i]);
    if (byte >= 'A' && byte <= 'Z') {
      lower[i] = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xC3 && i + 1 < lower.size()) {
      // U+00C0..U+00DE are C3 80..C3 9E; their small letters are 0x20 higher.
      auto next = static_cast<unsigned char>(lower[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97)
        lower[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    } else if (byte == 0xC5 && i + 1 < lower.size()) {
      // U+0152, U+0160 and U+017D (C5 92, C5 A0, C5 BD) have their small letters next to them;
      // U+0178 (C5 B8) has U+00FF (C3 BF).
      auto next = static_cast<unsigned char>(lower[i + 1]);
      if (next == 0x92 || next == 0xA0 || next == 0xBD) {
        lower[i + 1] = static_cast<char>(next + 1);
      } else if (next == 0xB8) {
        lower[i] = static_cast<char>(0xC3);
        lower[i + 1] = static_cast<char>(0xBF);
      }
      ++i;
    }
  }
  return lower;
}

}  // namespace napwell
