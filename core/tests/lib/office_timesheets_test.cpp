// Whole checks of timesheets and dispatch sheets (tools/fixtures/office_timesheet_jobs.py). Timesheets
// whose days hold hours beside a column of people and a column of jobs: each row's hours are worked at
// the job the row names, a person written once over their rows owns them all, pay codes are leave, and
// hours split between two jobs within a day are one day's work. A dispatch's line under a day's table
// that gives a status to people is their absence, whatever its note says, and so is a row with no job
// whose note is a status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_fixture_on_weekdays;
using crewlark::testing::messages_any_year;
using crewlark::testing::ymd;

TEST(OfficeTimesheets, HoursBesideAJobColumnAreWorkAtThatJob) {
    struct Case {
        const char* file;
        Date first, last;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        // Blocks per employee, the name on the first row only; Omar's 4 + 4 on Friday is a split day,
        // Jae's TRN day is a course, and the Total rows and ALL EMPLOYEES line are sums.
        {"office_timesheet_blocks.xlsx", ymd(2026, 3, 1), ymd(2026, 3, 7),
         {"Fox, Dana is at 245 Elm Court and 210 Harbor Point on Wed 3/4.", "Baker, Lena has nothing on Wed 3/4.",
          "Baker, Lena is on PTO on Thu 3/5 but is also on 245 Elm Court."}},
        // A fortnight headed «L 1 | M 2 | M 3 | J 4 …», two rows for someone at two sites; Hugo's 4.5 +
        // 4.5 on the 3rd is a split day, his 9 + 8 on the 10th is not; FALTA is an absence, no gap.
        {"office_timesheet_fortnight.xlsx", ymd(2025, 9, 1), ymd(2025, 9, 15),
         {"Luz Campos Lara is out sick on Wed 9/3 but is also on Planta Norte.",
          "Hugo Salas Prieto is at Planta Norte and Bodega Sur on Wed 9/10.", "Tom\u00e1s Vega Soto has nothing on Thu 9/11."}},
    };
    for (const Case& c : cases)
        for (const Date today : {c.first, ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
            SCOPED_TRACE(std::string(c.file) + " on " + calendar::iso(today));
            const auto r = check_fixture_on_weekdays(c.file, today);
            ASSERT_FALSE(r.error);
            ASSERT_FALSE(r.reading.dates.empty());
            EXPECT_EQ(r.reading.dates.front(), c.first);
            EXPECT_EQ(r.reading.dates.back(), c.last);
            EXPECT_TRUE(r.questions.empty());
            EXPECT_EQ(messages_any_year(r), c.findings);
        }
}

TEST(OfficeTimesheets, AStatusLineUnderADispatchTableIsAnAbsence) {
    // «OFF: Niall (hospital appt - all day)»: Niall is off on Wednesday, though the table puts him on
    // a job; the dash in his note makes nobody called «all day)».
    for (const Date today : {ymd(2026, 6, 9), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        SCOPED_TRACE(calendar::iso(today));
        const auto r = check_fixture_on_weekdays("office_dispatch_off_line.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r), (std::vector<std::string>{"Niall is off on Wed 6/10 but is also on Ballymore Rd.",
                                                                  "Ciara has nothing on Wed 6/10."}));
        for (const auto& a : r.reading.assignments) EXPECT_NE(a.person.value_or(""), "all day)");
    }
}

TEST(OfficeTimesheets, ADispatchRowWithAStatusNoteAndNoJobIsAnAbsence) {
    // «PTO / vacaciones» and «SICK / enfermo (called 5:40am)» in the notes of rows with no customer:
    // Memo and Javi are off that day, not on the job of the row above, and not without work.
    for (const Date today : {ymd(2026, 6, 10), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        SCOPED_TRACE(calendar::iso(today));
        const auto r = check_fixture_on_weekdays("office_dispatch_status_note.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_TRUE(messages_any_year(r).empty());
        std::vector<std::string> off, on_jobs;
        for (const auto& a : r.reading.assignments) {
            if (!a.person) continue;
            if (a.status) off.push_back(*a.person);
            if (a.job) on_jobs.push_back(*a.person);
        }
        EXPECT_EQ(off, (std::vector<std::string>{"Memo Gallardo", "Javi Nunez"}));
        EXPECT_EQ(on_jobs, (std::vector<std::string>{"Rudy Salcido", "Chris Yazzie", "Abel Torres"}));
    }
}
