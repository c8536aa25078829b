#include "inspect_json.hpp"

namespace crewlark::inspect {

namespace {

std::string_view kind_name(read::SourceKind kind) {
    switch (kind) {
        case read::SourceKind::Text: return "Text";
        case read::SourceKind::Spreadsheet: return "Spreadsheet";
        case read::SourceKind::Docx: return "Docx";
        case read::SourceKind::Numbers: return "Numbers";
    }
    return "Unknown";
}

}  // namespace

nlohmann::ordered_json to_json(const read::Sheet& sheet) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& row : sheet.rows) {
        auto cells = nlohmann::ordered_json::array();
        for (const auto& cell : row) cells.push_back(cell.text);
        rows.push_back(std::move(cells));
    }
    auto merges = nlohmann::ordered_json::array();
    for (const auto& m : sheet.merges) merges.push_back(
            {{"first_row", m.first_row}, {"first_col", m.first_col}, {"last_row", m.last_row}, {"last_col", m.last_col}});
    return {{"name", sheet.name}, {"rows", std::move(rows)}, {"merges", std::move(merges)}};
}

nlohmann::ordered_json to_json(const read::Workbook& workbook) {
    auto sheets = nlohmann::ordered_json::array();
    for (const auto& sheet : workbook.sheets) sheets.push_back(to_json(sheet));
    return {{"kind", kind_name(workbook.kind)}, {"notes", workbook.notes}, {"sheets", std::move(sheets)}};
}

nlohmann::ordered_json to_json(const read::Result& result) {
    if (const auto* error = std::get_if<model::ReadError>(&result))
        return {{"error", std::string(model::debug_name(*error))}};
    return to_json(std::get<read::Workbook>(result));
}

}  // namespace crewlark::inspect
