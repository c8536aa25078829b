#pragma once
// What the inspect tool prints: the engine's results as JSON, one function per kind of result.

#include <nlohmann/json.hpp>

#include "crewlark/lib.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "crewlark/session.hpp"

namespace crewlark::inspect {

// {"kind", "notes", "sheets": [{"name", "rows": [[cell text...]...], "merges"}]}, or {"error"}.
nlohmann::ordered_json to_json(const read::Result& result);
nlohmann::ordered_json to_json(const read::Workbook& workbook);
nlohmann::ordered_json to_json(const read::Sheet& sheet);

// {"sheet", "layout", "layout_options", "arrangement", "columns", "assignments", "dates", "jobs",
// "inactive_days", "crew_list", "notes", "questions": [subject...]}, or {"error"}.
nlohmann::ordered_json to_json(const ReadingResult& result);
nlohmann::ordered_json to_json(const model::Reading& reading);
// {"person", "job", "date", "start", "end", "note", "unstaffed", "part", "status", "cell": [sheet, row, column]}.
nlohmann::ordered_json to_json(const model::Assignment& assignment);

// {"error", "flags", "infos", "merges", "questions": [subject...], "week": the grid's own JSON form}.
nlohmann::ordered_json to_json(const model::Report& report);
// {"kind", "date", "person", "job", "sites", "message", "merges_used", "open_slot", "status"}.
nlohmann::ordered_json to_json(const model::Flag& flag);
// {"kind", "date", "person", "sites", "message"}.
nlohmann::ordered_json to_json(const model::Info& info);
// {"written", "treated", "kind": "person" or "job", "reason": the label the user sees}.
nlohmann::ordered_json to_json(const matching::Merge& merge);

// The application's report object of the session's check, as the compact text the page receives.
std::string report_object_text(session::Session session);

}  // namespace crewlark::inspect
