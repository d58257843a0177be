#pragma once
// Whether a room line calls napwell's owner.
#include <string_view>

namespace napwell {

// True when the line's displayed text holds, as a whole word, the signed-on screen name or the
// handle the owner typed as the room shows it (its markup resolved: "<b>sam</b>" is "sam",
// "&lt;sam&gt;" is "<sam>"; a handle of two characters or more with a letter or a digit, so that
// "--" or "!!" calls nobody): in any letter case
// (LowerScreenName's), with its spaces or without them. Letters and digits make words, those
// outside ASCII too; spaces, punctuation and symbols end them, those outside ASCII too (the
// no-break space, curly quotes, dashes, the ellipsis, the Latin-1 and currency signs), so "@sam!",
// "(sam)" and "sam" before a curly apostrophe call "sam", and "samwise" and "sam" before an
// accented letter do not. Spaces around the name or the handle do not count.
bool CallsOwner(std::string_view displayed_text, std::string_view signed_on_name,
                std::string_view handle);

}  // namespace napwell
