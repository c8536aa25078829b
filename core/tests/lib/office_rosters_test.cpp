// Whole checks of fortnight shift rosters: a header of weekday letters over the days of the month,
// site headings between the people, and shift codes the roster's own key defines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_fixture_on_weekdays;
using crewlark::testing::messages_any_year;
using crewlark::testing::ymd;

namespace {

using RosterStrings = std::vector<std::string>;

// The job rows of a report, each with the people on it on the first date.
RosterStrings roster_jobs_on_first_day(const model::Report& r) {
    RosterStrings out;
    for (const auto& job : r.week_view.jobs) {
        std::string line = job.name + ":";
        if (!job.cells.empty())
            for (const auto& person : job.cells.front().people) line += " " + person + ";";
        out.push_back(line);
    }
    return out;
}

// A person's items on each date of the report, «-» for an empty day.
RosterStrings roster_days_of(const model::Report& r, const std::string& name) {
    RosterStrings out;
    for (const auto& row : r.week_view.people) {
        if (row.name != name) continue;
        for (const auto& cell : row.cells) out.push_back(cell.items.empty() ? "-" : cell.items.front());
    }
    return out;
}

}  // namespace

TEST(OfficeRosters, AFortnightOfShiftCodesReadsAsWorkAtEachSiteAndLeave) {
    // Weekday letters over 29 30 1 2 … 12 under JUNE | JULY are one fortnight, Mon 29 June to Sun 12
    // July 2026, whatever the day of the check. D, E and N are shifts at the site heading the row stands
    // under, named as the key names its code; A/L, PH, TIL and OFF are leave; Theo's empty Wednesday is
    // the one gap. Kit floats: «RM D / HD N» fit in one day, «RM D / HD D» do not.
    for (const Date today : {ymd(2026, 6, 26), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_roster_fortnight.xlsx", today);
        ASSERT_FALSE(r.error);
        ASSERT_EQ(r.week_view.dates.size(), 14u);
        EXPECT_EQ(r.week_view.dates.front(), ymd(2026, 6, 29));
        EXPECT_EQ(r.week_view.dates.back(), ymd(2026, 7, 12));
        EXPECT_EQ(messages_any_year(r), (RosterStrings{"VALE, Kit is at Riverside Mall and Harbour Depot on Tue 6/30.",
                                                      "MARSH, Theo has nothing on Wed 7/1."}));
        EXPECT_EQ(roster_jobs_on_first_day(r),
                  (RosterStrings{"Riverside Mall: HOLT, Dana; MARSH, Theo; PIKE, Ola; VALE, Kit;",
                                 "Harbour Depot: QUINN, Raf; SHAW, Lee; VALE, Kit;"}));
        const RosterStrings quinn = roster_days_of(r, "QUINN, Raf");
        ASSERT_EQ(quinn.size(), 14u);
        EXPECT_EQ(quinn[0], "Harbour Depot 10p\u20136a");
        EXPECT_EQ(quinn[4], "Off");
        EXPECT_EQ(quinn[11], "Off");
        const RosterStrings shaw = roster_days_of(r, "SHAW, Lee");
        ASSERT_EQ(shaw.size(), 14u);
        EXPECT_EQ(shaw[7], "Holiday");
        EXPECT_EQ(roster_days_of(r, "PIKE, Ola").at(8), "Vacation");
        for (const auto& row : r.week_view.people)
            for (const std::string code : {"D", "E", "N", "PH", "On shift"}) EXPECT_NE(row.name, code);
    }
}

TEST(OfficeRosters, ACuadrantesClientCodesAreItsJobsAndItsLettersItsDays) {
    // «L M X J V S D» over 6 … 19 is Mon 6 to Sun 19 July 2026. A-M, A-T, B-M and OF are the jobs the
    // CLAVES lines name, never people; V is vacation, L and G at weekends no work; Pello's empty
    // Wednesday is a gap and Koldo's «B-M/A-T» two shifts that overlap.
    for (const Date today : {ymd(2026, 7, 3), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_roster_cuadrante.xlsx", today);
        ASSERT_FALSE(r.error);
        ASSERT_EQ(r.week_view.dates.size(), 14u);
        EXPECT_EQ(r.week_view.dates.front(), ymd(2026, 7, 6));
        EXPECT_EQ(messages_any_year(r),
                  (RosterStrings{"SOLA LARREA, Pello has nothing on Wed 7/8.",
                                 "MARTINICORENA BUENO, Koldo is at Papelera del Arga and Landaben on Mon 7/13."}));
        RosterStrings jobs;
        for (const auto& job : r.week_view.jobs) jobs.push_back(job.name);
        EXPECT_EQ(jobs, (RosterStrings{"Landaben", "Papelera del Arga", "oficina técnica"}));
        EXPECT_EQ(roster_days_of(r, "ELIZALDE OROZ, Ana").at(7), "Vacation");
        EXPECT_EQ(r.week_view.people.size(), 5u);
    }
}

TEST(OfficeRosters, AnExportsRowsPerLocationAreOnePersonAtEachLocation) {
    // «Employee | ID | Location | Mon 02/02 …» with the legend on the last line: the employees are the
    // people and the locations where their shifts are; Ivy's «-» on one row is no day off where her
    // other row books her, and a day off at the weekend where neither does. The OPEN SHIFT row's
    // evening is open at its location.
    for (const Date today : {ymd(2026, 1, 30), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_roster_export.csv", today);
        ASSERT_FALSE(r.error);
        ASSERT_EQ(r.week_view.dates.size(), 7u);
        EXPECT_EQ(r.week_view.dates.front(), ymd(2026, 2, 2));
        EXPECT_EQ(messages_any_year(r), (RosterStrings{"Nowak, Marek has nothing on Wed 2/4.",
                                                      "Harbour Offices still needs someone on Sat 2/7."}));
        EXPECT_EQ(roster_jobs_on_first_day(r), (RosterStrings{"City Library: Kingi, Leah; Nowak, Marek; Chen, Ivy;",
                                                               "Harbour Offices: Reid, Shona;"}));
        EXPECT_EQ(roster_days_of(r, "Chen, Ivy"),
                  (RosterStrings{"City Library 6a\u20132p", "City Library 6a\u20132p", "Harbour Offices 6a\u20132p",
                                 "Harbour Offices 6a\u20132p", "Harbour Offices 6a\u20132p", "Off", "Off"}));
        EXPECT_EQ(roster_days_of(r, "Reid, Shona").at(3), "Vacation");
    }
}

namespace {

using RosterOpenPlace = std::pair<Date, std::string>;

std::vector<RosterOpenPlace> roster_open_places_of(const model::Report& r) {
    std::vector<RosterOpenPlace> out;
    for (const auto& f : r.flags)
        if (f.kind == model::FlagKind::Unstaffed && f.job) out.emplace_back(f.date, *f.job);
    return out;
}

}  // namespace

TEST(OfficeRosters, AVacantRowWithACountIsAnOpenPlaceAtTheJobItsBracketNames) {
    // «VACANT x2 (Level 3 food court, new contract)» among a site's cleaners is nobody's row: its «D»
    // is a shift wanted at the job its bracket names, not the site heading the block. A row whose
    // bracket says who is wanted («NEED 2 (temp labour)») and whose cell names a job is open there.
    const std::string csv =
            "BRIGHTCLEAN ROSTER week ending 15/03/2026,,,,,,,\n"
            "Employee,Mon 09/03,Tue 10/03,Wed 11/03,Thu 12/03,Fri 13/03,Sat 14/03,Sun 15/03\n"
            "RIVERSIDE MALL - CENTRE CLEAN,,,,,,,\n"
            "\"HALL, Ben\",D,D,D,D,D,OFF,OFF\n"
            "\"OKAFOR, Ada\",E,E,E,E,E,OFF,OFF\n"
            "\"VACANT x2 (Level 3 food court, new contract)\",-,-,-,D,-,-,-\n"
            "HARBOUR TOWERS - OFFICES,,,,,,,\n"
            "\"SILVA, Rui\",E,E,E,E,E,OFF,OFF\n"
            "\"NEED 2 (temp labour)\",,,Harbour Towers carpark,,,,\n"
            ",,,,,,,\n"
            "KEY,,,,,,,\n"
            "D = Day 0600-1430,,,,,,,\n"
            "E = Evening 1600-2230,,,,,,,\n"
            "OFF = rostered day off,,,,,,,\n";
    for (const Date today : {ymd(2026, 3, 6), ymd(2025, 11, 2), ymd(2027, 6, 1)}) {
        const auto r = crewlark::testing::check_on_weekdays("roster.csv", csv, today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(roster_open_places_of(r), (std::vector<RosterOpenPlace>{{ymd(2026, 3, 11), "Harbour Towers carpark"},
                                                                         {ymd(2026, 3, 12), "Level 3 food court"}}));
        for (const auto& f : r.flags) EXPECT_FALSE(f.person && f.person->find("VACANT") != std::string::npos);
    }
}
