#include <algorithm>
#include <climits>

#include "crewlark/export.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::export_ {

namespace {

constexpr std::string_view kStateSheet = "CrewlarkState";

// A cell that holds text, including one whose text is only white space (a piece of the JSON may be).
const std::string* text_of(const read::Cell& cell) {
    const bool text = std::holds_alternative<read::value::Text>(cell.value) ||
                      (std::holds_alternative<read::value::Blank>(cell.value) && !cell.text.empty());
    return text ? &cell.text : nullptr;
}

// One text per row: the cell of the sheet's first used column, when it holds text.
std::string first_column(std::vector<read::PlacedCell>& cells) {
    if (cells.empty()) return {};
    if (!std::is_sorted(cells.begin(), cells.end(), read::before_on_sheet))
        std::stable_sort(cells.begin(), cells.end(), read::before_on_sheet);
    uint32_t first = UINT32_MAX;
    for (const auto& c : cells) first = std::min(first, c.col);
    std::string joined;
    for (const auto& c : cells)
        if (c.col == first)
            if (const std::string* text = text_of(c.cell)) joined += *text;
    return joined;
}

std::string state_text(read::RawSheet& sheet) {
    if (sheet.ordered.cells > 0) {
        std::size_t first = SIZE_MAX;
        for (const auto& row : sheet.ordered.rows)
            for (std::size_t c = 0; c < row.size() && c < first; ++c)
                if (!row[c].text.empty()) first = c;
        std::string joined;
        for (const auto& row : sheet.ordered.rows)
            if (first < row.size())
                if (const std::string* text = text_of(row[first])) joined += *text;
        return joined;
    }
    return first_column(sheet.placed);
}

}  // namespace

std::optional<session::Session> restore(std::string_view bytes) {
    // Only a ZIP package can be a saved check: older workbooks and text files stop here unparsed.
    if (!bytes.starts_with(std::string_view("PK\x03\x04", 4))) return std::nullopt;
    const auto backend = read::open_spreadsheet(bytes);
    if (!backend) return std::nullopt;
    const auto& sheets = backend->sheets();
    const auto state =
        std::find_if(sheets.begin(), sheets.end(), [](const read::SheetEntry& s) { return s.name == kStateSheet; });
    if (state == sheets.end()) return std::nullopt;
    auto sheet = backend->read_sheet(static_cast<std::size_t>(state - sheets.begin()), read::kWorkbookCellLimit);
    if (!sheet || sheet->cut) return std::nullopt;
    return session::Session::from_json(state_text(*sheet));
}

}  // namespace crewlark::export_
