#pragma once
// The workbook container the saved check is written into: the fixed style sheet's cell formats, one
// worksheet's cells, and the package of the sheets.

#include <cstdint>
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

// The workbook package of the given sheets, sheet n written as xl/worksheets/sheet{n}.xml.
std::string package(const std::vector<SheetXml>& sheets);

}  // namespace crewlark::export_
