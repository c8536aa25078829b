#pragma once
// What the two binary workbook formats share: their record streams (BIFF8 in xls, BIFF12 in
// xlsb), stored numbers and error codes, their string encodings, the gathering of one sheet's cells
// under the cell budget, and the backend skeleton around them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read/spreadsheet/numfmt.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read::biff {

// One record: its type and its body, a view into the stream.
struct Record {
    uint16_t type = 0;
    std::string_view body;
};

// BIFF8 records (a 2-byte type, a 2-byte length, the body) from a position of a stream.
class Biff8Records {
public:
    Biff8Records(std::string_view stream, std::size_t from) : stream_(stream), pos_(from) {}
    // The next record, or none at the end of the stream or at a record that runs past it (then damaged()).
    std::optional<Record> next();
    // The type of the record after the current one, or none at the end.
    std::optional<uint16_t> peek_type() const;
    bool damaged() const { return damaged_; }

private:
    std::string_view stream_;
    std::size_t pos_;
    bool damaged_ = false;
};

// BIFF12 records (a type of 1–2 and a length of 1–4 bytes, 7 bits each, then the body).
class Biff12Records {
public:
    explicit Biff12Records(std::string_view stream) : stream_(stream) {}
    std::optional<Record> next();
    bool damaged() const { return damaged_; }

private:
    std::string_view stream_;
    std::size_t pos_ = 0;
    bool damaged_ = false;
};

// The number an RK value holds (a 30-bit integer or the high bits of a double, optionally ÷ 100).
double rk_number(uint32_t rk);
// The text of a stored error code ("#DIV/0!" and so on); an unknown code reads as "#N/A".
std::string_view error_text(uint8_t code);
// UTF-16 code units as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view units);
// Little-endian UTF-16 bytes as UTF-8 (an odd last byte is dropped).
std::string utf16le_to_utf8(std::string_view bytes);

// A stored number as the backend gives it: a date serial when its format shows a date or time.
RawValue number_value(double number, numfmt::Kind kind);
RawValue text_value(std::string text);
RawValue bool_value(bool b);
// An error cell from its stored code.
RawValue error_value(uint8_t code);

// The cells of one sheet as records deliver them, converted and laid out as they come (see
// keep_cell): stops at the cell budget, or once the workbook's cell text would pass what `text_left`
// allows. Of two cells at one position the file's later one stands.
class SheetCells {
public:
    SheetCells(std::size_t budget, std::size_t& text_left, bool date1904)
        : budget_(budget), text_left_(text_left), date1904_(date1904) {}
    // Keeps a non-empty value; false once a budget is spent (the sheet is then cut).
    bool add(uint32_t row, uint32_t col, RawValue value);
    // Counts a cell left empty because the shared string it names is not in the file.
    void lose_text() { ++sheet_.lost_texts; }
    // Keeps how the cell at (row, col) is drawn, under the same budget as the cells.
    void draw(uint32_t row, uint32_t col, std::optional<uint32_t> fill, bool struck) {
        keep_format(sheet_, row, col, fill, struck, budget_);
    }
    bool full() const { return sheet_.cut; }
    // Rows and columns the sheet hides, inclusive.
    void hide_rows(uint32_t first, uint32_t last) { sheet_.hidden_rows.emplace_back(first, last); }
    void hide_cols(uint32_t first, uint32_t last) { sheet_.hidden_cols.emplace_back(first, last); }
    RawSheet finish() && { return std::move(sheet_); }

private:
    std::size_t budget_;
    std::size_t& text_left_;
    bool date1904_;
    RawSheet sheet_;
};

// What the xls and xlsb backends share beyond their records: the sheets in workbook order, the shared
// strings, the kind of each cell style, the date system and the workbook's text budget. Each format
// fills them as it opens its workbook and reads its sheets' cells through them.
class Backend : public SpreadsheetBackend {
public:
    const std::vector<SheetEntry>& sheets() const override { return entries_; }
    bool date1904() const override { return date1904_; }
    std::optional<std::size_t> active_sheet() const override { return active_; }

protected:
    // A sheet in workbook order, with its stored visibility: 0 visible, 2 very hidden, any other hidden.
    void add_sheet(std::string name, uint32_t state);
    // The kind of each cell style, given the format id of each and the codes the file gives by id.
    void set_styles(const std::vector<uint16_t>& style_formats, const std::map<uint16_t, std::string>& codes) {
        style_kinds_ = numfmt::style_kinds(style_formats, codes);
    }
    // A stored number in cell style `style`: a date serial when the style's format shows a date or time.
    RawValue number(double x, uint32_t style) const;
    // The shared string `index` names as a cell's value; none, counted in `cells`, when the file's
    // string table ends before it.
    std::optional<RawValue> shared_string(uint32_t index, SheetCells& cells) const;
    // Gathers one sheet's cells under the cell budget and the workbook's text budget.
    SheetCells sheet_cells(std::size_t cell_budget) { return SheetCells(cell_budget, text_left_, date1904_); }

    std::vector<std::string> strings_;
    bool date1904_ = false;
    std::optional<std::size_t> active_;  // the tab the workbook's first window shows

private:
    std::vector<SheetEntry> entries_;
    std::vector<numfmt::Kind> style_kinds_;
    std::size_t text_left_ = kWorkbookTextLimit;
};

}  // namespace crewlark::read::biff
