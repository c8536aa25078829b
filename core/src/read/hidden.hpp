#pragma once
// Rows and columns a sheet hides: every workbook reader leaves them out the same way, with one note.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

// How many of the rows and columns left out held something.
struct Skipped {
    std::size_t rows = 0;
    std::size_t columns = 0;
};

// Leaves out the rows and columns a sheet hides (inclusive spans of 0-based numbers, in any order,
// overlapping or not), as the person who keeps it sees it: what is hidden is no longer part of the
// schedule (a former employee, last week's column). The rows and columns after them move up and
// left, merges and drawn cells with them, and the sheet keeps the spans so that every place can still be shown by
// the sheet's own row and column numbers.
Skipped leave_out_hidden(Sheet& sheet, std::vector<Span> hidden_rows, std::vector<Span> hidden_columns);
// The note for a sheet whose hidden rows or columns held something ("“Crew”: 1 hidden row was skipped.").
std::string hidden_note(std::string_view sheet, const Skipped& skipped);

}  // namespace crewlark::read
