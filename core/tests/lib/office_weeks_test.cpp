// Whole checks of schedules whose week is laid out the way offices lay it out besides five columns
// of one sheet (tools/fixtures/office_weeks.py): a blank weekend, a tab per week, date and time in
// one cell, hidden rows and columns, a one-day dispatch sheet, weekday ranges in a list.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

model::Report check_week_fixture(const std::string& name, settings::Settings s, const model::Answers& answers = {}) {
    return analyze_with(model::FileInput{name, fixture_bytes(name)}, s, answers, matching::NoModel{});
}

settings::Settings on_day(Date today) {
    settings::Settings s;
    s.today = today;
    return s;
}

}  // namespace

// A weekend most of the crew has off is no working day while the working days are the default: its
// one person's overtime is still checked for a double booking, and nobody is missed on it. Working
// days the user set are obeyed, every day of them.
TEST(OfficeWeeks, AQuietWeekendAsksNobodyToBeBooked) {
    const std::string kDoubleBooking = "Mike is at Maple St reno and Oak Ave deck on Sat 3/15.";
    auto s = on_day(ymd(2025, 3, 12));
    auto r = check_week_fixture("week_blank_weekend.xlsx", s);
    EXPECT_EQ(messages(r), (std::vector<std::string>{kDoubleBooking}));

    // The same seven days, chosen: the weekend is checked like any other day. The jobs, each worked
    // that week, run on the days the board shows them.
    s.workdays_chosen = true;
    r = check_week_fixture("week_blank_weekend.xlsx", s);
    const auto all = messages(r);
    EXPECT_NE(std::find(all.begin(), all.end(), kDoubleBooking), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Dana has nothing on Sat 3/15."), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Dana has nothing on Sun 3/16."), all.end());
    EXPECT_EQ(all.size(), 12u);

    // Working days set to Monday to Saturday: Saturday is a working day, Sunday none.
    s.workdays = {true, true, true, true, true, true, false};
    s.workdays_chosen = false;  // a session saved before the choice was recorded: its days tell
    r = check_week_fixture("week_blank_weekend.xlsx", s);
    for (const auto& m : messages(r)) EXPECT_EQ(m.find("Sun"), std::string::npos) << m;
    EXPECT_EQ(messages(r).size(), 6u);
}

// A former employee's row and last week's column, hidden rather than deleted, are not read in any
// workbook format, a Numbers document's too; one note counts them.
TEST(OfficeWeeks, HiddenRowsAndColumnsAreNotRead) {
    for (const std::string format :
         {"week_hidden.xlsx", "week_hidden.ods", "week_hidden.xls", "week_hidden.xlsb", "numbers_hidden.numbers"}) {
        const auto r = check_week_fixture(format, on_day(ymd(2025, 3, 12)));
        ASSERT_FALSE(r.error) << format;
        EXPECT_EQ(r.reading.dates.front(), ymd(2025, 3, 10)) << format;
        EXPECT_EQ(r.reading.dates.size(), 5u) << format;
        EXPECT_EQ(messages(r), std::vector<std::string>{}) << format;
        for (const auto& a : r.reading.assignments) EXPECT_NE(a.person.value_or(""), "Carl Webb") << format;
        EXPECT_EQ(r.reading.notes, std::vector<std::string>{"“Schedule”: 1 hidden row and 1 hidden column were skipped."})
            << format;
    }
}

// Every place shown in what was read is the sheet's own row and column, hidden ones counted: the
// columns read across the top, the names' row of a days-down sheet, the cell of each entry.
TEST(OfficeWeeks, PlacesAreTheSheetsOwnRowsAndColumns) {
    using Columns = std::vector<std::pair<std::string, uint32_t>>;
    auto columns = [](const model::Report& r) {
        Columns out;
        for (const auto& c : r.reading.columns) out.emplace_back(c.header, c.column);
        return out;
    };
    auto cell_of = [](const model::Report& r, const std::string& person, Date date) {
        for (const auto& a : r.reading.assignments)
            if (a.person == person && a.date == date) return std::optional<model::CellRef>(a.cell);
        return std::optional<model::CellRef>();
    };
    for (const std::string format : {"xlsx", "ods", "xls", "xlsb"}) {
        // Column B (last Friday) hidden: the days stand in columns C to G.
        const auto across = check_week_fixture("week_hidden." + format, on_day(ymd(2025, 3, 12)));
        EXPECT_EQ(
            columns(across),
            (Columns{{"Name", 0}, {"Mon 3/10", 2}, {"Tue 3/11", 3}, {"Wed 3/12", 4}, {"Thu 3/13", 5}, {"Fri 3/14", 6}}))
            << format;
        // Ben Ortiz is on row 4, under a hidden row: his Tuesday is the sheet's D4.
        EXPECT_EQ(cell_of(across, "Ben Ortiz", ymd(2025, 3, 11)), (model::CellRef{0, 3, 3})) << format;

        // Row 2 and column C hidden: the names stand in row 4, the days in rows 5 to 9.
        const auto down = check_week_fixture("week_hidden_days_down." + format, on_day(ymd(2025, 3, 12)));
        ASSERT_FALSE(down.error) << format;
        EXPECT_EQ(columns(down), (Columns{{"Row 4, across the top", 3},
                                          {"Mon 3/10", 4},
                                          {"Tue 3/11", 5},
                                          {"Wed 3/12", 6},
                                          {"Thu 3/13", 7},
                                          {"Fri 3/14", 8}}))
            << format;
        EXPECT_EQ(cell_of(down, "Ben Ortiz", ymd(2025, 3, 12)), (model::CellRef{0, 6, 3})) << format;
        for (const auto& a : down.reading.assignments) EXPECT_NE(a.person.value_or(""), "Carl Webb") << format;
    }
}

// A tab per week whose weekday headers name no dates: the tab's name says the week, a week number or
// the week's Monday, as a title would; the tab of this week is read first, else the next, else the one
// the workbook was saved on. A week number without its year too far from this week dates nothing, and
// a tab it would have dated is no candidate for this week.
TEST(OfficeWeeks, TheTabsNameTheirWeeks) {
    struct Case {
        std::string fixture;
        Date today;
        std::string sheet;
        std::string first;
        std::vector<std::string> notes;
    };
    std::vector<Case> cases;
    for (const std::string format : {"xlsx", "xls"}) {
        const std::string numbered = "week_tabs_numbered." + format, mondays = "week_tabs_mondays." + format;
        auto week = [](int n, const char* days) {
            return std::vector<std::string>{
                fmt::format("The sheet name says week {}, so I read the days as {}.", n, days)};
        };
        cases.push_back({numbered, ymd(2025, 3, 12), "Week 11", "2025-03-10", week(11, "3/10 to 3/14/2025")});
        cases.push_back({numbered, ymd(2025, 3, 16), "Week 11", "2025-03-10", week(11, "3/10 to 3/14/2025")});
        cases.push_back({numbered, ymd(2025, 3, 17), "Week 12", "2025-03-17", week(12, "3/17 to 3/21/2025")});
        cases.push_back({numbered, ymd(2025, 2, 26), "Week 10", "2025-03-03", week(10, "3/3 to 3/7/2025")});
        // Every tab's week too far off: none is this week's; the tab it was saved on, dated by this week.
        cases.push_back({numbered,
                         ymd(2026, 12, 17),
                         "Week 10",
                         "2026-12-14",
                         {"The sheet name says week 10 without a year, more than eight weeks from this week, so I "
                          "didn't date the days by it."}});
        cases.push_back({mondays, ymd(2025, 3, 12), "Wk 3-10", "2025-03-10", {}});
        cases.push_back({mondays, ymd(2025, 3, 18), "Wk 3-17", "2025-03-17", {}});
        cases.push_back({mondays, ymd(2025, 2, 26), "Wk 3-3", "2025-03-03", {}});
        // Long after: the Mondays of 2025, and the tab it was saved on.
        cases.push_back({mondays, ymd(2026, 12, 17), "Wk 3-3", "2025-03-03", {}});
    }
    for (const auto& c : cases) {
        const std::string at = c.fixture + " " + calendar::iso(c.today);
        const auto r = check_week_fixture(c.fixture, on_day(c.today));
        ASSERT_FALSE(r.error) << at;
        EXPECT_EQ(r.reading.sheet, c.sheet) << at;
        ASSERT_FALSE(r.reading.dates.empty()) << at;
        EXPECT_EQ(calendar::iso(r.reading.dates.front()), c.first) << at;
        EXPECT_EQ(r.reading.notes, c.notes) << at;
    }
}

// A tab per week: the tab whose week holds today (a Saturday too), else the nearest coming week
// within a few weeks, else the tab the workbook was saved on; the sheet question still offers every tab, and an answer
// still wins.
TEST(OfficeWeeks, TheTabOfThisWeekIsReadFirst) {
    struct Case {
        Date today;
        std::string sheet;
    };
    const std::vector<Case> cases = {
        {ymd(2025, 3, 12), "Wk 3-10"},
        {ymd(2025, 3, 15), "Wk 3-10"},
        {ymd(2025, 3, 17), "Wk 3-17"},
        {ymd(2025, 2, 20), "Wk 3-3"},
        {ymd(2025, 3, 8), "Wk 3-3"},
        {ymd(2025, 4, 2), "Wk 3-10"},  // every week past: the tab it was saved on
        {ymd(2024, 10, 1), "Wk 3-10"},  // every week months ahead: the same
    };
    const std::vector<std::string> tabs = {"Wk 3-3", "Wk 3-10", "Wk 3-17"};
    for (const std::string format : {"xlsx", "xls"})
        for (const auto& c : cases) {
            const std::string at = format + " " + calendar::iso(c.today);
            const auto r = check_week_fixture("week_tabs." + format, on_day(c.today));
            EXPECT_EQ(r.reading.sheet, c.sheet) << at;
            EXPECT_EQ(r.reading.questions,
                      (std::vector<model::Question>{model::question::PickSheet{tabs, c.sheet}}))
                << at;
        }
    model::Answers answers;
    answers.push(model::question::PickSheet{{}, "Wk 3-3"}, model::Answer::pick("Wk 3-3"));
    EXPECT_EQ(check_week_fixture("week_tabs.xlsx", on_day(ymd(2025, 3, 12)), answers).reading.sheet, "Wk 3-3");
}

// A time clock's export writes the date and the time of day in one cell. Each punch gives its time,
// clock in and clock out are the start and the end, and a night shift stays on the day it began.
TEST(OfficeWeeks, TimeStampsGiveTheirDateAndTime) {
    for (const std::string fixture : {"week_clock_iso.csv", "week_clock_us.csv", "week_clock.xlsx", "week_clock_dated.csv"}) {
        const auto r = check_week_fixture(fixture, on_day(ymd(2025, 3, 12)));
        ASSERT_FALSE(r.error) << fixture;
        ASSERT_EQ(r.reading.assignments.size(), 9u) << fixture;
        for (const auto& a : r.reading.assignments) {
            EXPECT_TRUE(a.start && a.end) << fixture;
            EXPECT_LE(a.date, ymd(2025, 3, 12)) << fixture;
        }
        const auto& night = r.reading.assignments[6];
        EXPECT_EQ(night.person, "Luis Gomez") << fixture;
        EXPECT_EQ(night.date, ymd(2025, 3, 11)) << fixture;
        EXPECT_EQ(night.start, std::optional<uint16_t>(22 * 60)) << fixture;
        EXPECT_EQ(night.end, std::optional<uint16_t>(6 * 60)) << fixture;
        // Mike moves from Maple St to Oak Ave at noon: no double booking; Luis's Wednesday is his
        // night shift's morning, which belongs to Tuesday.
        EXPECT_EQ(messages(r), std::vector<std::string>{"Luis Gomez has nothing on Wed 3/12."}) << fixture;
    }
}

// A dispatch sheet for one day names the day in a title line, or in the cell after a «Date:» label,
// and no date in its rows: every row is on that day, whatever day the check runs.
TEST(OfficeWeeks, ADispatchTitleNamesTheDayOfEveryRow) {
    for (const std::string fixture : {"week_dispatch.xlsx", "week_dispatch_form.xlsx", "week_dispatch.csv"}) {
        const auto r = check_week_fixture(fixture, on_day(ymd(2025, 2, 20)));
        ASSERT_FALSE(r.error) << fixture;
        EXPECT_EQ(r.reading.dates, std::vector<Date>{ymd(2025, 3, 12)}) << fixture;
        EXPECT_EQ(r.reading.assignments.size(), 5u) << fixture;
        EXPECT_EQ(messages(r), std::vector<std::string>{"Sam Ortiz is at Elm Ct and Pine Rd on Wed 3/12."}) << fixture;
    }
}

// A job list gives each crew its days as a range or a list of weekdays («M-W», «Mon – Fri», «M/W/F»,
// «Tu, Th»): each day of it in the sheet's week, from its week title or the week of the check.
TEST(OfficeWeeks, WeekdayRangesCoverEachDayOfTheWeek) {
    for (const std::string fixture : {"week_day_ranges.xlsx", "week_day_ranges.csv"}) {
        const auto r = check_week_fixture(fixture, on_day(ymd(2025, 3, 12)));
        ASSERT_FALSE(r.error) << fixture;
        EXPECT_EQ(r.reading.dates.front(), ymd(2025, 3, 10)) << fixture;
        EXPECT_EQ(r.reading.dates.back(), ymd(2025, 3, 14)) << fixture;
        EXPECT_EQ(r.reading.assignments.size(), 26u) << fixture;
        std::vector<std::string> raj;
        for (const auto& a : r.reading.assignments)
            if (a.person == "Raj Patel") raj.push_back(a.job.value_or("") + " " + calendar::iso(a.date));
        EXPECT_EQ(raj, (std::vector<std::string>{"Shop 2025-03-10", "Shop 2025-03-12", "Shop 2025-03-14",
                                                 "Cedar Ln 2025-03-11", "Cedar Ln 2025-03-13"}))
            << fixture;
        // Cedar Ln's crew is there Tuesday and Thursday only: Wednesday is no day of the job.
        EXPECT_EQ(messages(r), (std::vector<std::string>{"Dana Ruiz is at Elm Ct and Pine Rd on Wed 3/12."}))
            << fixture;
    }
    // Without a week title the days fall in the week of the check.
    const auto next_week = check_week_fixture("week_day_ranges.csv", on_day(ymd(2025, 3, 19)));
    EXPECT_EQ(next_week.reading.dates.front(), ymd(2025, 3, 17));
}
