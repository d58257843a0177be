#include "core/chat_markup.h"

#include <array>
#include <deque>
#include <map>
#include <utility>

#include "base/utf16.h"

namespace napwell {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether text equals a name written in small letters, in any letter case.
bool IsNamed(std::string_view text, std::string_view lower_name) {
  if (text.size() != lower_name.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower_name[i]) return false;
  }
  return true;
}

// Gives -1 both for a character that is no digit and for a digit too large for the base: 'a' is 10
// in base 16 but -1 in base 10.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

// One entity's text (one code point, in UTF-8) and where it ends, just past its ';'.
struct Entity {
  std::string text;
  std::size_t end = 0;
};

Entity EntityOf(std::uint32_t code_point, std::size_t end) {
  Entity entity{{}, end};
  AppendUtf8(entity.text, code_point);
  return entity;
}

// The entity whose '&' is at `at`, or none when the text there stays as written.
std::optional<Entity> EntityAt(std::string_view markup, std::size_t at) {
  static constexpr struct {
    std::string_view name;
    std::uint32_t code_point;
  } kNamed[] = {{"amp;", '&'},  {"lt;", '<'},    {"gt;", '>'},
                {"quot;", '"'}, {"apos;", '\''}, {"nbsp;", ' '}};
  const std::string_view rest = markup.substr(at + 1);
  for (const auto& named : kNamed) {
    if (rest.starts_with(named.name)) {
      return EntityOf(named.code_point, at + 1 + named.name.size());
    }
  }
  if (!rest.starts_with('#')) return std::nullopt;
  std::size_t i = 1;
  int base = 10;
  if (i < rest.size() && (rest[i] == 'x' || rest[i] == 'X')) {
    base = 16;
    ++i;
  }
  const std::size_t first_digit = i;
  std::uint32_t value = 0;
  for (int digit; i < rest.size() && (digit = DigitValue(rest[i], base)) >= 0; ++i) {
    // Past the last code point the value only has to stay past it.
    if (value <= kLastCodePoint) value = value * base + digit;
  }
  if (i == first_digit || i == rest.size() || rest[i] != ';') return std::nullopt;
  if (value == 0 || value > kLastCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return EntityOf(value == '\n' || value == '\r' ? ' ' : value, at + 1 + i + 1);
}

// The tags with a meaning; the first eight open a span that a closing tag ends.
enum class TagName { Font, B, I, U, S, Sub, Sup, A, Br, Html, Body, P, Other };
// Must match the position of Br in the enum. It sizes the open-tag counters, which are indexed by
// name, so a new span tag goes before Br and raises this number.
constexpr std::size_t kSpanTagNames = 8;

TagName NameOf(std::string_view name) {
  static constexpr struct {
    std::string_view text;
    TagName name;
  } kNames[] = {{"font", TagName::Font}, {"b", TagName::B},       {"i", TagName::I},
                {"u", TagName::U},       {"s", TagName::S},       {"sub", TagName::Sub},
                {"sup", TagName::Sup},   {"a", TagName::A},       {"br", TagName::Br},
                {"html", TagName::Html}, {"body", TagName::Body}, {"p", TagName::P}};
  for (const auto& known : kNames) {
    if (IsNamed(name, known.text)) return known.name;
  }
  // An unknown name still makes a tag, so it disappears from the text without changing the style.
  return TagName::Other;
}

struct Tag {
  TagName name = TagName::Other;
  bool closing = false;
  // A view into the markup, so a Tag must not outlive it.
  std::string_view attributes;  // between the name and the '>'
  std::size_t end = 0;          // just past the '>'
};

// The tag whose '<' is at `at`, or none when the text there stays as written. A failed look stops
// at the next '<', so no character is looked at more than twice over the whole markup.
std::optional<Tag> TagAt(std::string_view markup, std::size_t at) {
  std::size_t i = at + 1;
  const bool closing = i < markup.size() && markup[i] == '/';
  if (closing) ++i;
  const std::size_t name_start = i;
  while (i < markup.size() && IsLetter(markup[i])) ++i;
  // Text such as "a < b" or "<3" has no letter after the '<' and stays as written.
  if (i == name_start || i == markup.size()) return std::nullopt;
  // The name has to end cleanly: "<h1>" stops at the '1' and is therefore shown as text.
  if (!IsSpace(markup[i]) && markup[i] != '/' && markup[i] != '>') return std::nullopt;
  // Quotes are not considered here, so the first '>' ends the tag even inside a quoted value. It
  // also means that attributes never contain a '<'.
  const std::size_t close = markup.find_first_of("<>", i);
  if (close == std::string_view::npos || markup[close] != '>') return std::nullopt;
  return Tag{NameOf(markup.substr(name_start, i - name_start)), closing,
             markup.substr(i, close - i), close + 1};
}

// Reads the markup from the start: each piece of text (possibly empty) to on_text, each tag but
// <br> to on_tag.
template <typename OnText, typename OnTag>
void ReadMarkup(std::string_view markup, OnText on_text, OnTag on_tag) {
  std::size_t text_start = 0;
  std::size_t at = markup.find_first_of("<&");
  while (at != std::string_view::npos) {
    std::size_t next = at + 1;
    if (markup[at] == '<') {
      if (const std::optional<Tag> tag = TagAt(markup, at)) {
        on_text(markup.substr(text_start, at - text_start));
        if (tag->name == TagName::Br && !tag->closing) {
          on_text(" ");
        } else {
          on_tag(*tag);
        }
        text_start = next = tag->end;
      }
    } else if (const std::optional<Entity> entity = EntityAt(markup, at)) {
      on_text(markup.substr(text_start, at - text_start));
      on_text(entity->text);
      text_start = next = entity->end;
    }
    at = markup.find_first_of("<&", next);
  }
  on_text(markup.substr(text_start));
}

// Calls on_attribute(name, value) for each attribute, in order; a bare name has an empty value.
template <typename OnAttribute>
void ForEachAttribute(std::string_view attributes, OnAttribute on_attribute) {
  const std::size_t n = attributes.size();
  std::size_t i = 0;
  while (true) {
    while (i < n && (IsSpace(attributes[i]) || attributes[i] == '/')) ++i;
    if (i == n) return;
    // The name is empty only when a stray '=' stands here; the code below then steps past it, so
    // each round moves forward.
    const std::size_t name_start = i;
    while (i < n && !IsSpace(attributes[i]) && attributes[i] != '=' && attributes[i] != '/') ++i;
    const std::string_view name = attributes.substr(name_start, i - name_start);
    // Spaces may surround the '=', so "size = 3" reads like "size=3". Without an '=' the scan
    // resumes at the next name.
    std::size_t equals = i;
    while (equals < n && IsSpace(attributes[equals])) ++equals;
    if (equals == n || attributes[equals] != '=') {
      on_attribute(name, std::string_view());
      i = equals;
      continue;
    }
    i = equals + 1;
    while (i < n && IsSpace(attributes[i])) ++i;
    if (i < n && (attributes[i] == '"' || attributes[i] == '\'')) {
      const std::size_t close = attributes.find(attributes[i], i + 1);
      // A quote that is never closed takes the rest of the attributes as its value.
      const std::size_t value_end = close == std::string_view::npos ? n : close;
      on_attribute(name, attributes.substr(i + 1, value_end - i - 1));
      i = close == std::string_view::npos ? n : close + 1;
    } else {
      // An unquoted value ends only at a space, so a link keeps its slashes.
      const std::size_t value_start = i;
      while (i < n && !IsSpace(attributes[i])) ++i;
      on_attribute(name, attributes.substr(value_start, i - value_start));
    }
  }
}

// Takes six hex digits, with or without '#', as 0xRRGGBB, or one of the sixteen names in any
// letter case. A six-letter name such as "maroon" fails as hex at its first letter and goes on to
// the names.
std::optional<std::uint32_t> ParseColour(std::string_view value) {
  static constexpr struct {
    std::string_view name;
    std::uint32_t rgb;
  } kNamed[] = {
      {"black", 0x000000},  {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
      {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
      {"green", 0x008000},  {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
      {"navy", 0x000080},   {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF}};
  const std::string_view hex = value.starts_with('#') ? value.substr(1) : value;
  if (hex.size() == 6) {
    std::uint32_t rgb = 0;
    std::size_t i = 0;
    for (int digit; i < hex.size() && (digit = DigitValue(hex[i], 16)) >= 0; ++i) {
      rgb = rgb * 16 + digit;
    }
    if (i == hex.size()) return rgb;
  }
  for (const auto& named : kNamed) {
    if (IsNamed(value, named.name)) return named.rgb;
  }
  return std::nullopt;
}

// A TextStyle whose face and link look into the markup or into decoded attribute values, so that
// an open tag costs no copy of them.
struct Style {
  bool bold = false, italic = false, underline = false;
  Script script = Script::Normal;
  std::optional<std::uint32_t> colour;
  std::string_view face;
  int size = 0;
  std::string_view link;
  // The views compare by content, so two tags that name the same face in different places give
  // equal styles.
  bool operator==(const Style&) const = default;
};

class RunBuilder {
 public:
  void AddText(std::string_view text) {
    if (text.empty()) return;
    const Style& style = Current();
    if (!runs_.empty() && style == last_run_style_) {
      runs_.back().text.append(text);
    } else {
      runs_.push_back({std::string(text),
                       {style.bold, style.italic, style.underline, style.script, style.colour,
                        Shared(style.face), style.size, Shared(style.link)}});
      last_run_style_ = style;
    }
  }

  void AddTag(const Tag& tag) {
    // Keeps names without a counter away from OpenCount, whose array has room for the span tags
    // only.
    if (static_cast<std::size_t>(tag.name) >= kSpanTagNames) return;
    if (tag.closing) {
      Close(tag.name);
    } else {
      Open(tag);
    }
  }

  // Moves the runs out, so it is the last call on a builder.
  std::vector<StyledRun> TakeRuns() { return std::move(runs_); }

 private:
  struct OpenTag {
    TagName name;
    Style style;  // inside it
  };

  const Style& Current() const { return open_.empty() ? kUnstyled : open_.back().style; }

  std::size_t& OpenCount(TagName name) { return open_count_[static_cast<std::size_t>(name)]; }

  void Open(const Tag& tag) {
    // A copy, because the push below may move the stack that Current() refers into. Starting from
    // it lets nested tags add up.
    Style style = Current();
    switch (tag.name) {
      case TagName::Font:
        ForEachAttribute(tag.attributes, [&](std::string_view name, std::string_view raw) {
          const std::string_view value = Decode(raw);
          if (IsNamed(name, "color")) {
            // A value that cannot be used leaves what the enclosing tags set; this holds for the
            // colour, the face and the size alike.
            if (const std::optional<std::uint32_t> colour = ParseColour(value)) {
              style.colour = colour;
            }
          } else if (IsNamed(name, "face")) {
            if (!value.empty() && value.size() <= kLongestFace) style.face = value;
          } else if (IsNamed(name, "size")) {
            // Just one digit from 1 to 7 counts, so "+1" and "10" are ignored.
            if (value.size() == 1 && value[0] >= '1' && value[0] <= '7')
              style.size = value[0] - '0';
          }
        });
        break;
      case TagName::B:
        style.bold = true;
        break;
      case TagName::I:
        style.italic = true;
        break;
      case TagName::U:
        style.underline = true;
        break;
      case TagName::Sub:
        style.script = Script::Sub;
        break;
      case TagName::Sup:
        style.script = Script::Sup;
        break;
      case TagName::A:
        ForEachAttribute(tag.attributes, [&](std::string_view name, std::string_view raw) {
          const std::string_view value = Decode(raw);
          if (IsNamed(name, "href") && !value.empty() && value.size() <= kLongestLink) {
            style.link = value;
          }
        });
        break;
      // S changes nothing in the style, but it is still pushed so that its closing tag finds a
      // match.
      default:
        break;
    }
    // Pushed even when no attribute was usable; otherwise the closing tag would end an outer tag
    // of the same name.
    open_.push_back({tag.name, style});
    ++OpenCount(tag.name);
  }

  // Each open tag is closed at most once, so closing costs no more than opening over a line.
  void Close(TagName name) {
    // A closing tag without an open partner is ignored. The count answers that without searching
    // the stack, and it ensures that the loop below finds the name before the stack runs empty.
    if (OpenCount(name) == 0) return;
    TagName closed;
    // Tags opened inside are closed too: in "<b><i>x</b>y" the "</b>" pops the i and then the b,
    // so y is plain, and a later "</i>" does nothing.
    do {
      closed = open_.back().name;
      --OpenCount(closed);
      open_.pop_back();
    } while (closed != name);
  }

  // One copy of each attribute value that runs carry: a value is a view of the markup or of a
  // decoded value, so where it lies tells it apart.
  SharedText Shared(std::string_view value) {
    if (value.empty()) return {};
    const auto [held, added] = shared_.try_emplace({value.data(), value.size()});
    if (added) held->second = SharedText(std::string(value));
    return held->second;
  }

  // The value with its entities decoded; it lives as long as the builder.
  std::string_view Decode(std::string_view raw) {
    // The usual value without entities stays a view into the markup and costs no copy.
    if (raw.find('&') == std::string_view::npos) return raw;
    std::string& decoded = decoded_values_.emplace_back();
    // An attribute value holds no '<', so this inner read meets entities but no tags.
    ReadMarkup(
        raw, [&decoded](std::string_view text) { decoded.append(text); }, [](const Tag&) {});
    return decoded;
  }

  static constexpr Style kUnstyled{};
  std::vector<OpenTag> open_;
  std::array<std::size_t, kSpanTagNames> open_count_{};
  std::deque<std::string> decoded_values_;
  std::map<std::pair<const char*, std::size_t>, SharedText> shared_;
  std::vector<StyledRun> runs_;
  Style last_run_style_;
};

}  // namespace

// The markup has to stay alive only during this call, since the returned runs own their text.
std::vector<StyledRun> StyledRuns(std::string_view markup) {
  RunBuilder builder;
  ReadMarkup(
      markup, [&builder](std::string_view text) { builder.AddText(text); },
      [&builder](const Tag& tag) { builder.AddTag(tag); });
  return builder.TakeRuns();
}

std::string DisplayedText(std::string_view markup) {
  std::string text;
  // No tag or entity displays longer than it is written, so this one reservation is enough.
  text.reserve(markup.size());
  ReadMarkup(
      markup, [&text](std::string_view piece) { text.append(piece); }, [](const Tag&) {});
  return text;
}

}  // namespace napwell
