#pragma once
// One event line of the practice room's standard output, read: its kind and its fields, which a
// test reads by name (the names of each kind are those of the event list in
// practice/command_table.h). Asking an event for a field its kind does not have, or that its
// line lacks, throws std::logic_error naming the kind, the field and the line, so the test fails
// there and says why.
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct Event {
  std::string kind;
  std::vector<std::string> fields;  // unescaped: the exact bytes, in the order the room wrote them
  std::string line;                 // as the room wrote it, for messages

  const std::string& Field(std::string_view name) const;

  // said, typed, lost, transcript, shown
  const std::string& Room() const { return Field("room"); }
  // said, typed, lost
  const std::string& Speaker() const { return Field("speaker"); }
  // said, typed, lost, keyword, im, transcript, shown, error, help
  const std::string& Text() const { return Field("text"); }
  // said and typed: when the room added or took the line, on its steady clock.
  long long Microseconds() const;
  // opened, closed, window
  const std::string& Handle() const { return Field("handle"); }
  const std::string& ClassName() const { return Field("class"); }
  const std::string& Caption() const { return Field("caption"); }
};

// The event of one line (without its "\n"); of kind "unreadable" when the line does not parse.
Event ParseRoomEvent(const std::string& line);

}  // namespace e2e
