#pragma once
// The steps of reading pasted free text that only its reader and its tests call.

#include <string>
#include <string_view>
#include <vector>

#include "crewlark/freetext.hpp"

namespace crewlark::freetext {

// The week the entries fall in: the date of the first line that names a week, else the Monday of
// today's week (the next Monday on a weekend).
Date anchor_week(std::string_view text, Date today);
// The pieces of one line: cut at a full stop or semicolon followed by a space and a weekday word
// («Mon: Dana at Oak St. Tue: Ben at Elm»), each trimmed, empty ones dropped.
std::vector<std::string> pieces(std::string_view line);

}  // namespace crewlark::freetext
