// Whole checks of schedules whose names, holidays and size once misled the engine
// (tools/fixtures/office_names.py): names written surname first in every reader that splits a cell
// into people, a job board's holiday column, and a sheet larger than a package is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

model::Report check_office(const std::string& name, const std::string& bytes, Date today) {
    settings::Settings s;
    s.today = today;
    s.workdays = {true, true, true, true, true, false, false};
    return analyze_with(model::FileInput{name, bytes}, s, {}, matching::NoModel{});
}

// The people of a reading's entries as written, each once.
std::set<std::string> written_people(const model::Report& r) {
    std::set<std::string> out;
    for (const auto& a : r.reading.assignments)
        if (a.person) out.insert(*a.person);
    return out;
}

bool says(const model::Report& r, const std::string& part) {
    const auto said = messages(r);
    return std::any_of(said.begin(), said.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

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
    };
    for (const auto& c : cases) {
        const auto r = check_office("week.csv", c.csv, ymd(2025, 3, 10));
        ASSERT_FALSE(r.error) << c.what;
        EXPECT_EQ(written_people(r), c.people) << c.what;
    }
}

// An office's job board writes John Lee both ways; the check names him once, first name first.
TEST(OfficeNames, SurnameFirstOnAJobBoardIsOnePerson) {
    const auto r = check_office("board.xlsx", fixture_bytes("office_names_surname_first_board.xlsx"), ymd(2025, 7, 1));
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
    const auto r = check_office("board.xlsx", fixture_bytes("office_names_holiday_board.xlsx"), ymd(2025, 7, 1));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r), (std::vector<std::string>{"Ben Cole has nothing on Wed 7/2.", "Nobody is on Elm St on Wed 7/2."}));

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
        const auto day = check_office("week.csv", c.csv, ymd(2025, 3, 12));
        ASSERT_FALSE(day.error) << c.what;
        EXPECT_EQ(!says(day, "Fri 3/14"), c.friday_free) << c.what << ": " << ::testing::PrintToString(messages(day));
    }
}

// A sheet larger than a package is read is cut where the budget runs out, here inside a cell's text:
// the schedule in its first rows is read and checked, with a note.
TEST(OfficeNames, SheetCutInsideACellKeepsItsFirstRows) {
    const auto r = check_office("big.xlsx", fixture_bytes("office_names_cut_sheet.xlsx"), ymd(2025, 3, 12));
    ASSERT_FALSE(r.error) << model::debug_name(*r.error);
    ASSERT_FALSE(r.reading.notes.empty());
    EXPECT_TRUE(r.reading.notes.front().starts_with("\u201cSchedule\u201d is larger than Crewlark reads; only its first"))
            << r.reading.notes.front();
    EXPECT_TRUE(says(r, "Ana Ruiz is at Oak St and Elm St on Mon 3/10."));
    EXPECT_EQ(written_people(r), (std::set<std::string>{"Ana Ruiz", "Ben Cole"}));
}
