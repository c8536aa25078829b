#pragma once
// A tab that lists only time off, read for the schedule the other tabs hold.

#include <vector>

#include "grid/grid.hpp"
#include "layout/choice.hpp"

namespace crewlark::layout {

// A leave register (a tab whose rows each give a person, a kind of leave and a day or a run of
// days, and nobody at work) is no schedule of its own: what it says holds for the people of the
// schedules the other tabs hold, on their dates, and it is taken out of the sheets offered as the
// schedule. A workbook whose only schedule is such a tab, and tabs that are one schedule's pages
// (a tab per day or per site, alike in their headings), are left as they are.
void fold_leave_registers(std::vector<SheetCandidate>& found, const std::vector<grid::Grid>& grids);

}  // namespace crewlark::layout
