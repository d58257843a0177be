#pragma once
// Writes one event line (see event_line.h) to standard output and flushes it at once, so that a
// test reading the pipe sees every event as it happens.
#include <initializer_list>
#include <string_view>

namespace practice {

void PrepareEventOutput();
void EmitEvent(std::initializer_list<std::string_view> fields);

}  // namespace practice
