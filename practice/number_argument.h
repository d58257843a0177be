#pragma once
// A number among a command's arguments: the whole word a number of the type, within its bounds.
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace practice {

template <typename Number>
std::optional<Number> NumberIn(std::string_view text, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

// A count or a delay: a number from 1 up.
template <typename Number = int>
std::optional<Number> PositiveNumber(std::string_view text) {
  return NumberIn<Number>(text, 1, std::numeric_limits<Number>::max());
}

}  // namespace practice
