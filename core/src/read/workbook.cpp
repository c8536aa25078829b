/*
 * Looks up cells, formats and row or column numbers in a sheet's stored data, and builds cells
 * from text; a position with nothing stored gives a fallback, not an error.
 */
#include "crewlark/read/workbook.hpp"

#include <algorithm>

#include "crewlark/unicode.hpp"

namespace crewlark::read {

const Cell EMPTY_CELL{};

const Cell& cell_at(const Sheet& sheet, std::size_t row, std::size_t column) {
    // Rows may differ in length, so the column is checked against this row alone.
    if (row >= sheet.rows.size()) return EMPTY_CELL;
    const auto& cells = sheet.rows[row];
    return column < cells.size() ? cells[column] : EMPTY_CELL;
}

Cell text_cell(std::string_view text) {
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    Cell cell;
    cell.text = std::string(text);
    if (unicode::is_blank(text)) cell.value = value::Blank{};
    else cell.value = value::Text{};
    return cell;
}

uint32_t own_number(const std::vector<Span>& hidden, uint32_t shown) {
    // Each span at or before the number reached so far pushes it on past the span.
    uint64_t own = shown;
    // Spans must be ascending and disjoint, as the loop stops at the first one past own. With
    // {2,3} and {5,5} hidden, shown 3 becomes 5, then 6.
    for (const auto& [first, last] : hidden) {
        if (first > own) break;
        own += uint64_t{last} - first + 1;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(own, UINT32_MAX));
}

bool is_filled(const Cell& cell) {
    return !std::holds_alternative<value::Blank>(cell.value) && !unicode::is_blank(cell.text);
}

const CellFormat* format_at(const std::vector<CellFormat>& formats, std::size_t row, std::size_t column) {
    // The search needs formats sorted by row, then column; the pointer returned points into the
    // caller's vector.
    const auto it = std::lower_bound(formats.begin(), formats.end(), std::pair{row, column},
                                     [](const CellFormat& f, const std::pair<std::size_t, std::size_t>& at) {
                                         return std::pair<std::size_t, std::size_t>{f.row, f.col} < at;
                                     });
    return it != formats.end() && it->row == row && it->col == column ? &*it : nullptr;
}

}  // namespace crewlark::read
