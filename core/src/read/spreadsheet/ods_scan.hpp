#pragma once
// The ods reader's one-pass cell scanner: the cell shapes an office program writes for nearly every
// cell taken straight from content.xml's bytes, and the cell attributes it fills as the general XML
// reader's path fills them, so that both give the same cells.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crewlark::read::ods {

// The repeat count an element declares: at least 1, never trusted for allocation.
uint64_t repeat_count(std::optional<std::string_view> raw);

// A cell's attributes, copied out of the reader's window before the cell's text is read. The texts are
// kept from cell to cell, so that their room is allocated once.
struct CellAttributes {
    std::string office_type, calc_type, value, date_value, time_value, boolean_value;
    std::string style_name;  // as written; a style name needs no decoding
    std::optional<std::string> string_value;
    uint64_t columns_repeated = 1;
    // The columns and rows a merged cell spans, itself included, as declared: never trusted for
    // allocation.
    uint64_t columns_spanned = 1, rows_spanned = 1;

    void clear();
    // Takes one attribute as written (its qualified name and raw value); one written twice counts with
    // its last value, except the value type, whose first counts.
    void take(std::string_view name, std::string_view raw_value);
};

// Whether the cell's value comes from its attributes alone (a date, a time, a boolean, a string
// value), so that its shown text is never asked for. A number is not judged here: whether it reads
// is found out as it is converted, and its shown text is short.
bool value_in_attributes(const CellAttributes& a);

// Reads the cell element at `pos` when it has one of the shapes nearly every cell of an office program
// takes:
//   <table:table-cell a="v" .../>
//   <table:table-cell a="v" ...></table:table-cell>
//   <table:table-cell a="v" ...><text:p>text</text:p>...</table:table-cell>
// (covered cells alike), with attributes separated by single spaces (one more allowed before the tag's
// end) and double-quoted, and paragraphs
// holding character data alone (references, line ends) or nothing (<text:p/>). `attributes` is filled,
// the paragraphs are appended to `shown` as the general reader would append them (unless the value is
// in the attributes: then the text is checked, not decoded), and the offset just past the cell is given. Anything else gives none and is left to the general reader (`attributes`
// and `shown` may then be partly filled); `may_open` is false when opening two more elements would
// pass the reader's depth limit.
std::optional<std::size_t> scan_cell(std::string_view doc, std::size_t pos, bool may_open, CellAttributes& attributes,
                                     std::string& shown);

// The offset past the white space at `pos`: the text a document written with line breaks and indents
// holds between its cells and rows, which a table passes over.
// Asked before every scanned cell, so it is written here to be inlined.
inline std::size_t after_white_space(std::string_view doc, std::size_t pos) {
    while (pos < doc.size() && (doc[pos] == ' ' || doc[pos] == '\n' || doc[pos] == '\t' || doc[pos] == '\r')) ++pos;
    return pos;
}

// The change from one row to the next, taken in one pass by scan_row_change.
struct ScannedRowChange {
    std::optional<std::string_view> rows_repeated;  // the next row's number-rows-repeated, as written
    std::optional<std::string_view> visibility;     // the next row's visibility, as written
    std::size_t end = 0;                            // the offset just past the next row's start tag
};

// Reads `</table:table-row><table:table-row a="v" ...>` at `pos` (white space allowed between the two
// tags), with the attributes written as
// scan_cell takes them: the end of one row and the start of the next leave the open elements as they
// were. Anything else gives none.
std::optional<ScannedRowChange> scan_row_change(std::string_view doc, std::size_t pos);

}  // namespace crewlark::read::ods
