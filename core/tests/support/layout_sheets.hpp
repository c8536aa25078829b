#pragma once
// Small sheets for the layout tests: rows of cell texts made into a grid, and the fixed date the
// tests read them on.

#include <string>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/grid.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "support/support.hpp"

namespace crewlark::testing_sheets {

using testing::ymd;

using Rows = std::vector<std::vector<std::string>>;

// A sheet named "Week" whose cells are the given texts ("" is a blank cell).
inline read::Sheet sheet_of(const Rows& rows) {
    read::Sheet s;
    s.name = "Week";
    for (const auto& row : rows) {
        std::vector<read::Cell> cells;
        for (const auto& t : row) cells.push_back(read::text_cell(t));
        s.rows.push_back(std::move(cells));
    }
    return s;
}

inline grid::Grid grid_of(const Rows& rows) { return grid::Grid(sheet_of(rows), 0); }

// Saturday 1 March 2025: the reference date unless a test says otherwise.
inline Date today() { return *calendar::make(2025, 3, 1); }

// No answers given, and no assistant to break ties.
inline const model::Answers kNoAnswers;
inline const matching::NoModel kNoModel;

}  // namespace crewlark::testing_sheets
