/*
 * Turns reading results and raw workbooks into JSON trees, building each level from the one below.
 * A workbook converts its sheets, and a reading converts its assignments, through the to_json
 * overload for that type. The overloads that take a result first look for a read error and, if
 * there is one, return an object with the single key "error". The functions share no state, and
 * ordered_json keeps keys in insertion order, so the order of the braces below is the order
 * printed.
 */
#include "inspect_json.hpp"

#include <fmt/format.h>

#include "crewlark/calendar.hpp"

namespace crewlark::inspect {

namespace {

// With no default case, compilers that check enum switches can warn when a new kind is not listed;
// such a value would come out as "Unknown".
std::string_view kind_name(read::SourceKind kind) {
    switch (kind) {
        case read::SourceKind::Text: return "Text";
        case read::SourceKind::Spreadsheet: return "Spreadsheet";
        case read::SourceKind::Docx: return "Docx";
        case read::SourceKind::Numbers: return "Numbers";
    }
    return "Unknown";
}

// An optional value as JSON: null when absent.
template <typename T, typename F>
nlohmann::ordered_json or_null(const std::optional<T>& v, F&& shown) {
    // Both arms are wrapped because the conditional needs one common type; shown runs only when a
    // value is present, so the callbacks need no empty case.
    return v ? nlohmann::ordered_json(shown(*v)) : nlohmann::ordered_json(nullptr);
}

// Minutes since midnight, zero-padded: 485 gives 485 / 60 = 8 and 485 % 60 = 5, so "08:05".
// Nothing wraps at a day's end, so 1440 would print as "24:00".
std::string clock(uint16_t minutes) { return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60); }

}  // namespace

nlohmann::ordered_json to_json(const model::Assignment& a) {
    auto text = [](const std::string& s) { return s; };
    return {{"person", or_null(a.person, text)},
            {"job", or_null(a.job, text)},
            {"date", calendar::iso(a.date)},
            {"start", or_null(a.start, clock)},
            {"end", or_null(a.end, clock)},
            {"note", or_null(a.note, text)},
            {"unstaffed", a.unstaffed},
            {"part", or_null(a.part, [](model::Part v) { return model::debug_name(v); })},
            {"status", or_null(a.status, [](model::Status v) { return model::debug_name(v); })},
            {"cell", {a.cell.sheet, a.cell.row, a.cell.column}}};
}

nlohmann::ordered_json to_json(const model::Reading& reading) {
    // Starting from array() makes an empty list print as [], where a default-constructed value
    // would print as null.
    auto columns = nlohmann::ordered_json::array();
    for (const auto& c : reading.columns)
        columns.push_back({{"header", c.header}, {"role", c.role}, {"column", c.column}});
    auto assignments = nlohmann::ordered_json::array();
    for (const auto& a : reading.assignments) assignments.push_back(to_json(a));
    auto dates = nlohmann::ordered_json::array();
    for (const auto& d : reading.dates) dates.push_back(calendar::iso(d));
    auto inactive = nlohmann::ordered_json::array();
    // The target is an array, so this two-string list is appended as a nested [job, date] pair and
    // not as a key with its value.
    for (const auto& [job, date] : reading.inactive_days) inactive.push_back({job, calendar::iso(date)});
    auto questions = nlohmann::ordered_json::array();
    for (const auto& q : reading.questions) questions.push_back(q.subject());
    auto label = [](model::Layout l) { return std::string(model::layout_label(l)); };
    auto arrangement = [](model::Arrangement a) { return std::string(model::debug_name(a)); };
    auto names = [](const std::vector<std::string>& v) { return v; };
    return {{"sheet", reading.sheet},
            {"layout", or_null(reading.layout, label)},
            {"layout_options", reading.layout_options},
            {"arrangement", or_null(reading.arrangement, arrangement)},
            {"columns", std::move(columns)},
            {"assignments", std::move(assignments)},
            {"dates", std::move(dates)},
            {"jobs", reading.jobs},
            {"inactive_days", std::move(inactive)},
            {"crew_list", or_null(reading.crew_list, names)},
            {"notes", reading.notes},
            {"questions", std::move(questions)}};
}

nlohmann::ordered_json to_json(const ReadingResult& result) {
    if (const auto* error = std::get_if<model::ReadError>(&result))
        return {{"error", std::string(model::debug_name(*error))}};
    return to_json(std::get<model::Reading>(result));
}

nlohmann::ordered_json to_json(const read::Sheet& sheet) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& row : sheet.rows) {
        auto cells = nlohmann::ordered_json::array();
        // Only the text is kept; a cell's typed value does not reach the output.
        for (const auto& cell : row) cells.push_back(cell.text);
        rows.push_back(std::move(cells));
    }
    auto merges = nlohmann::ordered_json::array();
    for (const auto& m : sheet.merges) merges.push_back(
            {{"first_row", m.first_row}, {"first_col", m.first_col}, {"last_row", m.last_row}, {"last_col", m.last_col}});
    nlohmann::ordered_json out{{"name", sheet.name}, {"rows", std::move(rows)}, {"merges", std::move(merges)}};
    // The "formats" key appears only when the sheet has some, so readers of the JSON must accept
    // its absence.
    if (!sheet.formats.empty()) {
        auto formats = nlohmann::ordered_json::array();
        for (const auto& f : sheet.formats) {
            nlohmann::ordered_json one{{"row", f.row}, {"col", f.col}};
            // Six hex digits with leading zeros, so 0xFF00 becomes "#00FF00". Like "struck", the
            // key is left out when there is nothing to tell.
            if (f.fill) one["fill"] = fmt::format("#{:06X}", *f.fill);
            if (f.struck) one["struck"] = true;
            formats.push_back(std::move(one));
        }
        out["formats"] = std::move(formats);
    }
    return out;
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
