#pragma once
// UTF-8, the program's own text, to and from UTF-16, the text of Windows' wide calls; and the one
// UTF-8 encoder of the program.
#include <string>
#include <string_view>

namespace napwell {

// Invalid UTF-8 (a stray byte, a cut or overlong sequence, a surrogate) becomes U+FFFD, one for
// each byte that starts no valid sequence.
std::u16string Utf8ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends the code point (at most U+10FFFF, no surrogate) in UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);
// Whether the byte continues a UTF-8 sequence rather than starting a character.
inline bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace napwell
