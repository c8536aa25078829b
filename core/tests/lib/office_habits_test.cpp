// Whole checks of small schedules that each carry one habit of a real office: a status word before
// the name, hours with no job, a rain day, job numbers, "Time Off - Sick", a start with no end, marks
// in place of a name. Each test says what the user reads: the findings, the notes and the week grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/read/workbook.hpp"
#include "export/sheets.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"
#include "support/week_support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

using Strings = std::vector<std::string>;

// Monday 2 March 2026 to Friday 6 March is the week of every fixture; weekends are not worked.
session::Session session_of(const std::string& fixture) {
    session::Session s;
    s.source = session::source::File{fixture, fixture_bytes(fixture)};
    s.settings.today = ymd(2026, 3, 1);
    s.settings.workdays = {true, true, true, true, true, false, false};
    return s;
}

model::Report check_of(const session::Session& s) {
    return analyze_with(s.input(), s.settings, s.answers, matching::NoModel{});
}

model::Report check_fixture(const std::string& fixture) { return check_of(session_of(fixture)); }

// The items of one person's cells in the week grid, one list per date.
std::vector<Strings> week_row(const model::Report& r, const std::string& person) {
    for (const auto& row : r.week_view.people) {
        if (row.name != person) continue;
        std::vector<Strings> out;
        for (const auto& cell : row.cells) out.push_back(cell.items);
        return out;
    }
    return {};
}

// The saved check opens again as the same check, and its cleaned schedule carries every entry.
void expect_saved_check_reopens(const session::Session& s, const model::Report& report) {
    const std::string bytes = export_::workbook(s, report);
    const auto restored = export_::restore(bytes);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, s);
    EXPECT_EQ(check_of(*restored), report);
    const auto result = read::read_spreadsheet(bytes);
    const auto* book = std::get_if<read::Workbook>(&result);
    ASSERT_TRUE(book);
    ASSERT_GE(book->sheets.size(), 3u);
    EXPECT_EQ(book->sheets[2].rows.size(), 1 + report.reading.assignments.size());
}

// The row of the cleaned schedule for a person and a date: job, start and end as written there.
Strings cleaned_row(const model::Report& r, const std::string& person, const std::string& iso) {
    const auto sheet = export_::cleaned_sheet(r);
    for (const auto& row : sheet.rows)
        if (row.size() >= 8 && row[0].first == iso && row[2].first == person)
            return {row[3].first, row[6].first, row[7].first};
    return {"(no row)"};
}

}  // namespace

TEST(OfficeHabits, StatusWordBeforeTheNameInAMonthCalendar) {
    // «PTO Ben Carter» on a Tuesday Ben is also at Elm Ave; «Vacation Dana Smith» on her Friday.
    const auto r = check_fixture("office_calendar_status_first.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.reading.layout, model::Layout::CalendarMonth);
    EXPECT_EQ(messages(r.flags), (Strings{"Ben Carter is on PTO on Tue 3/3 but is also on Elm Ave."}));
    EXPECT_EQ(week_row(r, "Dana Smith").at(4), (Strings{"Vacation"}));  // Fri 3/6
}

TEST(OfficeHabits, HoursWithNoJobBookThePersonAndStaffNoJob) {
    // Ana's Tuesday reads only «7-3:30»: she works, though at no job the sheet names. Elm St, her
    // job around it, has no row of its own and so no day on which it lacks people.
    const auto s = session_of("office_time_only.csv");
    const auto r = check_of(s);
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(messages(r.flags).empty());
    EXPECT_EQ(week_row(r, "Ana Ruiz").at(1), (Strings{" 7a\u20133:30p"}));
    ASSERT_FALSE(r.week_view.jobs.empty());
    EXPECT_EQ(r.week_view.jobs[0].name, "Elm St");
    EXPECT_TRUE(r.week_view.jobs[0].cells[1].people.empty());
    EXPECT_FALSE(r.week_view.jobs[0].cells[1].unstaffed);
    EXPECT_EQ(cleaned_row(r, "Ana Ruiz", "2026-03-03"), (Strings{"", "07:00", "15:30"}));
    expect_saved_check_reopens(s, r);
}

TEST(OfficeHabits, ARainDayIsNoGapInTheJob) {
    // Elm St: Dana on Monday, Tuesday, Thursday and Friday, «Rain day» on Wednesday.
    const auto r = check_fixture("office_rain_day.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.reading.inactive_days.size(), 1u);
    EXPECT_TRUE(r.flags.empty()) << ::testing::PrintToString(messages(r.flags));
}

TEST(OfficeHabits, JobNumbersBesideTheNameTellJobsApart) {
    // «Jones - 4522» and «Jones - 4523» at the same time, «Smith (4521)» and «Smith (4520)»
    // overlapping, and «4530 - Smith» with the number first.
    const auto r = check_fixture("office_job_numbers.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Lou Tran is at Smith (4521) and Smith (4520) on Mon 3/2.",
                                    "Sam Pike is at Jones - 4522 and Jones - 4523 on Mon 3/2."}));
    EXPECT_TRUE(messages(r.infos).empty());
    EXPECT_EQ(week_row(r, "Kim Vo").at(0), (Strings{"4530 - Smith 7a\u20133:30p"}));
}

TEST(OfficeHabits, ABoardOfBareJobNumbersIsRead) {
    // Every day cell is a job number; the «Hrs» column beside the days is no job.
    const auto r = check_fixture("office_job_number_board.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Raul Soto has nothing on Fri 3/6."}));
    EXPECT_EQ(week_row(r, "Amy Cho"), (std::vector<Strings>{{"2231"}, {"2231"}, {"2231"}, {"2231"}, {"2231"}}));
    Strings jobs;
    for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
    EXPECT_EQ(jobs, (Strings{"2231", "2240"}));
}

TEST(OfficeHabits, TimeOffWithItsKindAfterADash) {
    // Mo Yusuf's «Time Off - Sick» beside Quinn Dental on the same Tuesday; Ada Park's «Time off».
    const auto r = check_fixture("office_time_off_sick.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Mo Yusuf is out sick on Tue 3/3 but is also on Quinn Dental."}));
    EXPECT_EQ(week_row(r, "Ada Park").at(2), (Strings{"Off"}));
    for (const auto& row : r.week_view.jobs) EXPECT_EQ(row.name, "Quinn Dental");
}

TEST(OfficeHabits, AStartWithNoEndIsKept) {
    // Typed start times and no end column: two jobs starting at 7:00 clash, 7:00 and 13:00 split the day.
    const auto s = session_of("office_start_only.xlsx");
    const auto r = check_of(s);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Ana Ruiz is at Oak St and Elm St on Mon 3/2."}));
    EXPECT_EQ(messages(r.infos), (Strings{"Ana Ruiz splits Tue 3/3 between Oak St and Elm St at different times."}));
    EXPECT_EQ(week_row(r, "Ana Ruiz").at(1), (Strings{"Oak St from 7a", "Elm St from 1p"}));
    EXPECT_EQ(cleaned_row(r, "Ben Cole", "2026-03-02"), (Strings{"Pine Rd", "06:30", ""}));
    expect_saved_check_reopens(s, r);
}

TEST(OfficeHabits, MarksInPlaceOfANameAreNobody) {
    // «***» and «---» on Tuesday: nobody is on either job, and Dana and Ben have nothing.
    const auto r = check_fixture("office_blank_marks.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Ben Ortiz has nothing on Tue 3/3.", "Dana Cruz has nothing on Tue 3/3.",
                                    "Nobody is on Elm St on Tue 3/3.", "Nobody is on Oak St on Tue 3/3."}));
    Strings people;
    for (const auto& row : r.week_view.people) people.push_back(row.name);
    EXPECT_EQ(people, (Strings{"Dana Cruz", "Ben Ortiz"}));
}

TEST(OfficeHabits, AbsencesWrittenBesideTheGrid) {
    // A Notes cell and lines under the table say who is off when; the cells still book them.
    const auto r = check_fixture("office_absence_lines.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{
                                     "Sue Hill is off for the holiday on Wed 3/4 but is also on Elm St.",
                                     "Carlos Mendez is off on Thu 3/5 but is also on Pine Rd.",
                                     "Sue Hill is off for the holiday on Thu 3/5 but is also on Elm St.",
                                     "Matt O'Neil is on PTO on Fri 3/6 but is also on Oak St.",
                                     "Omar Diaz is on PTO on Fri 3/6 but is also on Oak St.",
                                     "Pete Vance is on PTO on Fri 3/6 but is also on Oak St.",
                                 }));
    // Omar's blank Thursday is his PTO, not a day with nothing on it.
    EXPECT_EQ(week_row(r, "Omar Diaz").at(3), (Strings{"PTO"}));
    // Jo's dentist at 2pm is no day off.
    EXPECT_EQ(week_row(r, "Jo Tran").at(4), (Strings{"Pine Rd"}));
}

TEST(OfficeHabits, LeaveWrittenAsALineOfADayBox) {
    // «Ash - A/L 9-11 Mar» among the crews of Monday's box: Ash is off Mon to Wed, and Tuesday's box
    // still books him. Dee's «trailer drop-off Mon» is an errand, no day off.
    for (const Date today : {ymd(2026, 3, 10), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        auto s = session_of("office_absence_boxes.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(crewlark::testing::messages_any_year(r), (Strings{"Ash Reid is on vacation on Tue 3/10 but is also on Elm St."}));
    }
}

TEST(OfficeHabits, DayBannersWithACalledOffRowAndALookAhead) {
    // A banner per dated day with a table under it: the hired tanker's «CANCELLED» row books it nowhere
    // that day and misses nobody; «Thu - ... need 1» at the foot heads no day of this sheet.
    for (const Date today : {ymd(2026, 3, 6), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        SCOPED_TRACE(calendar::format(today, "%Y-%m-%d"));
        auto s = session_of("office_day_banners.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(crewlark::testing::messages_any_year(r), (Strings{"Cole is at Dock Rd and Marsh Lane on Tue 3/10."}));
        EXPECT_EQ(r.week_view.dates, (std::vector<Date>{ymd(2026, 3, 9), ymd(2026, 3, 10), ymd(2026, 3, 11)}));
        EXPECT_EQ(week_row(r, "Tidy Pumps"), (std::vector<Strings>{{"Marsh Lane from 9a"}, {}, {"Marsh Lane from 9a"}}));
        EXPECT_EQ(week_row(r, "Owen").at(1), (Strings{"Marsh Lane from 7:30a"}));
    }
}

TEST(OfficeHabits, AJobNumberSetsApartJobsOfOneCustomer) {
    // «R-310 Hale Farm» and «R-318 Hale Farm - barn roof» are two jobs one after the other, no double
    // booking; «Mill House» written alike under two order numbers stays one job.
    for (const Date today : {ymd(2026, 3, 1), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        SCOPED_TRACE(calendar::format(today, "%Y-%m-%d"));
        auto s = session_of("office_numbered_stages.csv");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages(r.flags), Strings{});
        Strings jobs;
        for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
        std::sort(jobs.begin(), jobs.end());
        EXPECT_EQ(jobs, (Strings{"Mill House", "Oak Cottage", "R-310 Hale Farm", "R-318 Hale Farm"}));
        const Strings house{"R-310 Hale Farm"}, barn{"R-318 Hale Farm"};
        EXPECT_EQ(week_row(r, "Dana"), (std::vector<Strings>{house, house, house, barn, barn}));
        EXPECT_EQ(week_row(r, "Sam"), (std::vector<Strings>(5, Strings{"Mill House"})));
    }
}

TEST(OfficeHabits, AJobsLifeOnABoard) {
    // On hold all week, only some days, starting Thursday, done, suspended, finished: nobody is missed
    // there. Oak St has people from Wednesday: it runs on the days the board shows it.
    const auto r = check_fixture("office_job_life.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), Strings{});
    Strings people;
    for (const auto& row : r.week_view.people) people.push_back(row.name);
    std::sort(people.begin(), people.end());
    EXPECT_EQ(people, (Strings{"Ana Ruiz", "Dave Hughes", "Luis Vega", "Pete Brown", "Tariq Osman"}));
}

TEST(OfficeHabits, StartTimesOnlyOnADispatchSheet) {
    // 7:00 and 7:30 on two jobs is one person booked twice; 7:00 and 13:00 split the day. The shop's rows
    // leave the address blank, and the shop is not the job written above them.
    const auto r = check_fixture("office_dispatch_starts.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Raul Ortega is at 14 Hale Rd and 2 Mill Ln on Mon 3/2."}));
    EXPECT_EQ(messages(r.infos), (Strings{"Gina Shaw splits Mon 3/2 between 88 Oak Ave and 5 Elm St at different times.",
                                          "Gina Shaw is at Shop and 2 Mill Ln on Tue 3/3."}));
    EXPECT_EQ(week_row(r, "Sam Webb"), (std::vector<Strings>{{"Shop from 7a"}, {"Yard from 6:30a"}}));
}

TEST(OfficeHabits, DaysColumnNamesEachRowsDays) {
    // «All week» and «toda la semana» are every working day; ranges and lists are their days only.
    const auto r = check_fixture("office_days_column.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Dee Park has nothing on Mon 3/2.", "Dee Park has nothing on Fri 3/6."}));
    const std::vector<Strings> harbor(5, Strings{"Harbor"});
    EXPECT_EQ(week_row(r, "Ana Ruiz"), harbor);
    EXPECT_EQ(week_row(r, "Eva Soto"), harbor);
    EXPECT_EQ(week_row(r, "Cal Diaz"), (std::vector<Strings>{{"Harbor"}, {"Oak"}, {"Harbor"}, {"Oak"}, {"Harbor"}}));
}

TEST(OfficeHabits, HoursWrittenAfterTheJobOnATimesheet) {
    // «Harbor 8» and «Harbor 10» are the hours worked at Harbor: one job, as «Oak 7.5h» is Oak.
    const auto r = check_fixture("office_timesheet_hours.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"Cal Diaz has nothing on Fri 3/6."}));
    Strings jobs;
    for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
    EXPECT_EQ(jobs, (Strings{"Harbor", "Oak"}));
    EXPECT_EQ(week_row(r, "Ana Ruiz").at(2), (Strings{"Oak"}));
}

// A schedule split over tabs, one per site, per day or per person, is one schedule: every tab is read,
// the tab's name (or the name above its table) is the site or the person its table leaves out, the time
// off another tab writes holds for the people it names, the reading names the tabs it read, and the saved check
// reopens as the same check. Last week's tab stays out. Checked on two days of the week.
TEST(OfficeHabits, TabsOfOneWeekAreReadAsOneSchedule) {
    struct Case {
        const char* fixture;
        Strings flags;
        std::string sheet;
        Strings jobs;
    };
    const std::vector<Case> cases = {
            {"office_tabs_sites.xlsx",
             {"Tom is at Harbor and Mill Lane on Wed 3/4.", "Lou has nothing on Fri 3/6."},
             "Harbor + Mill Lane + Oak Ridge",
             {"Harbor", "Mill Lane", "Oak Ridge"}},
            {"office_tabs_days.xlsx",
             {"Raul is at Hale Dental and Pike Mill on Tue 3/3.", "Gina has nothing on Fri 3/6."},
             "Mon 3-2 + Tue 3-3 + Wed 3-4 + Thu 3-5 + Fri 3-6",
             {"Hale Dental", "Carter house", "Pike Mill", "Elm Clinic"}},
            // Time off written on one day's tab naming two days holds on the other day's tab, where the
            // person has no row.
            {"office_tabs_days_leave.xlsx",
             {"Raul is at Hale Dental and Pike Mill on Tue 3/3.", "Gina has nothing on Fri 3/6."},
             "Mon 3-2 + Tue 3-3 + Wed 3-4 + Thu 3-5 + Fri 3-6",
             {"Hale Dental", "Carter house", "Pike Mill", "Elm Clinic"}},
            {"office_tabs_timesheets.xlsx", {"Ben Carter has nothing on Fri 3/6."}, "Ana + Ben + Cy", {"Harbor", "Oak"}},
            {"office_tabs_marks.xlsx",
             {"Tom Hale is at Harbor and Mill Lane on Wed 3/4.", "Sal Moss has nothing on Fri 3/6."},
             "Harbor + Mill Lane + Oak Ridge",
             {"Harbor", "Mill Lane", "Oak Ridge"}},
            // Each foreman spells the names his own way, and none is a name the lexicon knows: the
            // tabs are still one schedule, and one person's spellings one person.
            {"office_tabs_spellings.xlsx",
             {"Arrizabalaga, Iker is at Harbor and Mill Lane on Wed 3/4."},
             "Harbor + Mill Lane + Oak Ridge",
             {"Harbor", "Mill Lane", "Oak Ridge"}},
            // A site's tab that gives the hours planned under each day: the hours are worked at the site.
            {"office_tabs_hours.xlsx",
             {"Tom Hale is at Harbor and Oak Ridge on Wed 3/4.", "Lou Park has nothing on Fri 3/6."},
             "Harbor + Oak Ridge",
             {"Harbor", "Oak Ridge"}},
    };
    for (const auto& c : cases) {
        for (const Date today : {ymd(2026, 3, 2), ymd(2026, 3, 4)}) {
            SCOPED_TRACE(std::string(c.fixture) + " on " + calendar::format(today, "%Y-%m-%d"));
            auto s = session_of(c.fixture);
            s.settings.today = today;
            const auto r = check_of(s);
            ASSERT_FALSE(r.error);
            EXPECT_EQ(messages(r.flags), c.flags);
            EXPECT_TRUE(std::none_of(r.reading.questions.begin(), r.reading.questions.end(), [](const auto& q) {
                return std::holds_alternative<model::question::PickSheet>(q.value);
            }));
            EXPECT_EQ(r.reading.sheet, c.sheet);
            ASSERT_FALSE(r.reading.sheets.empty());
            EXPECT_EQ(r.reading.sheets.front(), c.sheet);
            Strings jobs;
            for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
            EXPECT_EQ(jobs, c.jobs);
            expect_saved_check_reopens(s, r);
        }
    }
    // The line above a timesheet names its engineer; a second site on a row of its own is the same day.
    const auto sheets = check_fixture("office_tabs_timesheets.xlsx");
    EXPECT_EQ(week_row(sheets, "Ana Ruiz").at(2), (Strings{"Harbor 8a–12p", "Oak 1p–4p"}));
    EXPECT_EQ(week_row(sheets, "Cy Young").at(3), (Strings{"Oak 8a–4p"}));
    // The site tabs' trade columns are people, each at the tab's site.
    const auto r = check_fixture("office_tabs_sites.xlsx");
    EXPECT_EQ(week_row(r, "Kim"), (std::vector<Strings>{{"Mill Lane"}, {"Mill Lane"}, {"Mill Lane"}, {"Oak Ridge"}, {"Oak Ridge"}}));
    EXPECT_EQ(week_row(r, "Tom"), (std::vector<Strings>{{"Harbor"}, {"Harbor"}, {"Harbor", "Mill Lane"}, {"Mill Lane"}, {"Mill Lane"}}));
    // A mark under a day («X» that the line under the table calls all day, a tick) is the tab's site;
    // the same line's «V» is a vacation.
    const auto marks = check_fixture("office_tabs_marks.xlsx");
    EXPECT_EQ(week_row(marks, "Tom Hale"),
              (std::vector<Strings>{{"Harbor"}, {"Harbor"}, {"Harbor", "Mill Lane"}, {"Mill Lane"}, {"Mill Lane"}}));
    EXPECT_EQ(week_row(marks, "Lou Park").at(4), (Strings{"Vacation"}));
}

// A tick under a day is the person at the site their row names (a code the key spells out); a site's
// code in the cell sends them there instead, and beside a tick sends them there as well. A row whose
// trade says agency is not expected on the days it leaves blank.
// A workbook kept a tab per day names each tab by its day alone («Tue 13 Jan», «Mon 7-14»): a tab
// whose table writes no date is that day's, and time slots headed by their hours («8-10», «10-12») are
// hours of that day, not dates. The tabs are one schedule, read alike whatever the day of the check.
TEST(OfficeHabits, TabsNamedByTheirDayHoldThatDay) {
    struct Case {
        const char* fixture;
        std::vector<Date> todays;
        std::vector<Date> dates;
        Strings flags;
    };
    const std::vector<Case> cases = {
            {"office_tabs_day_names.xlsx",
             {ymd(2026, 1, 12), ymd(2026, 1, 15), ymd(2026, 7, 1)},
             {ymd(2026, 1, 13), ymd(2026, 1, 14), ymd(2026, 1, 15)},
             {"Gauthier, M. is at P-05 and P-06 on Tue 1/13.", "Lee, J. has nothing on Tue 1/13."}},
            {"office_tabs_slots.xlsx",
             {ymd(2025, 7, 14), ymd(2025, 7, 16), ymd(2026, 3, 1)},
             {ymd(2025, 7, 14), ymd(2025, 7, 15), ymd(2025, 7, 16)},
             {"JAVIER is at Ibarra - maint and Reyes on Tue 7/15.", "JAVIER has nothing on Wed 7/16."}},
    };
    for (const auto& c : cases)
        for (const Date today : c.todays) {
            SCOPED_TRACE(std::string(c.fixture) + " on " + calendar::format(today, "%Y-%m-%d"));
            auto s = session_of(c.fixture);
            s.settings.today = today;
            const auto r = check_of(s);
            ASSERT_FALSE(r.error);
            EXPECT_EQ(r.reading.dates, c.dates);
            // A check made in another year writes the year in its sentences: the findings are the same.
            if (today.year() == c.dates.front().year()) EXPECT_EQ(messages(r.flags), c.flags);
            else EXPECT_EQ(r.flags.size(), c.flags.size());
        }
    // Two calls one after the other are no double booking; a line in brackets under a call remarks on it.
    const auto slots = check_fixture("office_tabs_slots.xlsx");
    EXPECT_EQ(week_row(slots, "MIKE").at(0), (Strings{"Henderson 8a\u201310a", "Okafor 10a\u201312p"}));
    EXPECT_EQ(week_row(slots, "JAVIER").at(0), (Strings{"Brooks 8a\u201310a"}));
    // Operators written «Surname, I.» are one person each, and those stood down for the day are off.
    const auto storm = check_fixture("office_tabs_day_names.xlsx");
    Strings people;
    for (const auto& row : storm.week_view.people) people.push_back(row.name);
    EXPECT_EQ(people, (Strings{"Proulx, D.", "Murray, K.", "Cyr, M.", "Kelly, A.", "Gauthier, M.", "Lee, J."}));
}

TEST(OfficeHabits, TicksAreTheRowsOwnSite) {
    for (const Date today : {ymd(2026, 3, 2), ymd(2027, 6, 2)}) {
        auto s = session_of("office_ticks_site_column.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        Strings flags;
        for (const auto& f : r.flags) flags.push_back(f.person.value_or("") + " " + calendar::iso(f.date));
        EXPECT_EQ(flags, (Strings{"Sal Moss 2026-03-05", "Lou Park 2026-03-06"}));
        ASSERT_EQ(r.flags.size(), 2u);
        EXPECT_EQ(r.flags[0].kind, model::FlagKind::DoubleBooked);
        EXPECT_EQ(r.flags[1].kind, model::FlagKind::NotBooked);
        const Strings harbor{"Harbor"}, mill{"Mill Lane"};
        EXPECT_EQ(week_row(r, "Kim Cole"), (std::vector<Strings>{mill, mill, harbor, mill, mill}));
        EXPECT_EQ(week_row(r, "Sal Moss").at(3), (Strings{"Mill Lane", "Harbor"}));
    }
}

// Picking one tab of a schedule read from several reads that tab alone; picking the schedule again
// reads them all.
TEST(OfficeHabits, OneTabOfASplitScheduleCanBePicked) {
    auto s = session_of("office_tabs_days.xlsx");
    s.settings.today = ymd(2026, 3, 2);
    s.set_sheet("Tue 3-3");
    auto r = check_of(s);
    EXPECT_EQ(r.reading.sheet, "Tue 3-3");
    EXPECT_EQ(r.reading.dates, std::vector<Date>{ymd(2026, 3, 3)});
    s.set_sheet("Mon 3-2 + Tue 3-3 + Wed 3-4 + Thu 3-5 + Fri 3-6");
    r = check_of(s);
    EXPECT_EQ(r.reading.dates.size(), 5u);
    // The table shown for editing is the schedule's first tab, not the workbook's first.
    EXPECT_EQ(s.table(r.reading.sheet), s.table("Mon 3-2"));
    EXPECT_NE(s.table(r.reading.sheet), s.table("Fri 2-27"));
    s.set_sheet("Fri 2-27");
    r = check_of(s);
    EXPECT_EQ(r.reading.dates, std::vector<Date>{ymd(2026, 2, 27)});
}

// A tab that only lists time off is the office's leave register, not a second schedule: the roster is
// read, the register's leave holds for its people on the roster's days, and no sheet is asked about.
TEST(OfficeHabits, ALeaveRegisterTabHoldsForTheRoster) {
    for (const Date today : {ymd(2026, 3, 9), ymd(2026, 3, 12), ymd(2027, 6, 1)}) {
        SCOPED_TRACE(calendar::format(today, "%Y-%m-%d"));
        auto s = session_of("office_leave_register.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(r.reading.sheet, "Roster");
        EXPECT_TRUE(r.reading.questions.empty());
        ASSERT_EQ(r.flags.size(), 1u);
        EXPECT_EQ(r.flags[0].kind, model::FlagKind::AssignedWhileOff);
        EXPECT_EQ(r.flags[0].person, "Dan Reed");
        EXPECT_EQ(r.flags[0].date, ymd(2026, 3, 12));
        EXPECT_EQ(week_row(r, "Eve Long").at(1), (Strings{"Sick"}));
        EXPECT_EQ(week_row(r, "Dan Reed").at(4), (Strings{"Vacation"}));
        EXPECT_EQ(r.reading.dates.size(), 5u);
        for (const auto& row : r.week_view.people) EXPECT_NE(row.name, "Kai Ono");
    }
}

// A roster's Notes column gives time off in words, its dates day first as the title's date is
// («Fortnight commencing 29/06/2026»), though the day headers are bare numbers; an appointment takes
// the day only when the note says the whole day.
TEST(OfficeHabits, ARostersNotesGiveTimeOffByTheTitlesDateOrder) {
    for (const Date today : {ymd(2026, 6, 29), ymd(2026, 7, 8), ymd(2028, 6, 1)}) {
        SCOPED_TRACE(calendar::format(today, "%Y-%m-%d"));
        auto s = session_of("office_roster_notes.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        std::vector<std::tuple<model::FlagKind, std::string, Date>> flags;
        for (const auto& f : r.flags) flags.emplace_back(f.kind, f.person.value_or(""), f.date);
        EXPECT_EQ(flags, (std::vector<std::tuple<model::FlagKind, std::string, Date>>{
                                 {model::FlagKind::AssignedWhileOff, "Ann Cole", ymd(2026, 7, 6)},
                                 {model::FlagKind::AssignedWhileOff, "Bea Dunn", ymd(2026, 7, 7)}}));
    }
}

TEST(OfficeHabits, RowsThatRunFromOneDateToAnother) {
    // «From | To» covers each working day of the run, the weekend not worked; the ALL row's holiday
    // breaks the runs over it; the LEAVE row with no job is Dee's leave. The file states its dates,
    // so the day of the check changes nothing.
    for (const Date today : {ymd(2026, 3, 1), ymd(2027, 6, 2)}) {
        session::Session s = session_of("office_list_runs.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        Strings flags;
        for (const auto& f : r.flags) flags.push_back(f.person.value_or("") + " " + calendar::iso(f.date));
        EXPECT_EQ(flags, (Strings{"Dee Park 2026-03-02", "Dee Park 2026-03-03"}));
        EXPECT_EQ(r.flags.size(), 2u);
        for (const auto& f : r.flags) EXPECT_EQ(f.kind, model::FlagKind::NotBooked);
        const Strings harbor{"Harbor"}, none{}, holiday{"Holiday"};
        EXPECT_EQ(week_row(r, "Ana Ruiz"), (std::vector<Strings>{harbor, harbor, holiday, harbor, harbor, none, none, harbor, harbor}));
        EXPECT_EQ(week_row(r, "Dee Park"),
                  (std::vector<Strings>{none, none, {"Out"}, {"Out"}, {"Oak"}, none, none, {"Oak"}, {"Oak"}}));
    }
}

TEST(OfficeHabits, AColumnThatCallsAResourceAContractor) {
    // A work-order export says in a column of its own which resources are contractors: they are
    // not staff the office expects every day; staff with no work order still have nothing.
    for (const Date today : {ymd(2026, 3, 2), ymd(2028, 6, 1)}) {
        session::Session s = session_of("office_list_work_orders.csv");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages(r.flags), (Strings{today.year() == std::chrono::year(2026)
                                                      ? "Kev Dunn has nothing on Fri 3/6."
                                                      : "Kev Dunn has nothing on Fri 3/6/2026."}));
        EXPECT_EQ(week_row(r, "Dale Morris").at(2), (Strings{"Seaburn Leisure Centre from 8a"}));
        for (const auto& row : r.week_view.people)
            EXPECT_EQ(row.kind, row.name == "Dale Morris" ? view::PersonKind::Subcontractor : view::PersonKind::Employee)
                    << row.name;
    }
}

TEST(OfficeHabits, TheWorkOfTheDayAndTheHandsItWants) {
    // A board cell with the day's work and how many it wants after a dash has nobody on it yet: the
    // work is no person. A name before the want is someone there; a want of a thing wants nobody.
    for (const Date today : {ymd(2026, 3, 4), ymd(2028, 6, 1)}) {
        session::Session s = session_of("office_wanted_hands.xlsx");
        s.settings.today = today;
        const auto r = check_of(s);
        ASSERT_FALSE(r.error);
        Strings wants;
        for (const auto& f : r.flags)
            wants.push_back(f.job.value_or("") + (f.open_slot ? " wants " : " ? ") + calendar::iso(f.date));
        EXPECT_EQ(wants, (Strings{"Birch Ln wants 2026-03-03", "Pine Rd wants 2026-03-04", "Elm Ave wants 2026-03-05",
                                  "Oak St wants 2026-03-06"}));
        EXPECT_EQ(week_row(r, "Maria")[2], (Strings{"Pine Rd"}));
        EXPECT_EQ(week_row(r, "Omar")[0], (Strings{"Cedar Ct"}));
    }
}

TEST(OfficeHabits, BlocksOfRowsUnderTheirPersonsName) {
    // Each block's heading names the person of its rows, without the trade after the dash; a split
    // day's hours lead its task cells; the UNALLOCATED block's pour needs someone.
    const auto r = check_fixture("office_list_blocks.xlsx");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r.flags), (Strings{"CAL DIAZ has nothing on Fri 3/6.", "Pine Rd still needs someone on Fri 3/6."}));
    EXPECT_EQ(week_row(r, "ANA RUIZ"), std::vector<Strings>(5, Strings{"Harbor"}));
    const Strings split = week_row(r, "BEN COLE").at(1);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_TRUE(split[0].starts_with("Harbor 7a") && split[1].starts_with("Oak 1p")) << split[0] << " | " << split[1];
    Strings people;
    for (const auto& row : r.week_view.people) people.push_back(row.name);
    EXPECT_EQ(people, (Strings{"ANA RUIZ", "BEN COLE", "CAL DIAZ"}));
}
