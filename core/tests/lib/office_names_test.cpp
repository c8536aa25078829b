// Whole checks of schedules whose names, holidays and size once misled the engine
// (tools/fixtures/office_names.py): names written surname first in every reader that splits a cell
// into people, with hours after them and in crew lists, two first names around a comma, the name a
// person is shown by, jobs named after a dentist, a doctor or a funeral home beside real
// appointments, a job board's holiday column, and a sheet larger than a package is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_on_weekdays;
using crewlark::testing::entries_by_day;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

// The people of a reading's entries as written, each once.
std::set<std::string> written_people(const model::Report& r) {
    std::set<std::string> out;
    for (const auto& a : r.reading.assignments)
        if (a.person) out.insert(*a.person);
    return out;
}

bool says(const model::Report& r, const std::string& part) {
    const auto said = crewlark::testing::messages_any_year(r);
    return std::any_of(said.begin(), said.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

// The merges as "written -> treated".
std::vector<std::string> office_merges(const model::Report& r) {
    std::vector<std::string> out;
    for (const auto& m : r.merges) out.push_back(m.written + " -> " + m.treated);
    return out;
}

// The days the files below are checked on: their dates carry their year, so the reading is the same.
const std::vector<Date> kCheckDays = {ymd(2025, 3, 12), ymd(2026, 12, 17), ymd(2028, 6, 1)};

}  // namespace

// «Lee, John» is one person when «Lee» is a known surname and «John» a known first name, and the sheet
// either writes most names that way or writes «John Lee» elsewhere; «Ana, Ben» stays two people. The
// rule holds in every reader that splits a cell into people.
TEST(OfficeNames, SurnameFirstNamesInEveryReader) {
    struct Case {
        const char* what;
        std::string csv;
        std::set<std::string> people;
    };
    const std::vector<Case> cases = {
        {"job board, first name first elsewhere",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Lee, John\",John Lee,John Lee\nElm St,Ana Ruiz,Ana Ruiz,Ana Ruiz\n",
         {"Lee, John", "John Lee", "Ana Ruiz"}},
        {"job board written surname first throughout",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Lee, John\",\"Lee, John\",\"Scott, Mary\"\n"
         "Elm St,\"Scott, Mary\",\"Scott, Mary\",\"Lee, John\"\n",
         {"Lee, John", "Scott, Mary"}},
        {"job board, a first word that is no surname",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Ana, Ben\",John Lee,\"Lee, John\"\nElm St,Dana Park,Ana Ruiz,Ben Cole\n",
         {"Ana", "Ben", "John Lee", "Lee, John", "Dana Park", "Ana Ruiz", "Ben Cole"}},
        {"job board, neither written elsewhere nor most names",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Lee, John\",Ana Ruiz,Ben Cole\nElm St,Dana Park,Ana Ruiz,Ben Cole\n",
         {"Lee", "John", "Ana Ruiz", "Ben Cole", "Dana Park"}},
        {"days down, jobs across",
         "Day,Oak St,Elm St\nMon 3/10,\"Lee, John\",Ana Ruiz\nTue 3/11,John Lee,Ana Ruiz\nWed 3/12,Ana Ruiz,John Lee\n",
         {"Lee, John", "John Lee", "Ana Ruiz"}},
        {"month calendar",
         "March 2025,,,,,,\nSunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday\n2,3,4,5,6,7,8\n"
         ",\"Lee, John @ Oak St\",John Lee @ Oak St,John Lee @ Elm Ave,Dana Park @ Oak St,Dana Park @ Oak St,\n"
         ",Dana Park @ Elm Ave,Dana Park @ Elm Ave,Dana Park @ Oak St,John Lee @ Elm Ave,John Lee @ Elm Ave,\n"
         "9,10,11,12,13,14,15\n,Dana Park @ Elm Ave,Dana Park @ Elm Ave,Dana Park @ Oak St,John Lee @ Elm Ave,,\n",
         {"Lee, John", "John Lee", "Dana Park"}},
        {"crew list along a row",
         "Crews,,,\nCrew A,\"Lee, John\",Ana Ruiz,\n,,,\nJob,Mon 3/10,Tue 3/11,Wed 3/12\n"
         "Maple St,Crew A,Crew A,Crew A\nOak Ave,John Lee,Dana Park,Dana Park\n",
         {"Lee, John", "John Lee", "Ana Ruiz", "Dana Park"}},
        // Hours, a note or a part of the day after the first name keep the name whole.
        {"job board, hours after the name",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Lee, John 7-3\",\"Lee, John 7-3\",John Lee 7-3\n"
         "Elm St,Ana Ruiz,\"Diaz, Rosa (late)\",\"Diaz, Rosa am\"\n",
         {"Lee, John", "John Lee", "Ana Ruiz", "Diaz, Rosa"}},
        {"job board, one name written surname first beyond doubt",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nOak St,\"Lee, John 7-3\",\"Lee, John 7-3\",\"Lee, John 7-3\"\n"
         "Elm St,\"Ng, Ana\",Dana Park,Dana Park\nPine Rd,Ben Cole,Ben Cole,\"Ng, Ana\"\n",
         {"Lee, John", "Ng, Ana", "Dana Park", "Ben Cole"}},
        {"list, hours after names written surname first throughout",
         "Date,Employee,Job\n3/10/2025,\"Scott, Mary 7-3\",Oak St\n3/10/2025,\"Lee, John 6-2\",Elm St\n"
         "3/11/2025,\"Scott, Mary 7-3\",Oak St\n3/11/2025,\"Lee, John 6-2\",Elm St\n",
         {"Scott, Mary", "Lee, John"}},
        // A crew list in one cell may hold several names written surname first.
        {"crew list in one cell",
         "\"Crew 2: Lee, John, Ng, Ana\",,,\n,,,\nJob,Mon 3/10,Tue 3/11,Wed 3/12\n"
         "Maple St,Crew 2,Crew 2,Crew 2\nOak Ave,Dana Park,Dana Park,Dana Park\n",
         {"Lee, John", "Ng, Ana", "Dana Park"}},
        // Two first names around a comma are two people, on any sheet.
        {"job board of first-name pairs",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12\nMaple,\"Mike, Jose\",\"Mike, Jose\",\"Mike, Jose\"\n"
         "Oak,\"Tom, Luis\",\"Tom, Luis\",Tom\nElm,\"Carlos, Juan\",\"Carlos, Juan\",\"Carlos, Juan\"\n",
         {"Mike", "Jose", "Tom", "Luis", "Carlos", "Juan"}},
        {"month calendar, two jobs on one line",
         "March 2025,,,,,,\nSunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday\n9,10,11,12,13,14,15\n"
         ",\"Maple: Mike, Jose / Oak: Tom, Luis\",\"Maple: Mike, Jose / Oak: Tom, Luis\","
         "\"Maple: Mike, Jose / Oak: Tom\",,,\n16,17,18,19,20,21,22\n"
         ",\"Maple: Mike, Jose / Oak: Tom, Luis\",,,,,\n",
         {"Mike", "Jose", "Tom", "Luis"}},
    };
    for (const auto& c : cases) {
        const auto r = check_on_weekdays("week.csv", c.csv, ymd(2025, 3, 10));
        ASSERT_FALSE(r.error) << c.what;
        EXPECT_EQ(written_people(r), c.people) << c.what;
    }
}

// An office's job board writes John Lee both ways; the check names him once, first name first.
TEST(OfficeNames, SurnameFirstOnAJobBoardIsOnePerson) {
    const auto r = check_on_weekdays("board.xlsx", fixture_bytes("office_names_surname_first_board.xlsx"), ymd(2025, 7, 1));
    ASSERT_FALSE(r.error);
    EXPECT_FALSE(says(r, "Lee has")) << ::testing::PrintToString(messages(r));
    EXPECT_FALSE(says(r, "John has")) << ::testing::PrintToString(messages(r));
    EXPECT_TRUE(says(r, "John Lee is at Orchard Hill and Pine Ridge on Wed 7/2."));
    // «Ana, Ben» is two people; «Ruiz, Ana», written only so, is one.
    const auto people = written_people(r);
    EXPECT_TRUE(people.contains("Ana") && people.contains("Ben") && people.contains("Ruiz, Ana"));
}

// A day on which every filled cell of a job board says «Holiday» or «Closed» is no working day: nobody
// is missed and no job lacks people that day, whichever way round the board is written.
TEST(OfficeNames, HolidayColumnOfAJobBoard) {
    const auto r = check_on_weekdays("board.xlsx", fixture_bytes("office_names_holiday_board.xlsx"), ymd(2025, 7, 1));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(crewlark::testing::messages_any_year(r), (std::vector<std::string>{"Ben Cole has nothing on Wed 7/2."}));

    struct Case {
        const char* what;
        std::string csv;
        bool friday_free;
    };
    const std::vector<Case> cases = {
        {"Closed and blank cells", "Job,Thu 3/13,Fri 3/14\nOak St,Ana Ruiz,Closed\nElm St,Ben Cole,\nPine Rd,Dana Park,CLOSED\n", true},
        {"days down the side", "Day,Oak St,Elm St\nThu 3/13,Ana Ruiz,Ben Cole\nFri 3/14,Holiday,Holiday\n", true},
        {"one job still worked", "Job,Thu 3/13,Fri 3/14\nOak St,Ana Ruiz,Holiday\nElm St,Ben Cole,Ben Cole\n", false},
    };
    for (const auto& c : cases) {
        const auto day = check_on_weekdays("week.csv", c.csv, ymd(2025, 3, 12));
        ASSERT_FALSE(day.error) << c.what;
        EXPECT_EQ(!says(day, "Fri 3/14"), c.friday_free) << c.what << ": " << ::testing::PrintToString(messages(day));
    }
}

// A sheet larger than a package is read is cut where the budget runs out, here inside a cell's text:
// the schedule in its first rows is read and checked, with a note.
TEST(OfficeNames, SheetCutInsideACellKeepsItsFirstRows) {
    const auto r = check_on_weekdays("big.xlsx", fixture_bytes("office_names_cut_sheet.xlsx"), ymd(2025, 3, 12));
    ASSERT_FALSE(r.error) << model::debug_name(*r.error);
    ASSERT_FALSE(r.reading.notes.empty());
    EXPECT_TRUE(r.reading.notes.front().starts_with("\u201cSchedule\u201d is larger than Crewlark reads; only its first"))
            << r.reading.notes.front();
    EXPECT_TRUE(says(r, "Ana Ruiz is at Oak St and Elm St on Mon 3/10."));
    EXPECT_EQ(written_people(r), (std::set<std::string>{"Ana Ruiz", "Ben Cole"}));
}

// Jobs named after a dentist, a doctor, a funeral home, a training centre or an apartment building
// stay jobs, in a list's job column and in a person grid's day cells alike; what reads as an
// appointment or a course (the word alone, or with a time, the kind of visit, a note after a dash)
// takes the person out, and beside a job it is that job's note. So Ben Cole at «Doctor Ramos» and
// «Elm St» on one day is a double booking, never "out".
TEST(OfficeNames, AppointmentWordsInsideJobNames) {
    for (const std::string fixture : {"office_names_appointment_jobs.xlsx", "office_names_appointment_board.xlsx"})
        for (const Date today : kCheckDays) {
            const auto r = check_on_weekdays(fixture, fixture_bytes(fixture), today);
            ASSERT_FALSE(r.error) << fixture;
            EXPECT_TRUE(says(r, "Ben Cole is at Doctor Ramos and Elm St on Mon 3/10.")) << fixture;
            EXPECT_FALSE(says(r, " is out ")) << fixture << ": " << ::testing::PrintToString(messages(r));
            EXPECT_FALSE(says(r, " has nothing ")) << fixture << ": " << ::testing::PrintToString(messages(r));
            const auto entries = entries_by_day(r);
            for (const std::string expected :
                 {"Ana Ruiz @ Oak Dentist 3/10", "Ana Ruiz @ Dentist office 3/11", "Dana Park @ Funeral home 3/10",
                  "Sam Reed @ Training Center 3/10", "Luis Gomez @ Smith Appt Bldg 3/10",
                  "Ben Cole @ Doctor Ramos 3/10", "Ben Cole @ Elm St 3/10", "Ben Cole @ Maple 3/13",
                  "Sam Reed: Out 3/11", "Ana Ruiz: Out 3/12", "Luis Gomez: Out 3/12", "Dana Park: Out 3/13"})
                EXPECT_TRUE(entries.contains(expected)) << fixture << ": " << expected;
            for (const auto& a : r.reading.assignments) {
                if (a.person == "Ben Cole" && a.date == ymd(2025, 3, 13)) {
                    EXPECT_EQ(a.note, "dentist 2pm") << fixture;
                }
                const std::string job = a.job.value_or("");
                EXPECT_TRUE(job.find("APPT") == std::string::npos && job.find("2pm") == std::string::npos &&
                            job != "family" && job != "training day")
                    << fixture << ": " << job;
            }
        }

    // A month calendar's lines: a job named after a dentist is where Ben works, an appointment or a
    // status on the place side of a line takes him out.
    const auto calendar = check_on_weekdays(
        "march.csv",
        "March 2025,,,,,,\nSunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday\n9,10,11,12,13,14,15\n"
        ",Ben @ Oak Dentist,Ben - dentist 2pm,Ben @ Funeral home,Ben: PTO am,Ben @ Training Center,\n"
        ",Ana @ Elm St,Ana @ Oak Dentist,Ana @ Elm St,Ana @ Elm St,Ana @ Elm St,\n"
        "16,17,18,19,20,21,22\n,Ben @ Oak Dentist,Ana @ Elm St,,,,\n",
        ymd(2025, 3, 12));
    ASSERT_FALSE(calendar.error);
    const auto entries = entries_by_day(calendar);
    for (const std::string expected : {"Ben @ Oak Dentist 3/10", "Ben: Out 3/11", "Ben @ Funeral home 3/12",
                                       "Ben: Pto 3/13", "Ben @ Training Center 3/14", "Ana @ Oak Dentist 3/11"})
        EXPECT_TRUE(entries.contains(expected)) << expected;
    for (const char* day : {"Mon 3/10", "Tue 3/11", "Wed 3/12", "Thu 3/13", "Fri 3/14"})
        EXPECT_FALSE(says(calendar, std::string("Ben has nothing on ") + day)) << ::testing::PrintToString(messages(calendar));
}

// A board that writes «Mike Brennan» once and «Brennan» on the other days names him Mike Brennan
// everywhere, and its chip reads from the spelling written to the name it was treated as.
TEST(OfficeNames, ASurnameAloneIsNeverShownForTheFullName) {
    for (const Date today : kCheckDays) {
        const auto r = check_on_weekdays("board.xlsx", fixture_bytes("office_names_surname_alone.xlsx"), today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(crewlark::testing::messages_any_year(r), (std::vector<std::string>{"Mike Brennan is at Oak St and Pine Rd on Thu 3/13.",
                                                         "Dana Park has nothing on Thu 3/13."}));
        EXPECT_EQ(office_merges(r), (std::vector<std::string>{"Brennan -> Mike Brennan", "J Ruiz -> Jorge Ruiz"}));
        for (const auto& row : r.week_view.people) EXPECT_NE(row.name, "Brennan");
    }
}

// «Maple: Mike, Jose» and «Oak: Tom, Luis» in a calendar's day cells are four people, whether the two
// jobs stand on two lines or on one parted by a slash: «Tom» alone on a day is Tom, merged with
// nobody and asked about with nobody.
TEST(OfficeNames, FirstNamesAroundACommaAreTwoPeople) {
    for (const Date today : kCheckDays) {
        const auto r = check_on_weekdays("march.xlsx", fixture_bytes("office_names_first_name_pairs.xlsx"), today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(written_people(r), (std::set<std::string>{"Mike", "Jose", "Tom", "Luis"}));
        EXPECT_TRUE(r.merges.empty());
        EXPECT_TRUE(r.questions.empty());
        EXPECT_EQ(crewlark::testing::messages_any_year(r),
                  (std::vector<std::string>{"Luis has nothing on Tue 3/11.", "Luis has nothing on Wed 3/19."}));
        EXPECT_TRUE(entries_by_day(r).contains("Tom @ Oak 3/17"));
        EXPECT_TRUE(entries_by_day(r).contains("Jose @ Maple 3/17"));
    }
}

// A board that writes every name surname first reads «Lee, John 7-3» as John Lee from 7 to 3 and the
// crew list «Crew 2: Lee, John, Ng, Ana» as John Lee and Ana Ng: nobody is found idle for a name cut
// in two, and Ana Ng, on her own job and with her crew on Wednesday, is double booked.
TEST(OfficeNames, SurnameFirstWithHoursAndInCrewLists) {
    for (const Date today : kCheckDays) {
        const auto r = check_on_weekdays("board.xlsx", fixture_bytes("office_names_surname_first_crews.xlsx"), today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(crewlark::testing::messages_any_year(r), (std::vector<std::string>{"Ng, Ana is at Elm St and Pine Rd on Wed 3/12."}));
        EXPECT_EQ(written_people(r), (std::set<std::string>{"Lee, John", "Ng, Ana", "Ramos, Luis"}));
        bool seen = false;
        for (const auto& a : r.reading.assignments)
            if (a.person == "Lee, John" && a.date == ymd(2025, 3, 10)) {
                seen = true;
                EXPECT_EQ(a.job, "Oak St");
                EXPECT_EQ(a.start, std::optional<uint16_t>(420));
                EXPECT_EQ(a.end, std::optional<uint16_t>(900));
            }
        EXPECT_TRUE(seen);
        EXPECT_TRUE(entries_by_day(r).contains("Lee, John @ Elm St 3/12"));
    }
}
