// Whole checks of what boards say beside the work. A Notes column: on a board with the days down, a
// note in a day's row («Karl A/L», «Tyler - CSCS course») says who is off that day without naming the
// day; on a board with the jobs down, a row is many days and such a note names none of them. A key
// beside the board: a line saying a name is agency labour («Gaz | Gaz - Sparkforce agency») keeps
// that person out of the staff expected every day. A mark after the last of several names («Podge,
// Ronan, Marta (agency)») is the last one's where the others are written bare on other days.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_on_weekdays;
using crewlark::testing::ymd;

namespace {

using DayNotesFlag = std::tuple<model::FlagKind, Date, std::string>;

std::vector<DayNotesFlag> day_notes_person_flags(const model::Report& r) {
    std::vector<DayNotesFlag> out;
    for (const auto& f : r.flags)
        if (f.person) out.emplace_back(f.kind, f.date, *f.person);
    return out;
}

}  // namespace

TEST(OfficeDayNotes, ANoteInADaysRowTakesItsPersonOffThatDay) {
    const std::string csv =
            "Day,Brickwork,Labour,Notes\n"
            "Mon 3/10,\"Shaun, Karl\",\"Liam, Tyler\",Skip exchange\n"
            "Tue 3/11,\"Shaun, Karl\",Liam,Tyler - CSCS course\n"
            "Wed 3/12,Shaun,\"Liam, Tyler\",Karl A/L\n"
            "Thu 3/13,\"Shaun, Karl\",\"Liam, Tyler\",Liam - college (day release)\n"
            "Fri 3/14,\"Shaun, Karl\",\"Liam, Tyler\",Karl - dentist 2pm\n";
    for (const Date today : {ymd(2025, 3, 7), ymd(2025, 3, 12), ymd(2025, 3, 14)}) {
        const auto r = check_on_weekdays("labour.csv", csv, today);
        ASSERT_FALSE(r.error);
        // Tyler on his course and Karl on leave are off, not unbooked; Liam's college day clashes with
        // his labour; a dentist at 2pm is an early finish, no day off.
        EXPECT_EQ(day_notes_person_flags(r),
                  (std::vector<DayNotesFlag>{{model::FlagKind::AssignedWhileOff, ymd(2025, 3, 13), "Liam"}}));
    }
}

TEST(OfficeDayNotes, ANoteInAJobsRowNamesNoDay) {
    const std::string csv =
            "Job,Mon 3/10,Tue 3/11,Wed 3/12,Notes\n"
            "Oak St,\"Shaun, Karl\",\"Shaun, Karl\",Shaun,Karl A/L\n"
            "Elm Rd,Liam,Liam,Liam,\n";
    const auto r = check_on_weekdays("board.csv", csv, ymd(2025, 3, 10));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(day_notes_person_flags(r),
              (std::vector<DayNotesFlag>{{model::FlagKind::NotBooked, ymd(2025, 3, 12), "Karl"}}));
}

TEST(OfficeBoardKey, AKeyLineSayingAgencyKeepsItsPersonOffTheStaff) {
    const std::string csv =
            "Trentside Electrical,,,,,,\n"
            ",,,,,KEY,\n"
            "Job,Mon 3/10,Tue 3/11,Wed 3/12,,DH,Dave Hughes\n"
            "Oak St,\"DH, KM\",\"DH, KM, Gaz\",\"DH, Gaz\",,KM,Kev Mills\n"
            "Elm Rd,Tom,Tom,,,Gaz,Gaz - Sparkforce agency\n"
            ",,,,,Tom,Tom - apprentice\n";
    const auto r = check_on_weekdays("board.csv", csv, ymd(2025, 3, 10));
    ASSERT_FALSE(r.error);
    // Gaz starts on Tuesday as agency help: nobody expects him on Monday. Kev and Tom are staff.
    EXPECT_EQ(day_notes_person_flags(r), (std::vector<DayNotesFlag>{{model::FlagKind::NotBooked, ymd(2025, 3, 12), "Kev Mills"},
                                                                    {model::FlagKind::NotBooked, ymd(2025, 3, 12), "Tom"}}));
}

TEST(OfficeBoardKey, AnAgencyMarkAfterSeveralNamesIsTheLastOnesWhereTheOthersAreStaff) {
    const std::string csv =
            "Job,Mon 3/10,Tue 3/11,Wed 3/12\n"
            "Oranmore,\"Podge, Ronan\",\"Podge, Ronan, Marta (agency)\",\"Podge, Marta (agency)\"\n"
            "Salthill,\"Declan, Maeve\",\"Declan, Maeve\",\"Declan, Maeve\"\n"
            "Renmore,,\"Tom, Dan (agency)\",\"Tom, Dan (agency)\"\n";
    const auto r = check_on_weekdays("jobs.csv", csv, ymd(2025, 3, 10));
    ASSERT_FALSE(r.error);
    // Ronan is staff with nothing on Wednesday; Marta, Tom and Dan are agency, never unbooked.
    EXPECT_EQ(day_notes_person_flags(r),
              (std::vector<DayNotesFlag>{{model::FlagKind::NotBooked, ymd(2025, 3, 12), "Ronan"}}));
}

namespace {

using NotedOpenPlace = std::pair<Date, std::string>;

std::vector<NotedOpenPlace> noted_open_places_of(const model::Report& r) {
    std::vector<NotedOpenPlace> out;
    for (const auto& f : r.flags)
        if (f.kind == model::FlagKind::Unstaffed && f.job) out.emplace_back(f.date, *f.job);
    return out;
}

}  // namespace

TEST(OfficeBoardNotes, ANoteUnderATwoWeekGridNamingAJobADateAndNobodyLeavesThatJobOpen) {
    // Two weeks, people down, the site's code in each cell; the key names the sites. A line under the
    // table naming a site by the code the cells write, a date and nobody on it is an open place there,
    // and so is a line written as the job, its date and nobody, for a job no cell writes.
    // A weekday alone names no one day over two weeks, a line naming no site of the table is free
    // text, and a site the table staffs that day has someone.
    const std::string table =
            "Pat Kerr Building,,,,,,,,,,\n"
            "OAK = Oakfield Surgery · ELM = Elm Rd flats,,,,,,,,,,\n"
            "Name,Mon 3/9,Tue 3/10,Wed 3/11,Thu 3/12,Fri 3/13,Mon 3/16,Tue 3/17,Wed 3/18,Thu 3/19,Fri 3/20\n"
            "Shaun Lee,OAK,OAK,OAK,OAK,OAK,OAK,OAK,OAK,OAK,ELM\n"
            "Karl Dunn,OAK,OAK,OAK,OAK,OAK,OAK,OAK,OAK,OAK,ELM\n"
            "Liam Pratt,ELM,ELM,ELM,ELM,ELM,ELM,ELM,ELM,ELM,\n"
            "Tyler Moss,ELM,ELM,ELM,ELM,ELM,ELM,ELM,ELM,ELM,ELM\n"
            ",,,,,,,,,,\n";
    const struct {
        const char* note;
        std::vector<NotedOpenPlace> open;
    } cases[] = {
            {"REQUERIMIENTOS: OAK viernes 20 — colado, se necesitan 4 — SIN GENTE ASIGNADA", {{ymd(2026, 3, 20), "OAK"}}},
            {"Needs: OAK - Fri 20th - TBC, who's free?", {{ymd(2026, 3, 20), "OAK"}}},
            {"Fri 20th: OAK wants a crew, unassigned", {{ymd(2026, 3, 20), "OAK"}}},
            {"ELM viernes 13 — SIN GENTE ASIGNADA", {}},            // Liam and Tyler are there
            {"ELM jueves 19 – nadie todavía", {}},                  // so they are that day
            {"OAK Friday - nobody yet", {}},                        // which Friday?
            {"Skip exchange Fri 20th - TBC, who's free?", {}},      // names no site
            // A line in the table's own form names a job no cell writes: the job, its day, nobody.
            {"Cedar Ave porch & steps - Fri 20th - TBC, who's free?", {{ymd(2026, 3, 20), "Cedar Ave porch & steps"}}},
            {"Nave 3 cubierta — viernes 20 — sin gente asignada", {{ymd(2026, 3, 20), "Nave 3 cubierta"}}},
            {"Cedar Ave porch - Fri 20th - client wants a quote first, TBC", {}},  // says more than that
            {"Cedar Ave porch - TBC, who's free?", {}},                            // no day
    };
    for (const auto& c : cases) {
        const auto r = check_on_weekdays("two weeks.csv", table + "\"" + c.note + "\",,,,,,,,,,\n", ymd(2026, 3, 6));
        ASSERT_FALSE(r.error) << c.note;
        auto open = noted_open_places_of(r);
        EXPECT_EQ(open, c.open) << c.note;
    }
}
