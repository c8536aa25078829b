#include "crewlark/read/spreadsheet.hpp"

namespace crewlark::read {

// Placeholder until the xls backend lands.
std::unique_ptr<SpreadsheetBackend> open_xls(std::string_view) { return nullptr; }

}  // namespace crewlark::read
