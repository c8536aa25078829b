// Layout recognition on schedules kept the way owners really keep them: title rows, roster
// blocks, blank separator rows, notes and footers around the table.

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::on;

namespace {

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

TEST(QaLayout, ARosterEndsAtABlankRowAboveAListTable) {
    // A spreadsheet exports its blank row as a row of empty cells; «Name» of the list's head passes
    // as a person, so only the blank row tells the roster from the table.
    const auto r = read_bytes("roster.csv",
                              "Employees,,\nDana Reyes,,\nBen Ortiz,,\n,,\n"
                              "Name,Date,Job\n"
                              "Dana Reyes,3/10/2025,Oak St\n"
                              "Ben Ortiz,3/10/2025,Elm Ave\n"
                              "Dana Reyes,3/11/2025,Oak St\n");
    ASSERT_TRUE(r.layout.has_value());
    EXPECT_EQ(*r.layout, model::Layout::LongList);
    ASSERT_TRUE(r.crew_list.has_value());
    EXPECT_EQ(*r.crew_list, (std::vector<std::string>{"Dana Reyes", "Ben Ortiz"}));
    EXPECT_EQ(people_days(r), (std::vector<std::string>{"Dana Reyes 2025-03-10", "Ben Ortiz 2025-03-10",
                                                        "Dana Reyes 2025-03-11"}));
}

TEST(QaLayout, ARosterHeadedInARowAlsoEndsAtTheBlankRow) {
    // «Employees | Phone»: a contact list whose roster title shares its row.
    const auto r = read_bytes("contacts.csv",
                              "Employees,Phone,\nDana Reyes,555-1234,\nBen Ortiz,555-2222,\n,,\n"
                              "Name,Date,Job\n"
                              "Dana Reyes,3/10/2025,Oak St\n"
                              "Maria Lopez,3/11/2025,Oak St\n");
    ASSERT_TRUE(r.crew_list.has_value());
    EXPECT_EQ(*r.crew_list, (std::vector<std::string>{"Dana Reyes", "Ben Ortiz"}));
    EXPECT_EQ(people_days(r), (std::vector<std::string>{"Dana Reyes 2025-03-10", "Maria Lopez 2025-03-11"}));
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

// Whole small sheets kept the way owners keep them: the layout, and a few entries a user would
// check by eye, including the ones most easily lost to titles, footers, notes and legends.
struct Sheet {
    const char* file;
    model::Layout layout;
    std::size_t entries;
    std::vector<std::string> expected;  // «person job date» or «person status date»
};

std::vector<std::string> entry_texts(const model::Reading& r) {
    std::vector<std::string> out;
    for (const auto& a : r.assignments) {
        std::string what = a.job ? *a.job : (a.status ? std::string(model::debug_name(*a.status)) : "?");
        out.push_back((a.person ? *a.person : "-") + " " + what + " " + calendar::iso(a.date));
    }
    return out;
}

TEST(QaLayout, RealisticSheetsReadAsTheirOwnersMeantThem) {
    const std::vector<Sheet> sheets = {
        {"qa_title_notes_footer.csv", model::Layout::PersonByDay, 15,
         {"Robert \"Bobby\" Diaz Oak St 2025-03-10", "Dana Reyes Pto 2025-03-11", "Ben Ortiz Sick 2025-03-10"}},
        {"qa_jobs_sunday_first.csv", model::Layout::JobByDay, 12,
         {"Ben Oak St Remodel 2025-03-11", "Luis 1420 Elm St 2025-03-12", "Dana Oak St Remodel 2025-03-14"}},
        {"qa_spanish_dates.csv", model::Layout::PersonByDay, 10,
         {"José Off 2025-03-12", "Luis Sick 2025-03-13", "Luis Obra Norte 2025-03-14"}},
        {"qa_jobs_crews_below.csv", model::Layout::CrewBased, 18,
         {"Maria 1420 Elm St 2025-03-12", "Ben Oak St Remodel 2025-03-14"}},
        {"qa_month_names_in_days.csv", model::Layout::CalendarMonth, 7,
         {"Ray Off 2025-03-07", "Ben 1420 Elm 2025-03-11"}},
        {"qa_stacked_week_titles.csv", model::Layout::PersonByDay, 20,
         {"Dana Oak 2025-03-14", "Dana Elm 2025-03-17", "Ben Oak 2025-03-21"}},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.file);
        const auto r = read_fixture(sheet.file);
        ASSERT_TRUE(r.layout.has_value());
        EXPECT_EQ(*r.layout, sheet.layout);
        const auto got = entry_texts(r);
        EXPECT_EQ(got.size(), sheet.entries);
        for (const auto& e : sheet.expected) EXPECT_TRUE(has(got, e)) << e;
    }
}

}  // namespace

// A crew's tab written on its side: the crew and its jobs of the day in numbered rows down the side,
// a column per day. The crew works the day's jobs one after the other, each a part of the day (the sheet
// says the order, not the hours, so neither is called morning or afternoon); a slot
// that says the rain stopped the work holds no job, and a remark about rain on a job keeps the job.
TEST(QaLayout, ACrewAndItsJobsDownTheSideAreAListOnItsSide) {
    const auto r = read_fixture("crew_tab_on_its_side.xlsx");
    ASSERT_TRUE(r.layout.has_value());
    EXPECT_EQ(*r.layout, model::Layout::JobByDay);
    std::vector<std::string> got;
    for (const auto& a : r.assignments)
        if (a.person && a.job)
            got.push_back(fmt::format("{} {} {}{}", calendar::iso(a.date), *a.person, *a.job,
                                      a.part == model::Part::Am        ? " am"
                                      : a.part == model::Part::Pm      ? " pm"
                                      : a.part == model::Part::HalfDay ? " part"
                                                                       : ""));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{
                           "2025-03-10 Ben Ortiz Oak St part", "2025-03-10 Ben Ortiz Pine Rd part",
                           "2025-03-10 Dana Reyes Oak St part", "2025-03-10 Dana Reyes Pine Rd part",
                           "2025-03-11 Ben Ortiz Yard", "2025-03-11 Dana Reyes Yard",
                           "2025-03-12 Dana Reyes Ash Ct part", "2025-03-12 Dana Reyes Elm St part",
                           "2025-03-13 Dana Reyes Oak St", "2025-03-14 Ben Ortiz Elm St"}));
}
