#pragma once
// Spreadsheet workbooks (xlsx, xlsm, xlsb, xls, ods) held in memory: one backend per format behind
// one interface, and the driver that turns any backend's cells into a read::Workbook.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crewlark/read/workbook.hpp"
#include "read/container/zip.hpp"

namespace crewlark::read {

// One cell value as a format stores it, before the backend gives it its text and typed value.
struct RawValue {
    enum class Kind : uint8_t {
        Empty,
        Integer,      // `integer`
        Float,        // `number`
        Text,         // `text`
        Bool,         // `boolean`
        Serial,       // `number`: a date-time serial day count; `duration` tells a duration from a point in time
        IsoDateTime,  // `text`: an ISO 8601 date or date and time (ods)
        IsoDuration,  // `text`: an ISO 8601 duration (ods)
        Error,        // `text`: the error's text, such as "#REF!"
    };
    Kind kind = Kind::Empty;
    int64_t integer = 0;
    double number = 0;
    bool boolean = false;
    bool duration = false;
    std::string text;
};

// One cell a backend has already given its text and typed value, at its 0-based sheet position.
struct PlacedCell {
    uint32_t row = 0;
    uint32_t col = 0;
    Cell cell;
};

// Whether placed cell `a` lies before `b` on the sheet: rows first, then columns.
inline bool before_on_sheet(const PlacedCell& a, const PlacedCell& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
}

// Converted cells a backend met in reading order (rows ascending, columns ascending within a row), laid
// out as they arrived just as the driver would lay them out, so that a long sheet's cells are moved
// into their rows once. Rows are not yet trimmed; blank padding is Cell{}, and every kept cell has a
// text, which tells the two apart when the rows must be taken apart again.
struct OrderedRows {
    std::vector<std::vector<Cell>> rows;
    std::size_t cells = 0;  // cells kept
    std::size_t cost = 0;   // rows and cells laid out, blank padding included
};

// What a backend gives for one sheet: its stored cells (sparse, never sized from declared counts),
// converted as they come, in one of two lists (see keep_cell): laid out already while they came in
// reading order, else placed in file order for the driver to sort and lay out.
struct RawSheet {
    std::vector<PlacedCell> placed;            // in file order; a later cell at one position stands
    OrderedRows ordered;                       // used instead when it holds cells
    std::optional<std::vector<Merge>> merges;  // none when absent or unreadable
    // Rows and columns the sheet hides, as inclusive spans in file order; the driver leaves them out.
    std::vector<std::pair<uint32_t, uint32_t>> hidden_rows, hidden_cols;
    bool cut = false;                          // reading stopped at the cell budget
    std::size_t lost_texts = 0;                // cells left empty: the shared text they name is not in the file
    // The backend found plainly_no_error_or_formula true of every cell it kept: the driver need not
    // look for error and formula texts.
    bool no_error_or_formula_text = false;
    // How cells are drawn, in file order (a later one at a position stands), blank cells too; see
    // keep_format for their bound.
    std::vector<CellFormat> formats;
};

// Keeps the drawing of the cell at (row, col) unless it draws nothing or the sheet already keeps
// `budget` of them: a fill given to a million blank cells costs no more than that.
void keep_format(RawSheet& sheet, uint32_t row, uint32_t col, std::optional<uint32_t> fill, bool struck,
                 std::size_t budget);

// Rows and cells laid out, blank padding included, per filled cell allowed: filled cells alone leave
// far-apart positions free to cost a million blank cells each.
inline constexpr std::size_t kLayoutPerCell = 2;

// Keeps a converted cell at (row, col) and gives it, blank, for the caller to fill in at once with a cell
// that has a text (so it is written where it stays, without being moved there). It is laid out in
// `sheet.ordered` while cells come in reading order and the layout costs no more than `layout_limit`;
// from the first cell that does not, every cell is in `sheet.placed`.
Cell& keep_cell(RawSheet& sheet, uint32_t row, uint32_t col, std::size_t layout_limit);
// How many converted cells the sheet keeps, in either list.
std::size_t kept_cells(const RawSheet& sheet);

// Sheet visibility; every state is read alike.
enum class SheetState : uint8_t { Visible, Hidden, VeryHidden };

struct SheetEntry {
    std::string name;
    SheetState state = SheetState::Visible;
};

// One opened workbook of one format.
class SpreadsheetBackend {
public:
    virtual ~SpreadsheetBackend() = default;
    // Every sheet in workbook order, whatever its visibility.
    virtual const std::vector<SheetEntry>& sheets() const = 0;
    // The cells of sheet `index`, stopping once `cell_budget` non-empty cells are kept (then `cut`;
    // the driver keeps whole rows only, so a backend may stop anywhere); none when the sheet cannot
    // be read (a chart or macro sheet, a damaged part).
    virtual std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) = 0;
    // Whether the workbook counts its serial dates from 1904 rather than 1900.
    virtual bool date1904() const = 0;
    // Whether bytes that are not UTF-8 were read as U+FFFD in any part read so far.
    virtual bool characters_replaced() const { return false; }
    // The sheet the workbook was saved on (an index into sheets()), when the file records one.
    virtual std::optional<std::size_t> active_sheet() const { return std::nullopt; }
    // Whether the backend gives how cells are drawn (RawSheet::formats).
    virtual bool reads_formats() const { return false; }
};

// The most filled cells kept from one workbook.
inline constexpr std::size_t kWorkbookCellLimit = 2'000'000;
// The most bytes of cell text a backend keeps from one workbook, over all its sheets; a sheet that
// would pass it is cut like one that reaches the cell budget. Shared strings and repeated cells let a
// small file give one long text to millions of cells, and each cell keeps a copy of its own.
inline constexpr std::size_t kWorkbookTextLimit = std::size_t{128} << 20;

// What one reading of a workbook may take: the cell text its backend keeps and the bytes its package
// gives. Only a caller that reads one sheet it knows (a saved check's state) asks for more.
struct ReadBounds {
    std::size_t text = kWorkbookTextLimit;
    std::size_t package = kZipPackageLimit;
};

// Backends: each gives null when the bytes are not a workbook of its format it can open. A backend
// reads from the caller's bytes, which must outlive it.
std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes);  // xlsx and xlsm
std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes, const ReadBounds& bounds);
std::unique_ptr<SpreadsheetBackend> open_xlsb(std::string_view bytes);
std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes);
std::unique_ptr<SpreadsheetBackend> open_xls(std::string_view bytes);

// Reads a whole spreadsheet workbook; the format is recognised from the bytes.
Result read_spreadsheet(std::string_view bytes);

// Reads every sheet of an opened workbook: cells at their sheet positions, merges and reading notes.
// At most `cell_limit` filled cells are kept, and rows and cells laid out (blank padding included)
// stay below twice that.
Result read_workbook(SpreadsheetBackend& backend, std::size_t cell_limit = kWorkbookCellLimit);
// The backend for the bytes: a compound file is xls; a ZIP package is xlsx, xlsb or ods by its members.
// Wider bounds reach the xlsx backend only; the others keep the usual ones.
std::unique_ptr<SpreadsheetBackend> open_spreadsheet(std::string_view bytes, const ReadBounds& bounds = {});
// A number as a sheet shows it, whatever format it came from: whole numbers below 1e15 as integers,
// others as the shortest decimal that reads back as the same number, written without an exponent;
// not-a-number as "NaN" and the infinities as "inf" and "-inf".
std::string number_text(double x);
// One stored value as a cell with its text and typed value; serial days count from 1904-01-01 when
// `date1904`, else from 1899-12-30.
Cell convert_value(RawValue value, bool date1904);

}  // namespace crewlark::read
