#pragma once
// What the engine's tests share: a committed fixture's bytes, a date by its numbers, and a workbook
// read from spreadsheet bytes that must read.

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "support/cell_printer.hpp"

#include "crewlark/calendar.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "crewlark/settings.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::testing {

// The bytes of a committed test fixture; a missing one fails the test that asked.
inline std::string fixture_bytes(std::string_view name) {
    const std::string path = std::string(CREWLARK_FIXTURES_DIR) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A date the test knows to exist.
inline Date ymd(int y, int m, int d) { return *calendar::make(y, m, d); }

// A file's bytes checked as a newly opened file named `name` on `today`: Monday to Friday worked,
// no answers, no model.
inline model::Report check_on_weekdays(const std::string& name, const std::string& bytes, Date today) {
    settings::Settings s;
    s.today = today;
    s.workdays = {true, true, true, true, true, false, false};
    return analyze_with(model::FileInput{name, bytes}, s, {}, matching::NoModel{});
}

// A committed fixture checked the same way, under its own name.
inline model::Report check_fixture_on_weekdays(const std::string& name, Date today) {
    return check_on_weekdays(name, fixture_bytes(name), today);
}

// Settings whose reference date is the given day.
inline settings::Settings on(int y, int m, int d) {
    settings::Settings s;
    s.today = ymd(y, m, d);
    return s;
}

// The workbook in spreadsheet bytes; a read error fails the test and gives an empty workbook.
inline read::Workbook read_ok(const std::string& bytes) {
    auto result = read::read_spreadsheet(bytes);
    if (auto* error = std::get_if<model::ReadError>(&result)) {
        ADD_FAILURE() << "read error " << model::debug_name(*error);
        return {};
    }
    return std::get<read::Workbook>(std::move(result));
}

// A sheet's cell budget that no test sheet comes near.
inline constexpr std::size_t kBudget = 1'000'000;

// An xlsx worksheet part around `sheet_data` (sheetData's rows), with `after` following sheetData.
inline std::string worksheet(const std::string& sheet_data, const std::string& after = "") {
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           sheet_data + "</sheetData>" + after + "</worksheet>";
}

// The messages of a report's findings, in order.
inline std::vector<std::string> messages(const model::Report& r) {
    std::vector<std::string> out;
    for (const auto& f : r.flags) out.push_back(f.message);
    return out;
}

// The messages of a report's findings, in order, without the year a message names when the check
// runs in another year than the date's ("Mon 3/10/2025" as "Mon 3/10"): for comparing checks made
// on days years apart.
inline std::vector<std::string> messages_any_year(const model::Report& r) {
    static const std::regex year(R"((\b\d{1,2}/\d{1,2})/\d{4}\b)");
    std::vector<std::string> out;
    for (const auto& m : messages(r)) out.push_back(std::regex_replace(m, year, "$1"));
    return out;
}

// Every entry of a report's reading as "person @ job m/d" or "person: Status m/d" ("(nobody)" for an
// open place), each once: a reading as a test writes what it expects of it.
inline std::set<std::string> entries_by_day(const model::Report& r) {
    std::set<std::string> out;
    for (const auto& a : r.reading.assignments) {
        std::string line = a.person ? *a.person : std::string("(nobody)");
        if (a.status) line += std::string(": ") + std::string(model::debug_name(*a.status));
        if (a.job) line += " @ " + *a.job;
        out.insert(line + " " + calendar::format(a.date, "%-m/%-d"));
    }
    return out;
}

// Expects two readings of one file through read_workbook, by two ways of reading its cells, to agree:
// the same error, or the same notes and the same sheets, cell for cell.
inline void expect_same_reading(const read::Result& a, const read::Result& b, const std::string& label) {
    ASSERT_EQ(a.index(), b.index()) << label;
    if (const auto* error = std::get_if<model::ReadError>(&a)) {
        EXPECT_EQ(*error, std::get<model::ReadError>(b)) << label;
        return;
    }
    const read::Workbook& x = std::get<read::Workbook>(a);
    const read::Workbook& y = std::get<read::Workbook>(b);
    EXPECT_EQ(x.notes, y.notes) << label;
    ASSERT_EQ(x.sheets.size(), y.sheets.size()) << label;
    for (std::size_t i = 0; i < x.sheets.size(); ++i) {
        EXPECT_EQ(x.sheets[i].name, y.sheets[i].name) << label;
        EXPECT_EQ(x.sheets[i].rows, y.sheets[i].rows) << label;
        EXPECT_EQ(x.sheets[i].merges, y.sheets[i].merges) << label;
        EXPECT_EQ(x.sheets[i].formats, y.sheets[i].formats) << label;
    }
}

}  // namespace crewlark::testing
