#pragma once
// The engine's two pipeline entries: reading a schedule, and a whole check from input to report.

#include <variant>

#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark {

// A reading of the chosen sheet, or why reading failed.
using ReadingResult = std::variant<model::Reading, model::ReadError>;

// Reads the input, recognises its layout and gives one reading; pasted text with no table is read
// as free text (with an assistant) or raises the paste-as-table question.
ReadingResult read_schedule_with(const model::Input& input, const settings::Settings& settings,
                                 const model::Answers& answers, const matching::Tiebreaker& tiebreaker);

// One whole check: read, match names, check the week, build the week grid.
model::Report analyze_with(const model::Input& input, const settings::Settings& settings,
                           const model::Answers& answers, const matching::Tiebreaker& tiebreaker);

}  // namespace crewlark
