#pragma once
// Whether a room line calls napwell's owner.
#include <string_view>

namespace napwell {

// True when the line's displayed text holds, as a whole word, the signed-on screen name or the
// handle the owner typed (a handle of two characters or more): in any letter case
// (LowerScreenName's), with its spaces or without them. Letters, digits and every byte of a
// character outside ASCII make words; everything else ends them, so "@sam!" and "(sam)" call "sam"
// and "samwise" does not. Spaces around the name or the handle do not count.
bool CallsOwner(std::string_view displayed_text, std::string_view signed_on_name,
                std::string_view handle);

}  // namespace napwell
