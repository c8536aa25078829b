#include "crewlark/read/spreadsheet.hpp"

namespace crewlark::read {

// Placeholder until the xlsb backend lands.
std::unique_ptr<SpreadsheetBackend> open_xlsb(std::string_view) { return nullptr; }

}  // namespace crewlark::read
