// Whole checks of schedules whose cells and blocks hold more than people and jobs
// (tools/fixtures/roles_schedules.py): a foreman column beside the job, a key of initials or a colour
// legend under the board, appointments, leave and half days in the day cells, phone numbers and
// trades beside the names, unit numbers of one address, a list row with nobody on it, crews listed
// on their own tab, and checkbox rows. Each is read as the office means it: the findings and who
// works where.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::entries_by_day;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

session::Session roles_session(const std::string& name, const std::string& bytes) {
    session::Session s;
    s.source = session::source::File{name, bytes};
    s.settings.today = ymd(2025, 3, 12);
    s.settings.workdays = {true, true, true, true, true, false, false};
    return s;
}

model::Report roles_check(const session::Session& s) {
    return analyze_with(s.input(), s.settings, s.answers, matching::NoModel{});
}

std::set<std::string> roles_people(const model::Report& r) {
    std::set<std::string> out;
    for (const auto& a : r.reading.assignments)
        if (a.person) out.insert(*a.person);
    return out;
}

}  // namespace

// What each office wrote is read as it meant it: the real double bookings and empty jobs are found,
// and nothing else is said about the week.
TEST(RolesSchedules, FindingsOfEachBoard) {
    struct Case {
        std::string fixture;
        std::vector<std::string> findings;
        std::set<std::string> people;
    };
    const std::vector<Case> cases = {
        // The foreman runs his job all week beside the crew the day cells list; the job number
        // column names nobody.
        {"roles_foreman_board.xlsx",
         {"Sam Reed is at Maple St reno and Elm Ct deck on Mon 3/10.",
          "Luis Gomez is at Maple St reno and Oak Ave kitchen on Wed 3/12."},
         {"Ana Ruiz", "Ben Ortiz", "Dana Ruiz", "Luis Gomez", "Mike Brennan", "Sam Reed"}},
        // Initials spelled out by the key under the board; the key is no more jobs.
        {"roles_key_initials.xlsx",
         {"Mike Brennan is at Maple St reno and Oak Ave kitchen on Tue 3/11."},
         {"Dana Ruiz", "Jose Ramirez", "Luis Gomez", "Mike Brennan"}},
        // A colour legend under a person grid is no more rows of the last person.
        {"roles_legend_grid.xlsx", {}, {"Ben Ortiz", "Dana Ruiz"}},
        // Appointments are notes on the day's job, leave is a status, a half day is the job.
        {"roles_day_words.xlsx", {}, {"Ana Ruiz", "Ben Ortiz", "Luis Gomez", "Rosa Diaz"}},
        // Phone numbers and trades beside the names keep the names down the side.
        {"roles_phone_trade.xlsx", {}, {"Ana R", "Luis G", "Mike B", "Sam Reed"}},
        // Two units of one address are two sites; a job with its crew left empty has nobody on it.
        {"roles_units_empty_crew.xlsx",
         {"Dana Ruiz is at 1420 W Main St #7 and 1420 W Main St #3 on Wed 3/12.",
          "Nobody is on Oak Ave kitchen on Thu 3/13."},
         {"Ben Ortiz", "Dana Ruiz"}},
        // The crews named on the board are listed on the Crews tab, a crew of one under the table's
        // «Crew» header too.
        {"roles_crews_tab.xlsx",
         {"Dana Ruiz is at Maple St reno and Oak Ave kitchen on Mon 3/10.",
          "Sam Reed is at Maple St reno and Elm Ct deck on Mon 3/10.",
          "Dana Ruiz is at Maple St reno and Oak Ave kitchen on Tue 3/11.",
          "Sam Reed is at Maple St reno and Elm Ct deck on Tue 3/11.",
          "Dana Ruiz is at Maple St reno and Oak Ave kitchen on Wed 3/12.",
          "Sam Reed is at Maple St reno and Elm Ct deck on Wed 3/12.",
          "Dana Ruiz is at Maple St reno and Oak Ave kitchen on Thu 3/13.",
          "Sam Reed is at Maple St reno and Elm Ct deck on Thu 3/13.",
          "Dana Ruiz is at Maple St reno and Oak Ave kitchen on Fri 3/14.",
          "Sam Reed is at Maple St reno and Elm Ct deck on Fri 3/14."},
         {"Ben Ortiz", "Dana Ruiz", "Luis Gomez", "Rosa Diaz", "Sam Reed"}},
        // Checkbox rows («Start», «Flags», a «Lead» row of ticks) are no crew and no job.
        {"roles_checkboxes.xlsx", {}, {"Ben Ortiz", "Dana Ruiz"}},
        {"roles_checkbox_jobs.xlsx", {}, {"Ben Ortiz", "Dana Ruiz"}},
    };
    for (const auto& c : cases) {
        const auto s = roles_session(c.fixture, fixture_bytes(c.fixture));
        const auto r = roles_check(s);
        EXPECT_FALSE(r.error) << c.fixture;
        EXPECT_EQ(messages(r), c.findings) << c.fixture;
        EXPECT_EQ(roles_people(r), c.people) << c.fixture;
        EXPECT_EQ(r.reading.dates.size(), 5u) << c.fixture;
    }
}

// The day cells of the appointments board, entry by entry: the appointment rides on the job as its
// note with its own times, the half day keeps its job, and leave words are statuses.
TEST(RolesSchedules, AppointmentsLeaveAndHalfDays) {
    const auto r = roles_check(roles_session("roles_day_words.xlsx", fixture_bytes("roles_day_words.xlsx")));
    const auto entries = entries_by_day(r);
    for (const std::string expected :
         {"Luis Gomez @ Maple St 3/11", "Luis Gomez @ Oak 3/14", "Ben Ortiz: Vacation 3/10", "Ben Ortiz: Vacation 3/11",
          "Ben Ortiz: Out 3/13", "Ana Ruiz: Out 3/11", "Ana Ruiz: Off 3/12", "Ana Ruiz: Out 3/13",
          "Rosa Diaz: Out 3/10"})
        EXPECT_TRUE(entries.contains(expected)) << expected;
    for (const auto& a : r.reading.assignments) {
        EXPECT_NE(a.job, std::optional<std::string>("DR APPT")) << "an appointment is no job";
        EXPECT_NE(a.job, std::optional<std::string>("A")) << "annual leave is no job";
        if (a.person == "Luis Gomez" && a.date == ymd(2025, 3, 11)) {
            EXPECT_EQ(a.note, std::optional<std::string>("DR APPT 10-12"));
            EXPECT_FALSE(a.start) << "the appointment's times are not the job's";
        }
        if (a.person == "Luis Gomez" && a.date == ymd(2025, 3, 14)) {
            EXPECT_EQ(a.part, model::Part::Am);
        }
    }
}

// The foreman board reads the job column as the jobs and the number column as neither.
TEST(RolesSchedules, ForemanBoardColumns) {
    const auto r = roles_check(roles_session("roles_foreman_board.xlsx", fixture_bytes("roles_foreman_board.xlsx")));
    EXPECT_EQ(r.reading.jobs, (std::vector<std::string>{"Maple St reno", "Oak Ave kitchen", "Elm Ct deck"}));
    const auto entries = entries_by_day(r);
    // Dana Ruiz runs Oak Ave kitchen every day, though the day cells list only her crew.
    for (const std::string day : {"3/10", "3/11", "3/12", "3/13", "3/14"})
        EXPECT_TRUE(entries.contains("Dana Ruiz @ Oak Ave kitchen " + day)) << day;
}

// A list with a job and no crew keeps its entry through a saved check: it opens again as the same check.
TEST(RolesSchedules, AJobWithNobodyOnItSurvivesTheSavedCheck) {
    const auto s = roles_session("roles_units_empty_crew.xlsx", fixture_bytes("roles_units_empty_crew.xlsx"));
    const auto report = roles_check(s);
    const auto restored = export_::restore(export_::workbook(s, report));
    ASSERT_TRUE(restored);
    EXPECT_EQ(roles_check(*restored), report);
}

// Text exports of the same habits, written other ways: other header words for the job and its
// lead, a key title right under the board, initials and names in one cell, a phone list.
TEST(RolesSchedules, TextExportsWrittenOtherWays) {
    struct Case {
        std::string label;
        std::string csv;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases = {
        {"a project board with a super column",
         "Project,Super,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "Smith remodel,Carlos Reyes,Juan Ortiz,Juan Ortiz,Juan Ortiz,Juan Ortiz,Juan Ortiz\r\n"
         "Jones deck,Pedro Alvarez,Miguel Soto,\"Miguel Soto, Carlos Reyes\",Miguel Soto,Miguel Soto,Miguel Soto\r\n",
         {"Carlos Reyes is at Smith remodel and Jones deck on Tue 3/11."}},
        {"a foreman column beside job names with no header of their own",
         ",Foreman,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "Maple St reno,Luis Gomez,Ana Ruiz,Ana Ruiz,Ana Ruiz,Ana Ruiz,Ana Ruiz\r\n"
         "Oak Ave kitchen,Dana Ruiz,Ben Ortiz,Ben Ortiz,\"Ben Ortiz, Luis Gomez\",Ben Ortiz,Ben Ortiz\r\n",
         {"Luis Gomez is at Maple St reno and Oak Ave kitchen on Wed 3/12."}},
        {"a lead column that is the only names column stays a person grid",
         "Lead,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "Dana Ruiz,Oak St,Oak St,Oak St,Oak St,Oak St\r\n"
         "Ben Ortiz,Elm Ave,Elm Ave / Oak St,Elm Ave,Elm Ave,Elm Ave\r\n",
         {"Ben Ortiz is at Elm Ave and Oak St on Tue 3/11."}},
        {"a key title straight under a person grid",
         "Name,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "MB,Oak St,Oak St,Oak St,Oak St,Oak St\r\n"
         "JR,Oak St,Elm Ave / Oak St,Oak St,Oak St,Oak St\r\n"
         "KEY,,,,,\r\n"
         "MB  Mike Brennan,,,,,\r\n"
         "JR  Jose Ramirez,,,,,\r\n",
         {"Jose Ramirez is at Elm Ave and Oak St on Tue 3/11."}},
        {"a key on the title's row and a name with its initials in brackets",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "Maple St reno,MB,MB,MB,MB,MB\r\n"
         "Oak Ave kitchen,LG,LG/MB,LG,LG,LG\r\n"
         ",,,,,\r\n"
         "Key:,MB = Mike Brennan,,,,\r\n"
         ",Luis Gomez (LG),,,,\r\n",
         {"Mike Brennan is at Maple St reno and Oak Ave kitchen on Tue 3/11."}},
        {"a key naming a firm by its initials, with a remark after the name",
         "Job,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
         "Maple St reno,MB,MB,MB,MB,MB\r\n"
         "Oak Ave kitchen,JR,JR/MB,JR,JR,JR\r\n"
         "Post holes,,CPHB,,,\r\n"
         ",,,,,\r\n"
         "Key:,MB = Mike Brennan,,,,\r\n"
         ",JR = Jose Ramirez,,,,\r\n"
         ",CPHB = Capital Post Hole Boring - auger truck Tue only,,,,\r\n",
         {"Mike Brennan is at Maple St reno and Oak Ave kitchen on Tue 3/11."}},
        {"rows of those on call and those off headed in the job number's column beside a blank site",
         "Job #,Customer / Site,Mon 3/10,Tue 3/11,Wed 3/12\r\n"
         ",Crowfoot Dental Centre,\"Dave K, Raj\",\"Dave K, Raj\",\"Dave K, Raj\"\r\n"
         "4480,28 Evanston Dr NW,\"Marc T, Kyle\",\"Marc T, Kyle\",\"Marc T, Kyle\"\r\n"
         ",Bow Valley Condos,\"Jenn, Sam O\",\"Jenn, Sam O\",Jenn\r\n"
         ",Shop / truck stock,,Mo,Mo\r\n"
         "ON CALL,,Raj,Mo,Kyle\r\n"
         "OFF / VAC,,Mo,,\r\n",
         {"Sam O has nothing on Wed 3/12."}},
        {"a supervisor column whose person is also written among the crew only says who answers for the site",
         "Site,Supervisor,Mon 3/10,Tue 3/11,Wed 3/12\r\n"
         "Tower A,Maria Gomez,\"Maria Gomez, Rosa Torres\",\"Maria Gomez, Rosa Torres\",\"Maria Gomez, Rosa Torres\"\r\n"
         "Tower B,Hugo Ramos,\"Hugo Ramos, Pedro Silva\",NO CREW - need 2,\"Hugo Ramos, Pedro Silva\"\r\n"
         "Dentistry,Maria Gomez,Irma Cruz,Irma Cruz,\"Irma Cruz, Rosa Torres\"\r\n",
         {"Hugo Ramos has nothing on Tue 3/11.", "Pedro Silva has nothing on Tue 3/11.",
          "Tower B still needs someone on Tue 3/11.", "Rosa Torres is at Tower A and Dentistry on Wed 3/12."}},
        {"a key under the board defining the initials its cells write, one line with a trade in brackets",
         "Job #,Job,Mon 3/10,Tue 3/11,Wed 3/12\r\n"
         "25-441,Seaport Lab,\"JL, MB\",\"JL, MB\",JL\r\n"
         "SVC,Service van,LD,LD,LD\r\n"
         ",,,,\r\n"
         "CREW:,,,,\r\n"
         ",JL - Jim Lyons (foreman),,,\r\n"
         ",MB - Maria Bettencourt,,,\r\n"
         ",LD - Lou DiMarco (service),,,\r\n",
         {"MB has nothing on Wed 3/12."}},
        {"one job closed for a day in words, beside its name or alone, is no person and needs nobody",
         "Site,Mon 3/10,Tue 3/11,Wed 3/12\r\n"
         "Kings Hill,Walsh / Cook,Walsh / Cook,Walsh / Cook\r\n"
         "Hospital car park,Ayres / Reid,Ayres / Reid,Hospital open day - NO ACCESS\r\n"
         "Headcorn,Bloom,site closed,Bloom\r\n",
         {"Bloom has nothing on Tue 3/11.", "Ayres has nothing on Wed 3/12.", "Reid has nothing on Wed 3/12."}},
        {"a list with phone numbers and trades in the name column",
         "Date,Employee,Job\r\n"
         "3/10/2025,Mike B (carp) 555-1234,Maple St\r\n"
         "3/10/2025,Luis G (elec) 555-2345,Oak Ave\r\n"
         "3/10/2025,Luis G (elec) 555-2345,Maple St\r\n"
         "3/11/2025,Mike B (carp) 555-1234,Maple St\r\n"
         "3/11/2025,Luis G (elec) 555-2345,Oak Ave\r\n",
         {"Luis G is at Oak Ave and Maple St on Mon 3/10."}},
    };
    for (const auto& c : cases) {
        const auto r = roles_check(roles_session("board.csv", c.csv));
        EXPECT_EQ(messages(r), c.findings) << c.label;
    }
}

// The same rules hold for text exports, where a checkbox is the word TRUE or FALSE and the key's
// initials and names share one cell.
TEST(RolesSchedules, TextExportsOfCheckboxesAndKeys) {
    const std::string csv =
        "Job,Mon 3/10,Tue 3/11,Wed 3/12,Thu 3/13,Fri 3/14\r\n"
        "Maple St reno,MB,MB,MB,MB,MB\r\n"
        "Confirmed,TRUE,FALSE,TRUE,TRUE,FALSE\r\n"
        "Oak Ave kitchen,JR,JR/MB,JR,JR,JR\r\n"
        ",,,,,\r\n"
        "Legend:,,,,,\r\n"
        "MB = Mike Brennan,,,,,\r\n"
        "JR = Jose Ramirez,,,,,\r\n";
    const auto r = roles_check(roles_session("board.csv", csv));
    EXPECT_EQ(messages(r), (std::vector<std::string>{"Mike Brennan is at Maple St reno and Oak Ave kitchen on Tue 3/11."}));
    EXPECT_EQ(r.reading.jobs, (std::vector<std::string>{"Maple St reno", "Oak Ave kitchen"}));
}

// Typed workbooks with checkbox rows and rows of the sheet's own figures («Start», «Hours»,
// «Flags», a Numbers «Lead» row of ticks): none of them is a person, and no tick is a job.
TEST(RolesSchedules, CheckboxAndFigureRowsOfTypedWorkbooks) {
    for (const std::string fixture : {"xlsb_schedule.xlsb", "xls_schedule.xls", "numbers_single.numbers"}) {
        const auto r = roles_check(roles_session(fixture, fixture_bytes(fixture)));
        for (const auto& a : r.reading.assignments) {
            for (const std::string label : {"Start", "Hours", "Flags", "Lead", "true", "false"}) {
                EXPECT_NE(a.person, std::optional<std::string>(label)) << fixture;
                EXPECT_NE(a.job, std::optional<std::string>(label)) << fixture;
            }
        }
        for (const auto& m : messages(r)) {
            EXPECT_EQ(m.find("true"), std::string::npos) << fixture << ": " << m;
            EXPECT_EQ(m.find("Flags"), std::string::npos) << fixture << ": " << m;
            EXPECT_EQ(m.find("Start"), std::string::npos) << fixture << ": " << m;
        }
        EXPECT_TRUE(r.reading.questions.empty()) << fixture;
    }
}
