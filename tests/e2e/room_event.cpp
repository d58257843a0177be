/*
 * Turns one line of the practice room's output into an Event and looks up its fields by name.
 * ParseRoomEvent stores the values by position alone; Field later finds the name's place in the
 * table row for the event's kind and returns the value there. A line that does not parse still
 * gives an event, and asking it for a field is what throws.
 */
#include "tests/e2e/room_event.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "practice/event_line.h"

namespace e2e {
namespace {

using FieldNames = std::vector<std::string_view>;

// Each kind's fields in the order the practice room writes them.
const std::map<std::string, FieldNames, std::less<>>& FieldNamesByKind() {
  // A name's place in its row is its index in Event::fields, so a row must keep the room's order:
  // "speaker" of a "said" event is fields[1].
  static const std::map<std::string, FieldNames, std::less<>> names = {
      {"ready", {"frame"}},
      {"opened", {"handle", "class", "caption"}},
      {"closed", {"handle", "class", "caption"}},
      {"typed", {"room", "speaker", "text", "microseconds"}},
      {"said", {"room", "speaker", "text", "microseconds"}},
      {"lost", {"room", "speaker", "text"}},
      {"keyword", {"text"}},
      {"im", {"to", "text"}},
      {"ims", {"name", "setting"}},
      {"draft", {"to", "text"}},
      {"late", {"room", "ms", "microseconds"}},
      {"flooded", {"count"}},
      {"transcript", {"room", "text"}},
      {"shown", {"room", "text"}},
      {"style", {"room", "index", "face", "points", "effects", "colour"}},
      {"reads", {"lengths", "texts"}},
      {"hung", {"seconds"}},
      {"unhung", {}},
      {"window",
       {"handle", "process", "class", "caption", "left", "top", "width", "height", "visible",
        "minimized", "topmost", "taskbar"}},
      {"windows", {"count"}},
      {"pong", {"token"}},
      {"fault", {"what"}},
      {"error", {"text"}},
      {"help", {"text"}},
      {"bye", {}},
  };
  return names;
}

[[noreturn]] void Refuse(const Event& event, std::string_view name, const std::string& why) {
  throw std::logic_error("the practice room's \"" + event.kind + "\" event " + why + " \"" +
                         std::string(name) + "\": " + event.line);
}

}  // namespace

const std::string& Event::Field(std::string_view name) const {
  const auto& table = FieldNamesByKind();
  const auto names = table.find(kind);
  if (names == table.end()) Refuse(*this, name, "is of no known kind, so it has no field");
  const auto at = std::find(names->second.begin(), names->second.end(), name);
  if (at == names->second.end()) Refuse(*this, name, "has no field");
  const auto index = static_cast<std::size_t>(at - names->second.begin());
  // The table says what a kind should hold; a shorter line must be refused here, before the index
  // runs past its fields.
  if (index >= fields.size()) Refuse(*this, name, "line ends before its field");
  return fields[index];
}

long long Event::Microseconds() const {
  const std::string& text = Field("microseconds");
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "12ms" would otherwise read as 12. Empty text
  // already fails with an error code.
  if (error != std::errc() || end != text.data() + text.size()) {
    Refuse(*this, "microseconds", "holds no number in its field");
  }
  return value;
}

Event ParseRoomEvent(const std::string& line) {
  // "unreadable" has no row in the table, so Field refuses every name for it, quoting the line.
  Event event{"unreadable", {}, line};
  if (std::optional<std::vector<std::string>> fields = practice::ParseEventLine(line)) {
    event.kind = fields->front();
    event.fields.assign(fields->begin() + 1, fields->end());
  }
  return event;
}

}  // namespace e2e
