#include "core/mention.h"

#include <gtest/gtest.h>

namespace napwell {
namespace {

TEST(CallsOwner, FindsTheNameOrTheHandleAsAWholeWordInAnyCaseWithOrWithoutSpaces) {
  const struct {
    const char* name;
    const char* text;
    const char* signed_on;
    const char* handle;
    bool calls;
  } cases[] = {
      {"the name as written", "hi Sleepy Sam", "Sleepy Sam", "", true},
      {"the name without its spaces", "hi sleepysam", "Sleepy Sam", "", true},
      {"the name in capitals", "SLEEPY SAM come back", "Sleepy Sam", "", true},
      {"the name run together in mixed case", "where is SleepySam?", "Sleepy Sam", "", true},
      {"a name without spaces", "yo TARVISH", "tarvish", "", true},
      {"a Latin-1 capital in the name", "\xC3\xA9mile?", "\xC3\x89mile", "", true},
      {"a Cyrillic name in other capitals", "\xD0\x96\xD0\x9E\xD0\xA0\xD0\x90, hi",
       "\xD0\xB6\xD0\xBE\xD1\x80\xD0\xB0", "", true},  // "ЖОРА" calls "жора"
      {"a Greek handle in other capitals", "\xCE\x86\xCE\xA1\xCE\x97\xCE\xA3!", "",
       "\xCE\xAC\xCF\x81\xCE\xB7\xCF\x83", true},  // "ΆΡΗΣ" calls "άρησ"
      {"the name at the start", "sleepy sam: you there", "Sleepy Sam", "", true},
      {"the name at the end", "bye sleepy sam", "Sleepy Sam", "", true},
      {"the name alone", "Sleepy Sam", "Sleepy Sam", "", true},
      {"spaces around the name do not count", "hi tarvish!", " Tarvish ", "", true},
      {"the name inside a longer word", "sleepysamson is here", "Sleepy Sam", "", false},
      {"the name after a letter", "mrsleepy sam", "Sleepy Sam", "", false},
      {"the name before a digit", "tarvish2 is here", "tarvish", "", false},
      {"the name before a letter outside ASCII", "tarvish\xC3\xA9", "tarvish", "", false},
      {"the name after a Cyrillic letter", "\xD0\x96tarvish", "tarvish", "", false},
      {"the name before a curly apostrophe", "Tarvish\xE2\x80\x99s back?", "tarvish", "", true},
      {"the name in curly quotes", "\xE2\x80\x9Ctarvish\xE2\x80\x9D", "tarvish", "", true},
      {"the name before an ellipsis", "tarvish\xE2\x80\xA6", "tarvish", "", true},
      {"the name before a dash", "hi tarvish\xE2\x80\x94you there", "tarvish", "", true},
      {"the name after a no-break space", "hi\xC2\xA0tarvish", "tarvish", "", true},
      {"the name after a Latin-1 sign", "\xC2\xBFtarvish?", "tarvish", "", true},
      {"only part of the name", "hi sleepy", "Sleepy Sam", "", false},
      {"the name with its spaces moved", "sleep ysam", "Sleepy Sam", "", false},
      {"the handle", "lunch, sam?", "Sleepy Sam", "sam", true},
      {"the handle in capitals", "SAM!", "Sleepy Sam", "sam", true},
      {"the handle after @", "@sam back yet", "", "sam", true},
      {"the handle before a comma", "sam, you there", "", "sam", true},
      {"the handle in brackets", "ask (sam)", "", "sam", true},
      {"the handle between quotes and dots", "...'Sam'...", "", "sam", true},
      {"the handle with spaces, without them", "hi bigsam", "", "Big Sam", true},
      {"the handle inside a longer word", "samwise is here", "Sleepy Sam", "sam", false},
      {"the handle at a word's end", "the flotsam", "", "sam", false},
      {"the handle found later as a word", "samwise and sam", "", "sam", true},
      {"a handle of punctuation calls nobody", "hey x:-)y :-)", "", ":-)", false},
      {"a handle of dashes calls nobody", "-- or --", "", "--", false},
      {"a handle of signs outside ASCII calls nobody", "\xE2\x80\x94\xE2\x80\x94!", "",
       "\xE2\x80\x94\xE2\x80\x94", false},
      {"a handle of tags and no letter calls nobody", "<b>!!</b> !!", "", "<b>!!</b>", false},
      {"a handle with punctuation around a letter", "hi -x-", "", "-x-", true},
      {"a handle with a digit among signs", "go :3 go", "", ":3", true},
      {"a handle in tags, as the room shows it", "hi sam", "", "<b>sam</b>", true},
      {"a handle's entities decoded", "hi <sam>!", "", "&lt;sam&gt;", true},
      {"a handle's entities are not in the line", "hi &lt;sam&gt;", "", "&lt;sam&gt;", false},
      {"a handle spelled with &nbsp;", "hi bigsam", "", "big&nbsp;sam", true},
      {"a handle of tags alone", "hi b", "", "<b></b>", false},
      {"a handle of one letter in tags", "a <i>s</i> b", "", "<i>s</i>", false},
      {"a handle of two characters", "hi al", "", "al", true},
      {"a one-letter handle", "a b c s", "", "s", false},
      {"a one-letter handle between spaces", "hi s", "", " s ", false},
      {"a one-character handle of two bytes", "\xC3\xA9 ok", "", "\xC3\xA9", false},
      {"an empty handle", "anyone here", "", "", false},
      {"a handle of spaces", "a   b", "", "   ", false},
      {"an empty name calls nothing", "hi there", "", "", false},
      {"a name of spaces", "a  b", "  ", "", false},
      {"neither", "hi all", "Sleepy Sam", "sam", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CallsOwner(c.text, c.signed_on, c.handle), c.calls) << c.name;
  }
}

}  // namespace
}  // namespace napwell
