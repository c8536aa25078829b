#pragma once
// The week check: from one reading and its name matching, the findings (double-booked, assigned
// while off, not booked, unstaffed) and the information notes, each with the sentence the user reads.

#include <vector>

#include "crewlark/matching.hpp"
#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"

namespace crewlark::analyze {

// The findings and the notes of one check, each in the order the user reads them.
struct Result {
    std::vector<model::Flag> flags;
    std::vector<model::Info> infos;
};

// Checks the week of the reading; never fails, an empty reading gives two empty lists.
Result analyze(const model::Reading& reading, const settings::Settings& settings, const matching::Matching& matching);
// The same with the reading's names already numbered (matching::number_names of this reading), so
// that the week view can use the same numbering after it.
Result analyze(const model::Reading& reading, const settings::Settings& settings, matching::Numbering& numbering);

}  // namespace crewlark::analyze
