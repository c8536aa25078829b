#pragma once
// The ods backend's choice of cell reader, for tests that hold its one-pass cell scanner to the general
// XML reader: both must give the same cells for every table.

#include <cstdint>
#include <memory>
#include <string_view>

#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read {

enum class OdsCellPath : uint8_t {
    Scanner,        // the common cell shapes in one pass, everything else through the general reader
    GeneralReader,  // every cell through the general reader
};

// open_ods with the cell reader chosen.
std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes, OdsCellPath path);

}  // namespace crewlark::read
