#include "crewlark/read/spreadsheet.hpp"

namespace crewlark::read {

// Placeholders until the spreadsheet driver and its XML backends land.
std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view) { return nullptr; }
std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view) { return nullptr; }
Result read_spreadsheet(std::string_view) { return model::ReadError::Unreadable; }

}  // namespace crewlark::read
