#pragma once
// The steps of reading a cell that only the cell reader and its tests call.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/cells.hpp"

namespace crewlark::cells {

// The cleaned text less a part-of-day phrase standing alone at its start or end («Smith am»).
Stripped strip_part(std::string_view text);
// The text before a final parenthesis and the text inside it; none when either is empty.
std::optional<Paren> trailing_paren(std::string_view text);
// The status a text states, possibly with a part of the day before or after it («PTO am»).
std::optional<StatusPart> status_with_part(std::string_view text);
// One line cut into its names or sites, each trimmed and non-empty, in text order. People are cut
// at every list separator; sites at "&", "and" and commas only when every piece looks like a site.
std::vector<std::string> split_segments(std::string_view text, Mode mode);
// The text cut at every `separator` when each piece scores as a site (at least `threshold`), else the
// text itself; the guarded cut of job sites.
std::vector<std::string> split_sites(std::string_view text, std::string_view separator, float threshold);

}  // namespace crewlark::cells
