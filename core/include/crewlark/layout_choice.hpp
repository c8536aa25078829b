#pragma once
// Layout and sheet choice: every layout reader runs on every sheet (upright and transposed), the
// candidate readings are scored, the best layout of each sheet and then the best sheet are chosen,
// close calls become questions, and the user's answers to them are obeyed.

#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::layout {

// The one reading of a whole workbook; the empty reading with the workbook's notes when no sheet gave one.
model::Reading read_workbook(const read::Workbook& workbook, const settings::Settings& settings,
                             const model::Answers& answers, const matching::Tiebreaker& tiebreaker);

// Why a workbook that gave no reading holds no schedule, where its cells tell (days beside names
// with every cell between them empty, a list's headers with no rows under them); none otherwise.
std::optional<model::Unread> why_unread(const read::Workbook& workbook);

}  // namespace crewlark::layout
