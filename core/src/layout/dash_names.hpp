#pragma once
// Job names written as a kind of work and its place across a dash («Servicing - Stockport»,
// «Install - 14 Elm Rd, Sale»).
//
// One cell alone reads the words after a dash as a note on the job before it («Oak St - bring
// ladder»). A sheet that writes the same words before a dash with different words after it, and
// never those words alone, names its jobs by both: «Servicing - Didsbury» and «Servicing - Stockport»
// are two rounds, not one job «Servicing» with two notes.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "crewlark/cells.hpp"

namespace crewlark::layout {

// The keys of the words before a dash that the sheet's texts write with two or more different tails
// and never alone.
std::unordered_set<std::string> tailed_heads(const std::vector<std::string>& texts);

// Joins the tail back into the name of the site a cell reads before the dash, when its head is one
// of `heads`.
void keep_tail_in_name(const std::unordered_set<std::string>& heads, std::string_view text, cells::Parsed& parsed);

}  // namespace crewlark::layout
