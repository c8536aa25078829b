#pragma once
// The workbook container the saved check is written into: the fixed style sheet's cell formats, one
// worksheet's cells, and the package of the sheets.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crewlark/export.hpp"

namespace crewlark::export_ {

// The cell formats of the fixed style sheet; the value is the cell's style index.
enum class Style : uint8_t { Normal, Header, RedFill, AmberFill, Hatched, Wrapped, GreyText };

// One worksheet to be written.
struct SheetXml {
    using CellXml = std::pair<std::string, Style>;
    std::string name;
    std::vector<float> widths;               // column widths in character units, column A first
    std::vector<std::vector<CellXml>> rows;  // row i is sheet row i + 1; an empty row is a spacer
    bool hidden = false;                     // very hidden (only the state sheet)

    // Appends one row of the given texts, each with Header.
    void header(std::initializer_list<std::string_view> texts);
    void header(const std::vector<std::string>& texts);
};

class ZipWriter;

// One sheet of a package: its name, whether it is very hidden, and what writes its worksheet's XML
// into the part begun for it.
struct SheetPart {
    std::string name;
    bool hidden = false;
    std::function<void(ZipWriter&)> write;
    bool may_not_compress = false;  // see ZipWriter::begin
};

// The workbook package of the given sheets, sheet n written as xl/worksheets/sheet{n}.xml, from the
// first part to the central directory.
void write_package(ZipWriter& zip, const std::vector<SheetPart>& sheets);
// One worksheet's XML, written into the part begun for it.
void write_worksheet(ZipWriter& zip, const SheetXml& sheet);
// The XML text of one cell with text in column A of `row` (from 1), as write_worksheet writes it.
void append_text_cell(std::string& out, std::size_t column, std::size_t row, std::string_view text);
// The start and end of a worksheet part with no sheet view and no column widths (the state sheet).
std::string_view bare_worksheet_start();
std::string_view worksheet_end();

// The workbook package of the given sheets, whole, in memory.
std::string package(const std::vector<SheetXml>& sheets);

}  // namespace crewlark::export_
