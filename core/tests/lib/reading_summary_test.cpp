// What a reading says it read, as the page lists it: each column or row with what it holds, every
// block of a sheet, and the sheets of a workbook.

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
    EXPECT_TRUE(two_tables.sheets.empty());  // one sheet: nothing to choose
}

TEST(ReadingSummary, AWorkbookListsItsSheetsSchedulesFirst) {
    const auto r = summary_reading("layout_sheets.xlsx");
    EXPECT_EQ(r.sheet, "Sheet2");
    EXPECT_EQ(r.sheets, (std::vector<std::string>{"Sheet1", "Sheet2", "Blank", "Materials"}));
}
