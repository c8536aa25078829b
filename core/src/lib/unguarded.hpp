#pragma once
// The reading of a schedule without the guard against running out of memory, for the whole check,
// which puts one guard around the reading and the check together.

#include "crewlark/lib.hpp"

namespace crewlark {

// As `read_schedule_with`, but a failure to allocate reaches the caller. When a file holds no
// schedule, `unread` (if given) is set to what it lacks, where its cells tell.
ReadingResult read_schedule_unguarded(const model::Input& input, const settings::Settings& settings,
                                      const model::Answers& answers, const matching::Tiebreaker& tiebreaker,
                                      std::optional<model::Unread>* unread = nullptr);

}  // namespace crewlark
