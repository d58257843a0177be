/*
 * Tests the reader of chat markup through its two results: DisplayedText gives the plain text a
 * person sees, and StyledRuns the same text split where the style changes. The tables fix the
 * rules for tags, entities, attributes and nesting, including what happens to broken input, which
 * becomes text or changes nothing instead of failing. The last tests cover the length limits and
 * very long lines.
 */
#include "core/chat_markup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace napwell {

// Makes failed comparisons readable. It stands outside the unnamed namespace, beside StyledRun's
// own, so that GoogleTest finds it by argument-dependent lookup.
void PrintTo(const StyledRun& run, std::ostream* out) {
  const TextStyle& s = run.style;
  *out << "{\"" << run.text << "\"" << (s.bold ? " bold" : "") << (s.italic ? " italic" : "")
       << (s.underline ? " underline" : "")
       << (s.script == Script::Sub   ? " sub"
           : s.script == Script::Sup ? " sup"
                                     : "");
  // Tested for presence, not for zero: black is 0 and still a colour that was set. The stream goes
  // back to decimal afterwards, or the size would be printed in hex.
  if (s.colour) *out << " colour " << std::hex << *s.colour << std::dec;
  if (!s.face.empty()) *out << " face \"" << s.face.str() << "\"";
  if (s.size != 0) *out << " size " << s.size;
  if (!s.link.empty()) *out << " link \"" << s.link.str() << "\"";
  *out << "}";
}

namespace {

// The font tag is never closed, so its colour and face must hold to the end of the line.
const std::string kAnnouncement =
    "<font color=#000000 face=arial><sub>'</sub>-<sup>\xE2\x80\xBA</sup> napwell by tarvish.";

TEST(DisplayedText, ReadsTheLineAsAPersonDoes) {
  // A '<' opens a tag only when a name made of letters follows at once, or after a slash, and a
  // '>' comes before the next '<'; otherwise it stays as text. In "a<b<i>c" the first '<' is
  // therefore text and the italic tag vanishes, giving "a<bc". Unknown tags vanish as well. A
  // reference that is unknown, unterminated or out of range stays exactly as written, and decoded
  // text is not read a second time, so a decoded "&lt;" never opens a tag.
  const struct {
    const char* name;
    std::string markup;
    std::string displayed;
  } cases[] = {
      {"plain text", "hello there", "hello there"},
      {"an empty line", "", ""},
      {"napwell's own line", kAnnouncement, "'-\xE2\x80\xBA napwell by tarvish."},
      {"bold, italic, underline, struck", "<b>a</b> <i>b</i> <u>c</u> <s>d</s>", "a b c d"},
      {"sub and sup", "x<sub>2</sub>y<sup>3</sup>", "x2y3"},
      {"font with every attribute", "<font color=red face=\"Comic Sans MS\" size=3 back=#fff>hi",
       "hi"},
      {"a link", "see <a href=\"http://example.com/\">my page</a>!", "see my page!"},
      {"the page's frame", "<html><body><p>hi</p></body></html>", "hi"},
      {"br as one space", "one<br>two<BR/>three<br />four", "one two three four"},
      {"a closing br", "one</br>two", "onetwo"},
      {"names in any letter case", "<B><FoNt CoLoR=RED>loud</FONT></b>", "loud"},
      {"nested tags", "<b>a<i>b<u>c</u>d</i>e</b>", "abcde"},
      {"unclosed tags", "<b><i>to the end", "to the end"},
      {"stray closing tags", "x</b>y</font>z</a>", "xyz"},
      {"unknown tags", "<marquee>hi</marquee><img src=x.gif><blink >!", "hi!"},
      {"a word in angle brackets is an unknown tag", "back <grins> now", "back  now"},
      {"a lone less-than", "a < b", "a < b"},
      {"a heart", "i <3 you", "i <3 you"},
      {"a comparison", "x<y", "x<y"},
      {"a '<' with no '>' after it", "a <b and no end", "a <b and no end"},
      {"empty angle brackets", "<>", "<>"},
      {"a space after '<'", "< b>", "< b>"},
      {"a space after '</'", "</ b>", "</ b>"},
      {"a digit in the name", "<h1>title</h1>", "<h1>title</h1>"},
      {"a '<' before the '>'", "a<b<i>c", "a<bc"},
      {"a '>' alone", "a > b", "a > b"},
      {"a '>' inside a quoted value ends the tag", "<a href=\"x>y\">z", "y\">z"},
      {"the named entities", "&amp; &lt; &gt; &quot; &apos;", "& < > \" '"},
      {"nbsp as a plain space", "sleepy&nbsp;sam", "sleepy sam"},
      {"a decimal reference", "&#65;&#0066;", "AB"},
      {"hex references", "&#x41;&#X4a;&#x203a;", "AJ\xE2\x80\xBA"},
      {"references of each UTF-8 length", "&#xE9;&#x20AC;&#x1F600;",
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a line break reference as a space", "a&#10;b&#13;c&#xA;d", "a b c d"},
      {"an entity that writes a tag", "&lt;b&gt;not bold&lt;/b&gt;", "<b>not bold</b>"},
      {"an entity decoded once", "&amp;amp;", "&amp;"},
      {"code point zero", "&#0;", "&#0;"},
      {"past the last code point", "&#x110000;&#1114112;", "&#x110000;&#1114112;"},
      {"a huge number", "&#99999999999999999999999;", "&#99999999999999999999999;"},
      {"a surrogate", "&#xD800;", "&#xD800;"},
      {"no digits", "&#; &#x;", "&#; &#x;"},
      {"a digit of the other base", "&#1a; &#xg;", "&#1a; &#xg;"},
      {"an unknown entity", "&copy; &foo;", "&copy; &foo;"},
      {"unterminated entities", "&amp &#65 AT&T &", "&amp &#65 AT&T &"},
      {"names in capitals are not entities", "&AMP;", "&AMP;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayedText(c.markup), c.displayed) << c.name;
  }
}

TextStyle Bold() { return {.bold = true}; }

TEST(StyledRuns, SplitsTheLineWhereTheStyleChanges) {
  // Black as a set colour differs from no colour at all, so these runs are not equal to unstyled
  // ones.
  const TextStyle arial_black{.colour = 0x000000, .face = "arial"};
  // Neighbouring text of equal style must come out as one run, however many tags lie between.
  // Closing bold in "a closing tag ends the tags opened inside it" also ends the italic opened
  // within it: "z" is plain, the later closing italic is stray, and "w" joins "z". An attribute
  // that is empty, unknown or out of range is passed over, so the enclosing value stays; sizes 1
  // and 7 are taken, 0 and 8 are not.
  const struct {
    const char* name;
    std::string markup;
    std::vector<StyledRun> runs;
  } cases[] = {
      {"napwell's own line",
       kAnnouncement,
       {{"'", {.script = Script::Sub, .colour = 0x000000, .face = "arial"}},
        {"-", arial_black},
        {"\xE2\x80\xBA", {.script = Script::Sup, .colour = 0x000000, .face = "arial"}},
        {" napwell by tarvish.", arial_black}}},
      {"nothing but tags", "<b><i></i></b>", {}},
      {"each flag",
       "<b>b</b><i>i</i><u>u</u>",
       {{"b", Bold()}, {"i", {.italic = true}}, {"u", {.underline = true}}}},
      {"flags add up inward",
       "<b>a<i>b<u>c</u></i></b>",
       {{"a", Bold()},
        {"b", {.bold = true, .italic = true}},
        {"c", {.bold = true, .italic = true, .underline = true}}}},
      {"the same style on both sides of a tag is one run",
       "a<s>b</s>c<b></b>d</i>e<html>f",
       {{"abcdef", {}}}},
      {"two spans of the same style are one run", "<b>a</b><b>b</b>", {{"ab", Bold()}}},
      {"a br takes the style around it", "<b>a<br>b</b>", {{"a b", Bold()}}},
      {"colours in each form",
       "<font color=#FF0000>a<font color=\"00ff00\">b<font color='Blue'>c<font color=NAVY>d",
       {{"a", {.colour = 0xFF0000}},
        {"b", {.colour = 0x00FF00}},
        {"c", {.colour = 0x0000FF}},
        {"d", {.colour = 0x000080}}}},
      {"colours not understood leave the enclosing one",
       "<font color=red>a<font color=chartreuse>b<font color=#12345>c<font color=#1234567>d",
       {{"abcd", {.colour = 0xFF0000}}}},
      {"face and size, quoted and not",
       "<font face='Comic Sans MS' size=\"7\">a<font face=arial size=1>b",
       {{"a", {.face = "Comic Sans MS", .size = 7}}, {"b", {.face = "arial", .size = 1}}}},
      {"sizes out of range leave the enclosing one",
       "<font size=3>a<font size=0>b<font size=8>c<font size=+1>d<font size=33>e",
       {{"abcde", {.size = 3}}}},
      {"inner fonts take what they do not set from the outer ones",
       "<font color=red><font face=arial>x</font>y</font>z",
       {{"x", {.colour = 0xFF0000, .face = "arial"}}, {"y", {.colour = 0xFF0000}}, {"z", {}}}},
      {"a link, its entities decoded",
       "go <a href=\"http://example.com/?a=1&amp;b=2\">here</a> now",
       {{"go ", {}}, {"here", {.link = "http://example.com/?a=1&b=2"}}, {" now", {}}}},
      {"an anchor without href", "<a href=x>a<a name=top>b</a>c</a>", {{"abc", {.link = "x"}}}},
      {"the innermost script wins",
       "<sup>a<sub>b</sub>c</sup>",
       {{"a", {.script = Script::Sup}},
        {"b", {.script = Script::Sub}},
        {"c", {.script = Script::Sup}}}},
      {"a closing tag ends the tags opened inside it",
       "<b>x<i>y</b>z</i>w",
       {{"x", Bold()}, {"y", {.bold = true, .italic = true}}, {"zw", {}}}},
      {"a closing tag ends the innermost of its name",
       "<font color=red>a<font color=blue>b</font>c</font>d",
       {{"a", {.colour = 0xFF0000}},
        {"b", {.colour = 0x0000FF}},
        {"c", {.colour = 0xFF0000}},
        {"d", {}}}},
      {"a stray closing tag changes nothing", "<b>x</i>y", {{"xy", Bold()}}},
      {"names and attributes in any letter case",
       "<FONT COLOR=RED FACE=Arial SIZE=2><B>x",
       {{"x", {.bold = true, .colour = 0xFF0000, .face = "Arial", .size = 2}}}},
      {"an unquoted value ends at a space and a quoted one at its quote",
       "<font face=Comic Sans>a<font face=\"Comic Sans\" color='red'>b<font face='unended>c",
       {{"a", {.face = "Comic"}},
        {"b", {.colour = 0xFF0000, .face = "Comic Sans"}},
        {"c", {.colour = 0xFF0000, .face = "unended"}}}},
      {"empty values leave the enclosing ones",
       "<font face=arial><a href=x>a<font face=\"\"><a href=''>b",
       {{"ab", {.face = "arial", .link = "x"}}}},
  };
  for (const auto& c : cases) {
    // Compares text and style of all the runs together, so a run split in two fails even if the
    // text is right.
    EXPECT_EQ(StyledRuns(c.markup), c.runs) << c.name;
  }
}

// A value of exactly the longest length is taken; one character more is ignored whole, not cut.
// The second tag then leaves the first one's value in force, which is why "a" and "b" come out as
// a single run.
TEST(StyledRuns, TakesNoFaceOrLinkLongerThanAnyWindowsFontOrBrowserAddress) {
  const std::string face(kLongestFace, 'f');
  const std::string link(kLongestLink, 'l');
  EXPECT_EQ(StyledRuns("<font face=" + face + ">a<font face=" + face + "f>b"),
            (std::vector<StyledRun>{{"ab", {.face = face}}}));
  EXPECT_EQ(StyledRuns("<a href=" + link + ">a<a href=" + link + "l>b"),
            (std::vector<StyledRun>{{"ab", {.link = link}}}));
}

// Lines of 64 KiB built to make a careless reader look back over what it has read: its answers
// must still be right (the time they take is bench/markup_cost's).
TEST(StyledRuns, ReadsHostileLinesOfSixtyFourKibibytes) {
  constexpr std::size_t kLine = 64 * 1024;
  // Adds whole pieces only, so that no line ends in half a tag. A three-byte piece fits 21845
  // times, which makes 65535 bytes.
  auto repeat = [](const std::string& piece) {
    std::string line;
    while (line.size() + piece.size() <= kLine) line += piece;
    return line;
  };

  // Thousands of bold tags that nothing closes: the style must still be plain bold, and the empty
  // spans must leave no runs.
  const std::string unclosed = repeat("<b>") + "x";
  EXPECT_EQ(StyledRuns(unclosed), (std::vector<StyledRun>{{"x", Bold()}}));

  // No '>' ever comes, so each '<' has to be given back as text. A reader that searched to the end
  // of the line from each one would do quadratic work.
  const std::string never_ending = repeat("<a ");
  EXPECT_EQ(DisplayedText(never_ending), never_ending);

  // None of these closing tags has a bold to end, so the italic opened before them must survive
  // them all.
  const std::string stray = "<i>" + repeat("</b>") + "x";
  EXPECT_EQ(StyledRuns(stray), (std::vector<StyledRun>{{"x", {.italic = true}}}));

  // Each of these starts a reference and none has its semicolon, so the whole line is displayed as
  // it was written.
  const std::string half_entities = repeat("&#1");
  EXPECT_EQ(DisplayedText(half_entities), half_entities);

  // The one closing underline has to end 10922 bold and italic pairs opened inside it, so that "y"
  // has no style left.
  const std::string closed_from_outside = "<u>" + repeat("<b><i>") + "x</u>y";
  EXPECT_EQ(StyledRuns(closed_from_outside),
            (std::vector<StyledRun>{{"x", {.bold = true, .italic = true, .underline = true}},
                                    {"y", {}}}));
}

}  // namespace
}  // namespace napwell
