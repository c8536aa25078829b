// What a reading says it read, as the page lists it: each column or row with what it holds, every
// block of a sheet, the sheets of a workbook, the open slots of a job; and, of a file that holds no
// schedule, what it lacks.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;

namespace {

using HeaderRoles = std::vector<std::pair<std::string, std::string>>;

model::Reading summary_reading(const std::string& name) {
    const auto read = read_schedule_with(model::FileInput{name, crewlark::testing::fixture_bytes(name)},
                                         crewlark::testing::on(2025, 3, 12), {}, matching::NoModel{});
    const auto* reading = std::get_if<model::Reading>(&read);
    return reading ? *reading : model::Reading{};
}

HeaderRoles summary_columns(const model::Reading& r) {
    HeaderRoles out;
    for (const auto& c : r.columns) out.emplace_back(c.header, c.role);
    return out;
}

HeaderRoles week_of(std::string label, std::string label_role, const std::vector<std::string>& days) {
    HeaderRoles out{{std::move(label), std::move(label_role)}};
    for (const auto& d : days) out.emplace_back(d, "Day " + d);
    return out;
}

}  // namespace

TEST(ReadingSummary, EachColumnOrRowAsTheReaderUsedIt) {
    // Days down the side: the names are a row across the top, not the corner's column.
    EXPECT_EQ(summary_columns(summary_reading("layout_day_by_person.csv")),
              week_of("Row 2, across the top", "Person", {"Mon 3/10", "Tue 3/11", "Wed 3/12", "Thu 3/13", "Fri 3/14"}));
    // A month calendar's columns hold the days of one weekday each.
    const auto calendar = summary_columns(summary_reading("layout_calendar.csv"));
    ASSERT_EQ(calendar.size(), 7u);
    EXPECT_EQ(calendar.front(), (std::pair<std::string, std::string>{"Sunday", "Day Sun"}));
    // A Word file with a table per week lists both weeks.
    auto both = week_of("Name", "Person", {"Mon 3/3", "Tue 3/4", "Wed 3/5", "Thu 3/6", "Fri 3/7"});
    const auto second = week_of("Name", "Person", {"Mon 3/10", "Tue 3/11", "Wed 3/12", "Thu 3/13", "Fri 3/14"});
    both.insert(both.end(), second.begin(), second.end());
    const auto two_tables = summary_reading("reading_two_week_tables.docx");
    EXPECT_EQ(summary_columns(two_tables), both);
    EXPECT_EQ(two_tables.dates.size(), 10u);
    EXPECT_TRUE(two_tables.sheets.empty());  // a document has no sheets to name
}

TEST(ReadingSummary, AWorkbookListsItsSheetsSchedulesFirst) {
    const auto r = summary_reading("layout_sheets.xlsx");
    EXPECT_EQ(r.sheet, "Sheet2");
    EXPECT_EQ(r.sheets, (std::vector<std::string>{"Sheet1", "Sheet2", "Blank", "Materials"}));
}

TEST(ReadingSummary, AOneSheetWorkbookNamesItsSheet) {
    EXPECT_EQ(summary_reading("reading_one_sheet.xlsx").sheets, std::vector<std::string>{"March crew"});
    EXPECT_TRUE(summary_reading("layout_person_by_day.csv").sheets.empty());  // a text file has none
}

// «Dave Sutter; TBD; TBD» asks for two more people on the job that day; one «TBD» for one.
TEST(ReadingSummary, EachOpenSlotOfACellIsOneMorePersonNeeded) {
    const auto report = analyze_with(model::FileInput{"reading_open_slots.csv",
                                                      crewlark::testing::fixture_bytes("reading_open_slots.csv")},
                                     crewlark::testing::on(2025, 3, 12), {}, matching::NoModel{});
    std::vector<std::pair<std::string, uint32_t>> needed;
    for (const auto& job : report.week_view.jobs)
        for (std::size_t c = 0; c < job.cells.size(); ++c)
            if (job.cells[c].needed) needed.emplace_back(job.name + " " + calendar::iso(report.week_view.dates[c]),
                                                         job.cells[c].needed);
    EXPECT_EQ(needed, (std::vector<std::pair<std::string, uint32_t>>{{"Oak St reroof 2025-03-10", 2},
                                                                     {"Elm St gutters 2025-03-11", 1}}));
    EXPECT_TRUE(report.infos.empty());  // the two marks are no entry listed twice
}

// A file with no schedule says what it lacks where its cells tell, and nothing where they do not.
TEST(ReadingSummary, AFileWithNoScheduleSaysWhatItLacks) {
    struct Case {
        std::string fixture;
        std::optional<model::Unread> unread;
    };
    const std::vector<Case> cases = {
        {"reading_unread_empty_cells.xlsx", model::Unread::NoEntries},
        {"reading_unread_days_down.csv", model::Unread::NoEntries},
        {"reading_unread_headers_only.csv", model::Unread::NoRows},
        {"letter.txt", std::nullopt},
        {"empty.csv", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto report = analyze_with(model::FileInput{c.fixture, crewlark::testing::fixture_bytes(c.fixture)},
                                         crewlark::testing::on(2025, 3, 12), {}, matching::NoModel{});
        EXPECT_TRUE(report.error) << c.fixture;
        EXPECT_EQ(report.unread, c.unread) << c.fixture;
    }
}
