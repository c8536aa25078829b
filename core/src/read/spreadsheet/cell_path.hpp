#pragma once
// The choice of cell reader for the backends that have a one-pass cell scanner (xlsx, ods), for tests
// that hold each scanner to the general XML reader: both must give the same cells for every sheet.

#include <cstdint>
#include <memory>
#include <string_view>

#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read {

enum class CellPath : uint8_t {
    Scanner,        // the common cell shapes in one pass, everything else through the general reader
    GeneralReader,  // every cell through the general reader
};

// open_xlsx and open_ods with the cell reader chosen.
std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes, CellPath path);
std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes, CellPath path);

}  // namespace crewlark::read
