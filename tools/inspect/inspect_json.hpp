#pragma once
// What the inspect tool prints: the engine's results as JSON, one function per kind of result.

#include <nlohmann/json.hpp>

#include "crewlark/read/workbook.hpp"

namespace crewlark::inspect {

// {"kind", "notes", "sheets": [{"name", "rows": [[cell text...]...], "merges"}]}, or {"error"}.
nlohmann::ordered_json to_json(const read::Result& result);
nlohmann::ordered_json to_json(const read::Workbook& workbook);
nlohmann::ordered_json to_json(const read::Sheet& sheet);

}  // namespace crewlark::inspect
