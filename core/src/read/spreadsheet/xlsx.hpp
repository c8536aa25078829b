#pragma once
// The xlsx backend's choice of cell reader, for tests that hold its one-pass cell scanner to the
// general XML reader: both must give the same cells for every worksheet.

#include <cstdint>
#include <memory>
#include <string_view>

#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read {

enum class XlsxCellPath : uint8_t {
    Scanner,        // the common cell shapes in one pass, everything else through the general reader
    GeneralReader,  // every cell through the general reader
};

// open_xlsx with the cell reader chosen.
std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes, XlsxCellPath path);

}  // namespace crewlark::read
