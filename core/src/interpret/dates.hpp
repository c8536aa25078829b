#pragma once
// The pieces of the date reader that only it and its tests call.

#include <cstdint>
#include <optional>
#include <string_view>

#include "crewlark/dates.hpp"

namespace crewlark::dates {

// A key that is only a date (ISO, numeric pair, month word with day): a Calendar or NumericPair.
std::optional<DayTok> parse_date_part(std::string_view key);
// The one-letter weekday code of a key ("m", "th", "s."), or none.
std::optional<Letter> letter(std::string_view key);
// The same, for a date written beside a weekday word: there a dash pair («3-10») is a date too.
std::optional<DayTok> date_part(std::string_view key, bool beside_weekday);
// A two- or four-digit year: 1990..2100 for four digits, 2000 + n for two.
std::optional<int32_t> year_of(std::string_view digits);

}  // namespace crewlark::dates
