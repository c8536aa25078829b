// Layout recognition on schedules kept the way owners really keep them: title rows, roster
// blocks, blank separator rows, notes and footers around the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "fixture_file.hpp"

using namespace crewlark;

namespace {

settings::Settings on(int y, unsigned m, unsigned d) {
    settings::Settings s;
    s.today = *calendar::make(y, m, d);
    return s;
}

model::Reading read_bytes(const std::string& name, const std::string& bytes, const model::Answers& answers = {}) {
    const auto result =
        read_schedule_with(model::FileInput{name, bytes}, on(2025, 3, 12), answers, matching::NoModel{});
    if (const auto* e = std::get_if<model::ReadError>(&result)) {
        ADD_FAILURE() << name << " gave a read error " << static_cast<int>(*e);
        return {};
    }
    return std::get<model::Reading>(result);
}

model::Reading read_fixture(const std::string& name, const model::Answers& answers = {}) {
    return read_bytes(name, crewlark::testing::fixture_bytes(name), answers);
}

// The «person on date» pairs of a reading's entries that name a person.
std::vector<std::string> people_days(const model::Reading& r) {
    std::vector<std::string> out;
    for (const auto& a : r.assignments)
        if (a.person) out.push_back(*a.person + " " + calendar::iso(a.date));
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

TEST(QaLayout, ARosterEndsAtTheBlankRowAboveTheTableBelowIt) {
    const auto r = read_fixture("qa_roster_above_grid.csv");
    ASSERT_TRUE(r.layout.has_value());
    EXPECT_EQ(*r.layout, model::Layout::PersonByDay);
    ASSERT_TRUE(r.crew_list.has_value());
    EXPECT_EQ(*r.crew_list, (std::vector<std::string>{"Dana Reyes", "Ben Ortiz", "Maria Lopez"}));
    const auto days = people_days(r);
    EXPECT_TRUE(has(days, "Dana Reyes 2025-03-10"));
    EXPECT_TRUE(has(days, "Maria Lopez 2025-03-14"));
    EXPECT_EQ(days.size(), 15u);
}

TEST(QaLayout, ARosterNeverTakesARowOfDayHeaders) {
    // No blank row this time: the table's head row stands right under the last name.
    const auto r = read_bytes("roster.csv",
                              "Employees\nDana Reyes\nBen Ortiz\n"
                              "Name,Mon 3/10,Tue 3/11,Wed 3/12\n"
                              "Dana Reyes,Oak St,Oak St,Elm Ave\n"
                              "Ben Ortiz,Elm Ave,OFF,Oak St\n");
    ASSERT_TRUE(r.crew_list.has_value());
    EXPECT_EQ(*r.crew_list, (std::vector<std::string>{"Dana Reyes", "Ben Ortiz"}));
    ASSERT_TRUE(r.layout.has_value());
    EXPECT_EQ(*r.layout, model::Layout::PersonByDay);
    EXPECT_TRUE(has(people_days(r), "Ben Ortiz 2025-03-12"));
}

}  // namespace
