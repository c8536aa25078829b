#pragma once
// The diagnostics text of one check: source, settings, reading, findings, notes, matches, questions
// and answers, with every person, site and other schedule text replaced by a numbered placeholder
// ("Person 1", "Site 2", "Text 3") and the schedule's own name by "the schedule".

#include <string>
#include <vector>

#include "crewlark/model.hpp"
#include "crewlark/session.hpp"

namespace crewlark::diagnostics {

// The whole text, ending with one line feed; `caller_lines` go after the title and a blank line.
std::string text(const session::Session& session, const model::Report& report,
                 const std::vector<std::string>& caller_lines);

}  // namespace crewlark::diagnostics
