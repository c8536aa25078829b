#pragma once
// The grid of one sheet: the form in which layout recognition sees a sheet. Empty rows and
// columns are gone, vertical merges are filled down, and every cell carries its date token and the
// id of its text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/dates.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::grid {

// The one filled-cell test of every grid reader: not Blank, and not only white space.
using read::is_filled;

struct Grid {
    std::string name;                     // the sheet's name
    std::vector<uint32_t> row_numbers;    // per grid row, its sheet row (sheet column when transposed)
    std::vector<uint32_t> column_numbers; // per grid column, its sheet column (sheet row when transposed)
    std::vector<std::vector<read::Cell>> cells;                       // rows × columns, owned copies
    std::vector<std::vector<std::optional<dates::DayTok>>> day_tokens; // per cell, its date token
    // Per grid row, the ascending grid columns whose content was filled down from the top of a
    // vertical merge. Kept sparse: most sheets have few or no such cells.
    std::vector<std::vector<uint32_t>> merged;
    std::vector<uint32_t> filled_counts;  // per grid row, its number of filled cells
    // The distinct texts of the cells, the empty text first (id 0). A long sheet repeats a few
    // hundred texts over its many cells, so whatever depends on a text alone is worked out once
    // per id; the transposed grid keeps the same table and ids.
    std::vector<std::string> texts{std::string()};
    std::vector<uint32_t> text_ids;  // per cell, row-major (rows × columns): the index of its text in `texts`
    std::vector<char> filled;        // per cell, row-major: whether the cell is filled (is_filled)
    uint16_t sheet = 0;              // the sheet's index in the workbook
    bool is_transposed = false;

    Grid() = default;
    // The upright grid of a sheet (the sheet is only read). Never fails; a sheet with no filled
    // cell gives an empty grid.
    Grid(const read::Sheet& sheet, uint16_t sheet_index);

    // The same content with rows and columns swapped; transposing twice gives the upright grid back.
    Grid transposed() const;

    std::size_t rows() const { return row_numbers.size(); }
    std::size_t columns() const { return column_numbers.size(); }
    // The id in `texts` of the text of grid cell (r, c).
    uint32_t text_id(std::size_t r, std::size_t c) const { return text_ids[r * columns() + c]; }
    // Whether grid cell (r, c) is filled, as is_filled judges its cell.
    bool is_filled_at(std::size_t r, std::size_t c) const { return filled[r * columns() + c] != 0; }
    // Whether the cell at grid (r, c) was filled down from a merge.
    bool is_merged(std::size_t r, std::size_t c) const;
    // The sheet position of grid cell (r, c), whichever way the grid lies.
    model::CellRef cell_ref(std::size_t r, std::size_t c) const;
};

// The number a text reads as, white space trimmed: optional sign, digits with optional fraction
// and exponent, or the words for infinity and not-a-number. Locale-free; never throws.
// Out-of-range magnitudes read as infinity or zero.
std::optional<double> decimal_number(std::string_view text);
// The serial-day token of a whole number from 30000 (inclusive) to 80000 (exclusive), else none.
std::optional<dates::DayTok> serial_day(double number);
// The date token of one cell by its typed value (text through the number test, then the date reader).
std::optional<dates::DayTok> day_token(const read::Cell& cell);
// The date token of a text cell, which depends on its text alone.
std::optional<dates::DayTok> text_day_token(std::string_view text);

}  // namespace crewlark::grid
