#pragma once
// The one shape every input is read into: a workbook of sheets of cells, with reading notes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/model.hpp"

namespace crewlark::read {

// What kind of source a workbook was read from (stored values fixed).
enum class SourceKind : uint8_t { Text = 0, Spreadsheet = 1, Docx = 2, Numbers = 3 };

// The typed value of a cell. Text, Bool and Error carry their text in the cell's `text`.
namespace value {
struct Blank {
    bool operator==(const Blank&) const = default;
};
struct Text {
    bool operator==(const Text&) const = default;
};
struct Number {
    double value = 0;
    bool operator==(const Number&) const = default;
};
struct Date {
    crewlark::Date date;
    bool operator==(const Date&) const = default;
};
struct Time {
    uint16_t minutes = 0;  // 0..1439
    bool operator==(const Time&) const = default;
};
struct DateTime {
    crewlark::Date date;
    uint16_t minutes = 0;  // 0..1439
    bool operator==(const DateTime&) const = default;
};
struct Bool {
    bool operator==(const Bool&) const = default;
};
struct Error {
    bool operator==(const Error&) const = default;
};
}  // namespace value

using CellValue = std::variant<value::Blank, value::Text, value::Number, value::Date, value::Time, value::DateTime,
                               value::Bool, value::Error>;

// One cell: what it shows and its typed value.
struct Cell {
    std::string text;
    CellValue value;
    bool operator==(const Cell&) const = default;
};

// One merged rectangle, 0-based, both ends inclusive.
struct Merge {
    uint32_t first_row = 0;
    uint32_t first_col = 0;
    uint32_t last_row = 0;
    uint32_t last_col = 0;
    bool operator==(const Merge&) const = default;
};

// How one cell is drawn, where the drawing may say what its text does not: its whole text struck
// through (work called off), or a solid fill whose colour a key on the sheet may give a meaning. A cell
// with neither has no record; a filled cell with no text has one all the same.
struct CellFormat {
    uint32_t row = 0;
    uint32_t col = 0;
    std::optional<uint32_t> fill;  // the fill colour as 0xRRGGBB
    bool struck = false;           // every character of the cell's text is struck through
    bool operator==(const CellFormat&) const = default;
};

// An inclusive span of 0-based row or column numbers.
using Span = std::pair<uint32_t, uint32_t>;

// One sheet or table; row i is the source's row i, cell j of a row the source's column j, once the
// rows and columns it hides are left out.
struct Sheet {
    std::string name;
    std::vector<std::vector<Cell>> rows;
    std::vector<Merge> merges;
    // The drawn cells, in sheet order (rows, then columns), at most one per position, none below the
    // last row; a source that draws nothing (text, a document) leaves it empty.
    std::vector<CellFormat> formats = {};
    // The rows and columns left out as hidden, as sorted, disjoint spans of the source's own numbers:
    // a place is shown by the number the source gives it (own_number).
    std::vector<Span> hidden_rows = {};
    std::vector<Span> hidden_columns = {};
    bool operator==(const Sheet&) const = default;
};

// The source's own number of row (or column) `shown` of a sheet from which the spans `hidden` were
// left out.
uint32_t own_number(const std::vector<Span>& hidden, uint32_t shown);

struct Workbook {
    std::vector<Sheet> sheets;
    std::vector<std::string> notes;
    SourceKind kind = SourceKind::Text;
    // The sheet the workbook was saved on (an index into `sheets`), when the format records it.
    std::optional<std::size_t> active_sheet;
    // The name of the file it was read from, without its folder («Crew Schedule WC 21-04-25.xlsx»):
    // offices name a schedule's file by its week. Empty for pasted cells.
    std::string file_name;
    // The reader carried how cells are drawn (`Sheet::formats`); otherwise fills and struck-through
    // text were there to see in the file but are not known here.
    bool formats_read = false;
    bool operator==(const Workbook&) const = default;
};

// A workbook, or why reading failed.
using Result = std::variant<Workbook, model::ReadError>;

// The one blank cell that every lookup past the end of a row or sheet gives.
extern const Cell EMPTY_CELL;

// The cell at (row, column), or EMPTY_CELL past the end.
const Cell& cell_at(const Sheet& sheet, std::size_t row, std::size_t column);
// A cell from written text: trailing carriage returns dropped, Blank when only white space is left.
Cell text_cell(std::string_view text);
// Whether the cell counts as filled: not Blank and not only white space.
bool is_filled(const Cell& cell);
// The drawing of the cell at (row, column), or null when it has none; `formats` in sheet order.
const CellFormat* format_at(const std::vector<CellFormat>& formats, std::size_t row, std::size_t column);

}  // namespace crewlark::read
