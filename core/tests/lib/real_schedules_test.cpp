// Whole checks of schedules written the way contractors' offices write them (tools/fixtures/
// real_schedules.py): week-ending and printed-form week titles, the day headers people type, jobs
// merged across days, crew lists above a table, a header left over from an older week, holidays,
// In and Out columns and crew labels merged down. Each case is read as a user would: the dates the
// reading covers, the findings and the notes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_on_weekdays;
using crewlark::testing::fixture_bytes;

namespace {

model::Report check_schedule(const std::string& name, Date today = crewlark::testing::ymd(2025, 3, 12)) {
    return check_on_weekdays(name, fixture_bytes(name), today);
}

std::vector<std::string> iso_dates(const model::Report& r) {
    std::vector<std::string> out;
    for (const Date d : r.reading.dates) out.push_back(calendar::iso(d));
    return out;
}

using crewlark::testing::messages;

std::vector<std::string> week(int month, int first_day, int year = 2025) {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) out.push_back(calendar::iso(calendar::add_days(crewlark::testing::ymd(year, month, first_day), i)));
    return out;
}

// The people of a reading's entries, each once.
std::set<std::string> people(const model::Report& r) {
    std::set<std::string> out;
    for (const auto& a : r.reading.assignments)
        if (a.person) out.insert(*a.person);
    return out;
}

std::string error_of(const model::Report& r) { return r.error ? std::string(model::debug_name(*r.error)) : std::string("none"); }

}  // namespace

// A week-ending title names the week's last day, a «week of» title a day inside its week, and a
// printed form's «Week of:» takes its date from the next cell. Checked on a date far from those
// weeks, so that the week cannot come from the date of the check.
TEST(RealSchedules, WeekTitlesDateTheirWeek) {
    const Date far = crewlark::testing::ymd(2025, 2, 20);
    struct Case {
        std::string fixture;
        std::vector<std::string> dates;
    };
    const std::vector<Case> cases = {
        {"real_week_ending_grid.csv", week(3, 10)},
        {"real_week_ending_list.csv", week(3, 10)},
        {"real_week_of_tuesday_grid.csv", week(9, 1)},
        {"real_week_of_tuesday_list.csv", week(9, 1)},
        {"real_week_of_label.xlsx", week(3, 3)},
        {"real_week_of_label.docx", week(3, 3)},
    };
    for (const auto& c : cases) {
        const auto r = check_schedule(c.fixture, far);
        EXPECT_EQ(error_of(r), "none") << c.fixture;
        EXPECT_EQ(iso_dates(r), c.dates) << c.fixture;
        EXPECT_TRUE(r.reading.questions.empty()) << c.fixture;  // no made-up fill-down
    }
}

// Day headers as people type them: a weekday with the day of the month, a date in brackets, a
// year-first date, a dash month-day after a weekday, and one header left over from an older week.
TEST(RealSchedules, DayHeadersPeopleWrite) {
    struct Case {
        std::string fixture;
        std::vector<std::string> dates;
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases = {
        {"real_headers_day_number.csv", week(3, 10), {}},
        {"real_headers_day_name_number.csv", week(3, 10), {}},
        {"real_headers_bracketed.csv", week(3, 10), {}},
        {"real_headers_year_first.csv", week(3, 10), {}},
        {"real_headers_dashed.csv", week(3, 10), {}},
        {"real_headers_dashed_small.csv", week(3, 3), {}},
        {"real_headers_stray.csv",
         week(3, 10),
         {"The day header \u201cWed 3/5\u201d lies outside the week of the headers beside it; read it as Wed 3/12."}},
    };
    for (const auto& c : cases) {
        const auto r = check_schedule(c.fixture);
        EXPECT_EQ(error_of(r), "none") << c.fixture;
        EXPECT_EQ(iso_dates(r), c.dates) << c.fixture;
        EXPECT_EQ(r.reading.notes, c.notes) << c.fixture;
        EXPECT_EQ(messages(r), std::vector<std::string>{}) << c.fixture;
        EXPECT_EQ(r.reading.assignments.size(), 10u) << c.fixture;
    }
}

// Pasted from a spreadsheet, the header left over from an older week keeps the sheet a schedule too.
TEST(RealSchedules, AStrayHeaderInPastedCells) {
    const std::string pasted =
        "Name\tMon 3/10\tTue 3/11\tWed 3/5\tThu 3/13\tFri 3/14\n"
        "Dana Ruiz\tOak St\tOak St\tElm Ave\tElm Ave\tOak St\n"
        "Ben Ortiz\tElm Ave\tElm Ave\tOak St\tOak St\tElm Ave\n";
    settings::Settings s;
    s.today = crewlark::testing::ymd(2025, 3, 12);
    const auto r = analyze_with(model::TextInput{pasted}, s, {}, matching::NoModel{});
    EXPECT_EQ(error_of(r), "none");
    EXPECT_EQ(iso_dates(r), week(3, 10));
    ASSERT_EQ(r.reading.notes.size(), 1u);
    EXPECT_NE(r.reading.notes[0].find("Wed 3/12"), std::string::npos);
}

// A job in a cell merged across Tuesday and Wednesday is the job of both days.
TEST(RealSchedules, AJobMergedAcrossDaysCoversEachDay) {
    for (const std::string fixture : {"real_merged_days.xlsx", "real_merged_days.docx"}) {
        const auto r = check_schedule(fixture);
        EXPECT_EQ(messages(r), std::vector<std::string>{}) << fixture;
        std::vector<std::string> ben;
        for (const auto& a : r.reading.assignments)
            if (a.person == "Ben Ortiz" && a.job) ben.push_back(calendar::iso(a.date) + " " + *a.job);
        EXPECT_EQ(ben, (std::vector<std::string>{"2025-03-10 Oak St", "2025-03-11 Elm Ave", "2025-03-12 Elm Ave",
                                                 "2025-03-13 Oak St", "2025-03-14 Oak St"}))
            << fixture;
    }
}

// Crew lists in columns end before the table below them, at a blank row or at its header row.
TEST(RealSchedules, CrewColumnsStopBeforeTheTableBelow) {
    for (const std::string fixture : {"real_crews_blank_row.csv", "real_crews_header_row.csv"}) {
        const auto r = check_schedule(fixture);
        EXPECT_EQ(people(r), (std::set<std::string>{"Ben Ortiz", "Dana Ruiz", "Luis Gomez", "Maria Lopez"})) << fixture;
        EXPECT_EQ(messages(r), std::vector<std::string>{}) << fixture;
    }
}

// A holiday written into the schedule, in every cell of a day or once down a day's column, makes
// the day no working day for the people left blank and for the jobs.
TEST(RealSchedules, AHolidayInTheScheduleIsNoWorkingDay) {
    for (const std::string fixture : {"real_holiday_cells.csv", "real_closed_cells.csv", "real_holiday_column.csv",
                                      "real_holiday_column.xlsx"}) {
        const auto r = check_schedule(fixture);
        EXPECT_EQ(error_of(r), "none") << fixture;
        EXPECT_EQ(messages(r), std::vector<std::string>{}) << fixture;
    }
}

// A day the sheet leaves blank for some but marks as a holiday for only one person stays a
// working day: a holiday of one is that person's day off.
TEST(RealSchedules, OnePersonsHolidayKeepsTheDayWorking) {
    const std::string csv =
        "Name,Mon 3/10,Tue 3/11,Wed 3/12\r\n"
        "Dana Ruiz,Oak St,Holiday,Oak St\r\n"
        "Ben Ortiz,Oak St,Oak St,Oak St\r\n"
        "Luis Gomez,Oak St,,Oak St\r\n";
    const auto r = check_on_weekdays("one_holiday.csv", csv, crewlark::testing::ymd(2025, 3, 12));
    EXPECT_EQ(messages(r), std::vector<std::string>{"Luis Gomez has nothing on Tue 3/11."});
}

// «In» and «Out» columns are a start and an end: a split day is no double booking.
TEST(RealSchedules, InAndOutColumnsAreStartAndEnd) {
    const auto r = check_schedule("real_in_out.csv");
    EXPECT_EQ(messages(r), std::vector<std::string>{});
    std::vector<std::string> spans;
    for (const auto& a : r.reading.assignments)
        if (a.start && a.end) spans.push_back(std::to_string(*a.start) + "-" + std::to_string(*a.end));
    EXPECT_EQ(spans, (std::vector<std::string>{"420-660", "720-960", "420-930", "420-930", "420-930"}));
}

// The same note is given once per reading: a crew label merged down three rows, in two weeks.
TEST(RealSchedules, TheSameNoteOnce) {
    const auto r = check_schedule("real_crew_label_merged.xlsx");
    EXPECT_EQ(r.reading.notes,
              std::vector<std::string>{"No crew list found for \u201cCrew A\u201d; read it as one name."});

    // A label repeated down a long sheet.
    std::string csv = "Name,Mon 3/10,Tue 3/11\r\n";
    for (int i = 0; i < 5000; ++i) csv += "Crew A,Oak St,Oak St\r\n";
    const auto long_sheet = check_on_weekdays("long.csv", csv, crewlark::testing::ymd(2025, 3, 12));
    EXPECT_EQ(long_sheet.reading.notes.size(), 1u);
}
