#pragma once
// The number and date tests of one cell that only the grid and its tests call.

#include <optional>
#include <string_view>

#include "crewlark/grid.hpp"

namespace crewlark::grid {

// The number a text reads as, white space trimmed: optional sign, digits with optional fraction
// and exponent, or the words for infinity and not-a-number. Locale-free; never throws.
// Out-of-range magnitudes read as infinity or zero.
std::optional<double> decimal_number(std::string_view text);
// The serial-day token of a whole number from 30000 (inclusive) to 80000 (exclusive), else none.
std::optional<dates::DayTok> serial_day(double number);
// The date token of a text cell, which depends on its text alone.
std::optional<dates::DayTok> text_day_token(std::string_view text);

}  // namespace crewlark::grid
