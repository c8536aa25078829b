#pragma once
// The two halves of name matching, which match_entities runs in turn.

#include "crewlark/matching.hpp"

namespace crewlark::matching {

// Groups the people of the reading into the matching (keys, names, merges, questions).
void match_people(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker,
                  Matching& out);
// Groups the job sites of the reading into the matching; runs after match_people.
void match_sites(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker,
                 Matching& out);

}  // namespace crewlark::matching
