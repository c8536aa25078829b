// Whole checks of schedules whose cells repeat or name other cells (tools/fixtures/office_cells.py):
// ditto marks that repeat the day before or the row above, arrows that carry a job on, and a
// companion («w/ Greg») who shares the named person's work.

#include <gtest/gtest.h>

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

// A ditto mark repeats the cell before it in the row, or, on a sheet where some row's first day holds
// one, the row above (the crew's lead); an arrow carries a job on; a companion takes the named
// person's work. None of them is ever a job or a person of its own.
TEST(OfficeCells, DittoMarksAndCompanionsRepeatTheCellTheyPointAt) {
    struct Case {
        const char* what;
        std::string csv;
        std::set<std::string> entries;
    };
    const std::string head = "Name,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\n";
    const std::string D = "\"\"\"\"";  // one «"», as a CSV file writes it
    const std::vector<Case> cases = {
        {"the day before, in every spelling",
         head + "Rick Tanner,Kessler Addn," + D + ",same\nDan Whitcomb,Hilliard Dental,ditto,same / igual\n",
         {"Rick Tanner @ Kessler Addn 3/10", "Rick Tanner @ Kessler Addn 3/11", "Rick Tanner @ Kessler Addn 3/12",
          "Dan Whitcomb @ Hilliard Dental 3/10", "Dan Whitcomb @ Hilliard Dental 3/11",
          "Dan Whitcomb @ Hilliard Dental 3/12"}},
        {"a blank day is passed over; a new job breaks the run",
         head + "Rick Tanner,Kessler Addn,," + D + "\nDan Whitcomb,Hilliard Dental,Grandview TI," + D + "\n",
         {"Rick Tanner @ Kessler Addn 3/10", "Rick Tanner @ Kessler Addn 3/12", "Dan Whitcomb @ Hilliard Dental 3/10",
          "Dan Whitcomb @ Grandview TI 3/11", "Dan Whitcomb @ Grandview TI 3/12"}},
        {"marks on the first day repeat the crew's lead above",
         head + "Esteban Cruz,Ballantyne HOAs,SouthPark Commons,Matthews Route\nJamal Wright," + D + "," + D + "," + D +
                 "\nHector Diaz," + D + "," + D + ",VAC\n",
         {"Esteban Cruz @ Ballantyne HOAs 3/10", "Esteban Cruz @ SouthPark Commons 3/11",
          "Esteban Cruz @ Matthews Route 3/12", "Jamal Wright @ Ballantyne HOAs 3/10",
          "Jamal Wright @ SouthPark Commons 3/11", "Jamal Wright @ Matthews Route 3/12",
          "Hector Diaz @ Ballantyne HOAs 3/10", "Hector Diaz @ SouthPark Commons 3/11", "Hector Diaz: Vacation 3/12"}},
        {"a mark under a member's own leave repeats the crew's work above it, not the leave",
         head + "Wade Tillman,Hadley res,Hadley res,Carmel Commons\nJesse Poole," + D + ",Sick,VAC\nLuis Mejia," + D +
                 "," + D + "," + D + "\n",
         {"Wade Tillman @ Hadley res 3/10", "Wade Tillman @ Hadley res 3/11", "Wade Tillman @ Carmel Commons 3/12",
          "Jesse Poole @ Hadley res 3/10", "Jesse Poole: Sick 3/11", "Jesse Poole: Vacation 3/12",
          "Luis Mejia @ Hadley res 3/10", "Luis Mejia @ Hadley res 3/11", "Luis Mejia @ Carmel Commons 3/12"}},
        {"an arrow carries the job on",
         head + "Andre Lopez,Desert Sun Casino,\u2192,->\nMei Chen,Red Rock Office,Anthem CC,Anthem CC\n",
         {"Andre Lopez @ Desert Sun Casino 3/10", "Andre Lopez @ Desert Sun Casino 3/11",
          "Andre Lopez @ Desert Sun Casino 3/12", "Mei Chen @ Red Rock Office 3/10", "Mei Chen @ Anthem CC 3/11",
          "Mei Chen @ Anthem CC 3/12"}},
        {"a companion shares the named person's day, below or above",
         head + "Danny Ortiz,w/ Greg,w/ Greg,Carmel Commons\nGreg Hollis,Irrig startups,Providence Day School," + D + "\n",
         {"Danny Ortiz @ Irrig startups 3/10", "Danny Ortiz @ Providence Day School 3/11",
          "Danny Ortiz @ Carmel Commons 3/12", "Greg Hollis @ Irrig startups 3/10",
          "Greg Hollis @ Providence Day School 3/11", "Greg Hollis @ Providence Day School 3/12"}},
        {"riding along with someone, with or without the whole day said",
         head + "Pablo Ruiz,ride w/ Greg - all day,ride along with Greg,con Greg todo el dia\nGreg Hollis,Irrig startups,"
                "Providence Day School,Carmel Commons\n",
         {"Pablo Ruiz @ Irrig startups 3/10", "Pablo Ruiz @ Providence Day School 3/11",
          "Pablo Ruiz @ Carmel Commons 3/12", "Greg Hollis @ Irrig startups 3/10",
          "Greg Hollis @ Providence Day School 3/11", "Greg Hollis @ Carmel Commons 3/12"}},
        {"a job board's mark repeats the day before's crew",
         "Job,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\nStapleton,\"Dave Ruiz, Marco Diaz\",same / igual,Dave Ruiz\n"
         "Wash Park,Luis Ortega," + D + "," + D + "\n",
         {"Dave Ruiz @ Stapleton 3/10", "Marco Diaz @ Stapleton 3/10", "Dave Ruiz @ Stapleton 3/11",
          "Marco Diaz @ Stapleton 3/11", "Dave Ruiz @ Stapleton 3/12", "Luis Ortega @ Wash Park 3/10",
          "Luis Ortega @ Wash Park 3/11", "Luis Ortega @ Wash Park 3/12"}},
    };
    for (const auto& c : cases) {
        const auto r = check_on_weekdays("week.csv", c.csv, ymd(2025, 3, 12));
        ASSERT_FALSE(r.error) << c.what;
        EXPECT_EQ(entries_by_day(r), c.entries) << c.what << ": " << ::testing::PrintToString(messages(r));
    }
}

// A holiday written once down a whole day is no day a mark repeats: Wednesday's marks repeat Monday;
// a mark with nothing before it repeats nothing.
TEST(OfficeCells, DittoMarksLookPastAHolidayBanner) {
    for (const Date today : {ymd(2025, 9, 16), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        const auto r = check_on_weekdays("semana.xlsx", fixture_bytes("office_cells_ditto_holiday.xlsx"), today);
        ASSERT_FALSE(r.error);
        const auto entries = entries_by_day(r);
        for (const char* want : {"Chema @ Oficinas Insurgentes 9/17", "Chema @ Oficinas Insurgentes 9/18",
                                 "Gera @ Casa Coyoacan 9/17", "Gera @ Depto. Polanco 9/19",
                                 "Jaime @ Oficinas Insurgentes 9/19"})
            EXPECT_TRUE(entries.contains(want)) << want << ": " << ::testing::PrintToString(entries);
        for (const auto& e : entries) EXPECT_EQ(e.find('"'), std::string::npos) << e;
        EXPECT_FALSE(entries.contains("Jaime @ Oficinas Insurgentes 9/17")) << ::testing::PrintToString(entries);
        // The banner is the day nobody works: a holiday for each painter, never a job.
        for (const char* want : {"Chema: Holiday 9/16", "Gera: Holiday 9/16", "Jaime: Holiday 9/16"})
            EXPECT_TRUE(entries.contains(want)) << want << ": " << ::testing::PrintToString(entries);
        for (const auto& m : messages(r)) EXPECT_EQ(m.find("9/16"), std::string::npos) << m;
    }
}

// A day whose only words are a holiday, a closure or the weather is a day nobody works, whether it is
// written in every cell or once; a worker named on it still works. Rows for who is on call and for
// the vehicles are neither people nor jobs, nor is a row of head counts under a board's jobs; a
// vehicle that names its crew stands for them; «everyone except Pierre» in the row of those off is
// the whole crew but him.
TEST(OfficeCells, ClosedDaysOnCallAndVehicleRows) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<std::string> entries;  // among the entries
        std::vector<std::string> never;    // in no entry and no message
        std::vector<std::string> said;     // every message, in order
    };
    const std::string head = "Name,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\n";
    const std::vector<Case> cases = {
        {"rained out in every cell",
         head + "Ana Ruiz,Oak St,Oak St,RAINED OUT\nBen Cole,Elm Ave,Elm Ave,RAINED OUT\n",
         {"Ana Ruiz: Holiday 3/12", "Ben Cole: Holiday 3/12"}, {"RAINED"}, {}},
        {"a holiday named once, the other cells blank",
         head + "Ana Ruiz,Oak St,Oak St,MEMORIAL DAY\nBen Cole,Elm Ave,Elm Ave,\n",
         {"Ana Ruiz: Holiday 3/12", "Ben Cole: Holiday 3/12"}, {"MEMORIAL"}, {}},
        {"an open post on a holiday wants nobody that day",
         head + "Ana Ruiz,Oak St,Oak St,MEMORIAL DAY\nTBD,Pine Rd,,MEMORIAL DAY\n",
         {"Ana Ruiz: Holiday 3/12"}, {"MEMORIAL"}, {}},
        {"a closure on a job board: the whole crew is off",
         "Job,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\nOak St,Ana Ruiz,Ana Ruiz,CHRISTMAS - SHOP CLOSED\n"
         "Elm Ave,Ben Cole,Ben Cole,\n",
         {"Ana Ruiz @ Oak St 3/11", "Ana Ruiz: Holiday 3/12", "Ben Cole: Holiday 3/12"}, {"CHRISTMAS", "Oak St 3/12"},
         {}},
        {"a holiday over a job board but for the people kept on call: they work, the rest are off",
         "Job,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\nOak St,Ana Ruiz,Ana Ruiz,HOLIDAY\n"
         "Elm Ave,Ben Cole,Ben Cole,Ben Cole (on call)\nPine Rd,Cal Dunn,Cal Dunn,HOLIDAY\n"
         "Hotel Mar,Dan Roy,Dan Roy,Dan Roy (de guardia)\n",
         {"Ana Ruiz: Holiday 3/12", "Cal Dunn: Holiday 3/12", "Ben Cole @ Elm Ave 3/12", "Dan Roy @ Hotel Mar 3/12"},
         {"Oak St 3/12", "on call", "guardia"}, {}},
        {"a worker named on a holiday still works it",
         "Job,Mon 3/10/2025,Tue 3/11/2025\nRiverview,\"Pierre Richard (walkways, stat pay)\",Pierre Richard\n"
         "Elm Ave,Ben Cole,Ben Cole\n",
         {"Pierre Richard @ Riverview 3/10"}, {"walkways", "stat pay"}, {}},
        {"the on-call row of a job board books nobody",
         "Job,Mon 3/10/2025,Tue 3/11/2025\nOak St,Ana Ruiz,Ana Ruiz\nElm Ave,Ben Cole,Ben Cole\nON CALL,Ana Ruiz,Ben Cole\n",
         {"Ana Ruiz @ Oak St 3/10"}, {"ON CALL"}, {}},
        {"a head count under the jobs of a board is no job",
         "Job,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\nOak St,Ana Ruiz,Ana Ruiz,Ana Ruiz\nElm Ave,Ben Cole,Ben Cole,Ben Cole\n"
         "Men on site:,2,2,2\n",
         {"Ana Ruiz @ Oak St 3/10", "Ben Cole @ Elm Ave 3/12"}, {"Men on"}, {}},
        {"the row of those off gives the whole crew but those it leaves out",
         "Job,Mon 3/10/2025,Tue 3/11/2025\nOak St,Ana Ruiz,\nElm Ave,Ben Cole,Pierre Roy\nOFF,,everyone except Pierre\n",
         {"Ana Ruiz: Off 3/11", "Ben Cole: Off 3/11", "Pierre Roy @ Elm Ave 3/11"}, {"everyone", "Pierre Roy: Off"}, {}},
        {"vehicle rows in a person grid",
         head + "Truck 12 + Trl 3,T12,T12,T12\nAna Ruiz,Oak St,Oak St,Oak St\nF-550 dump + skid steer,F550,F550,\n"
                "Ben Cole,Elm Ave,Elm Ave,Elm Ave\n",
         {"Ana Ruiz @ Oak St 3/10", "Ben Cole @ Elm Ave 3/12"}, {"T12", "F550", "Truck"}, {}},
        {"machines written in French are no people",
         head + "Souffleuse #2,,Promenades,\nAna Ruiz,Oak St,Oak St,Oak St\nChargeuse 544,Promenades,,\n"
                "Ben Cole,Elm Ave,Elm Ave,Elm Ave\n",
         {"Ana Ruiz @ Oak St 3/10", "Ben Cole @ Elm Ave 3/12"}, {"Souffleuse", "Chargeuse"}, {}},
        {"a van that names its crew",
         head + "VAN 2 - Pete Lind / Dom Ruiz,Oak St,Elm Ave,Oak St\nAna Ruiz,Pine Rd,Pine Rd,Pine Rd\n",
         {"Pete Lind @ Oak St 3/10", "Dom Ruiz @ Oak St 3/10", "Pete Lind @ Elm Ave 3/11", "Dom Ruiz @ Oak St 3/12"},
         {"VAN"}, {}},
    };
    for (const auto& c : cases) {
        const auto r = check_on_weekdays("week.csv", c.csv, ymd(2025, 3, 12));
        ASSERT_FALSE(r.error) << c.what;
        const auto entries = entries_by_day(r);
        for (const auto& want : c.entries)
            EXPECT_TRUE(entries.contains(want)) << c.what << ": " << want << " in " << ::testing::PrintToString(entries);
        for (const auto& word : c.never) {
            for (const auto& e : entries) EXPECT_EQ(e.find(word), std::string::npos) << c.what << ": " << e;
            for (const auto& m : messages(r)) EXPECT_EQ(m.find(word), std::string::npos) << c.what << ": " << m;
        }
        if (!c.said.empty()) {
            EXPECT_EQ(messages(r), c.said) << c.what;
        }
    }
}

// A holiday merged down a whole day is the day's, never a job: each person of a grid is on holiday,
// and on a board of jobs the whole crew is, the tech on call under the jobs too. A day rained out the
// same way is lost work, no day off.
TEST(OfficeCells, HolidaysMergedDownADay) {
    for (const Date today : {ymd(2025, 4, 23), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        const auto grid = check_on_weekdays("crew.xlsx", fixture_bytes("office_cells_holiday_columns.xlsx"), today);
        ASSERT_FALSE(grid.error);
        const auto entries = entries_by_day(grid);
        for (const char* who : {"Shane O'Brien", "Kirra Walsh", "Tom Nguyen"})
            for (const char* day : {"4/21", "4/25"})
                EXPECT_TRUE(entries.contains(std::string(who) + ": Holiday " + day)) << who << " " << day;
        EXPECT_TRUE(entries.contains("Kirra Walsh @ Kedron Pk turf 4/23")) << ::testing::PrintToString(entries);
        for (const auto& e : entries) {
            EXPECT_EQ(e.find("EASTER"), std::string::npos) << e;
            EXPECT_EQ(e.find("ANZAC"), std::string::npos) << e;
        }
        EXPECT_TRUE(grid.flags.empty()) << ::testing::PrintToString(messages(grid));

        const auto board = check_on_weekdays("board.xlsx", fixture_bytes("office_cells_stat_board.xlsx"), today);
        ASSERT_FALSE(board.error);
        const auto jobs = entries_by_day(board);
        for (const char* who : {"Dave Kowalski", "Raj Patel", "Jenn Lau", "Sam Okafor", "Ty Hughes", "Mo Haddad"})
            EXPECT_TRUE(jobs.contains(std::string(who) + ": Holiday 11/11")) << who << ": " << ::testing::PrintToString(jobs);
        EXPECT_TRUE(jobs.contains("Raj Patel @ Crowfoot Dental Centre 11/12"));
        for (const auto& e : jobs) {
            EXPECT_EQ(e.find("STAT"), std::string::npos) << e;
            EXPECT_EQ(e.find("REMEMBRANCE"), std::string::npos) << e;
            EXPECT_EQ(e.find("RAINED"), std::string::npos) << e;
            EXPECT_EQ(e.find(" 11/13"), std::string::npos) << e;
        }
        for (const auto& m : messages(board)) {
            EXPECT_EQ(m.find("11/11"), std::string::npos) << m;
            EXPECT_EQ(m.find("11/13"), std::string::npos) << m;
        }
    }
}

// A key under the grid titled by what its codes stand for («JOB CODES», «Site key», «Códigos de obra»)
// defines the codes of the cells: its lines are no people and the cells read as the jobs they name.
TEST(OfficeCells, CodesOfATitledKeyAreJobsNotPeople) {
    for (const char* title : {"JOB CODES", "Site key:", "Códigos de obra"}) {
        const std::string csv = std::string("Name,Mon 6/2/2025,Tue 6/3/2025,Wed 6/4/2025\n") +
                                "Rob Tanner,BAL,BAL,JDP\nLuke Mwangi,BAL,FRE,FRE\nCam Nguyen,JDP,JDP,BAL\n,,,\n" + title +
                                ",,,\nBAL,Baldivis - house slabs,,\nFRE,Fremantle footpath renewal,,\n"
                                "JDP,Joondalup driveway (Miller),,\n";
        const auto r = check_on_weekdays("grid.csv", csv, ymd(2025, 6, 3));
        ASSERT_FALSE(r.error) << title;
        const auto entries = entries_by_day(r);
        for (const char* want : {"Rob Tanner @ Baldivis - house slabs 6/2", "Luke Mwangi @ Fremantle footpath renewal 6/3",
                                 "Cam Nguyen @ Baldivis - house slabs 6/4"})
            EXPECT_TRUE(entries.contains(want)) << title << ": " << want << " in " << ::testing::PrintToString(entries);
        for (const auto& e : entries)
            for (const char* code : {"BAL ", "FRE ", "JDP "}) EXPECT_NE(e.rfind(code, 0), 0u) << title << ": " << e;
        EXPECT_TRUE(r.flags.empty()) << title << ": " << ::testing::PrintToString(messages(r));
    }
}

// A row of a job board whose label names a person in brackets after what they do, and whose cells
// name where they go (the board's other jobs by their first words, the yard), is that person's row:
// no job of its own and no people made of places. A job named after its client keeps its crew.
TEST(OfficeCells, APersonsOwnRowOnAJobBoard) {
    const std::string csv =
            "Job,Mon 1/11/2027,Tue 1/12/2027,Wed 1/13/2027\n"
            "Hythe Marina - boat shed,Sol Baker + Marcin Nowak,Sol Baker + Marcin Nowak,Sol Baker\n"
            "St Mary's Church - tower,Tom Reed + Luke Hale,Tom Reed + Luke Hale,Tom Reed + Luke Hale\n"
            "Portswood Rd 112 - chimney,Scott Lamb,Scott Lamb,Marcin Nowak\n"
            "Wash Park Remodel (Keller),Dave Kowalski,Dave Kowalski,Dave Kowalski\n"
            "WAGON (Jim),Hythe / Portswood,Yard,St Mary's\n"
            "INSPECTIONS (Ray),St Mary's,Office,Hythe\n";
    for (const Date today : {ymd(2027, 1, 12), ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
        const auto r = check_on_weekdays("board.csv", csv, today);
        ASSERT_FALSE(r.error);
        const auto entries = entries_by_day(r);
        for (const char* want : {"Jim @ Hythe Marina - boat shed 1/11", "Jim @ Portswood Rd 112 - chimney 1/11",
                                 "Jim @ Yard 1/12", "Jim @ St Mary's Church - tower 1/13",
                                 "Ray @ St Mary's Church - tower 1/11", "Ray @ Office 1/12",
                                 "Ray @ Hythe Marina - boat shed 1/13", "Dave Kowalski @ Wash Park Remodel (Keller) 1/11"})
            EXPECT_TRUE(entries.contains(want)) << want << " in " << ::testing::PrintToString(entries);
        for (const auto& e : entries) {
            EXPECT_EQ(e.find("WAGON"), std::string::npos) << e;
            EXPECT_EQ(e.find("INSPECTIONS"), std::string::npos) << e;
            for (const char* place : {"Yard @", "Office @", "Hythe @", "Portswood @"}) EXPECT_NE(e.rfind(place, 0), 0u) << e;
        }
    }
}

// On one person's own row of rounds (inspections, deliveries, visits, in the office's language) the
// places of a day are the stops of the round; a row of other work keeps several places a clash.
TEST(OfficeCells, ThePlacesOfADayOnAPersonsRoundAreItsStops) {
    struct Case {
        const char* label;
        const char* cell;
        bool clash;
    };
    const std::vector<Case> cases = {
        {"INSPECTIONS (Ray)", "St Mary's + Hythe", false},
        {"Deliveries (Ray)", "Hythe / Portswood", false},
        {"Entregas (Ray)", "Portswood, St Mary's", false},
        {"Visites (Ray)", "Hythe + St Mary's", false},
        {"CHARGEHAND (Ray)", "St Mary's + Hythe", true},
    };
    for (const auto& c : cases) {
        const std::string csv = std::string("Job,Mon 1/11/2027,Tue 1/12/2027\n"
                                            "Hythe Marina - boat shed,Sol Baker + Marcin Nowak,Sol Baker\n"
                                            "St Mary's Church - tower,Tom Reed + Luke Hale,Tom Reed\n"
                                            "Portswood Rd 112 - chimney,Scott Lamb,Scott Lamb\n") +
                                c.label + "," + c.cell + ",Office\n";
        const auto r = check_on_weekdays("board.csv", csv, ymd(2027, 1, 12));
        ASSERT_FALSE(r.error) << c.label;
        const bool clash = std::any_of(r.flags.begin(), r.flags.end(), [](const model::Flag& f) {
            return f.kind == model::FlagKind::DoubleBooked && f.person == "Ray";
        });
        EXPECT_EQ(clash, c.clash) << c.label << ": " << ::testing::PrintToString(messages(r));
    }
}

// A cell that names the day it repeats («AS MON», «same as Tuesday», «igual que el lunes») stands for
// that day's cell of its row, on a grid of people and on a board of jobs with the days down its side.
TEST(OfficeCells, ACellNamingTheDayItRepeats) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"people down, days across",
         "Name,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\nAna Ruiz,Oak St,AS MON,Elm Ave\n"
         "Ben Cole,Pine Rd,Elm Ave,same as Tuesday\nCarla Diaz,Calle Mayor,igual que el lunes,Calle Mayor\n",
         {"Ana Ruiz @ Oak St 3/11", "Ben Cole @ Elm Ave 3/12", "Carla Diaz @ Calle Mayor 3/11"}},
        {"days down, jobs across",
         "Day,KINGS HILL,AYLESFORD\nMON 3/10/2025,Terry Walsh / Darren Cook,Mick Obrien / Gary Nunn\n"
         "TUE 3/11/2025,Terry Walsh / Darren Cook,AS MON\nWED 3/12/2025,Terry Walsh,Gary Nunn\n",
         {"Mick Obrien @ AYLESFORD 3/11", "Gary Nunn @ AYLESFORD 3/11", "Darren Cook @ KINGS HILL 3/11"}},
    };
    for (const auto& c : cases) {
        const auto r = check_on_weekdays("week.csv", c.csv, ymd(2025, 3, 12));
        ASSERT_FALSE(r.error) << c.what;
        const auto entries = entries_by_day(r);
        for (const auto& want : c.entries)
            EXPECT_TRUE(entries.contains(want)) << c.what << ": " << want << " in " << ::testing::PrintToString(entries);
        for (const auto& e : entries) {
            EXPECT_EQ(e.find("AS MON"), std::string::npos) << c.what << ": " << e;
            EXPECT_EQ(e.find("same as"), std::string::npos) << c.what << ": " << e;
            EXPECT_EQ(e.find("igual"), std::string::npos) << c.what << ": " << e;
        }
    }
}

// A row kept for a post nobody holds yet («NEW HIRE (starts 3/10)», «Vacant x2») puts nobody on its
// jobs: a job with someone else on it that day is staffed, one left to the post alone is not, and the
// post itself is never missing from work.
TEST(OfficeCells, APostNobodyHoldsYetStaffsNoJob) {
    const std::string csv =
            "Name,Mon 3/10/2025,Tue 3/11/2025,Wed 3/12/2025\n"
            "Rosa Hernandez,Northbrook Clinic,Northbrook Clinic,OFF\n"
            "NEW HIRE (starts 3/10),Northbrook Clinic,Northbrook Clinic,Northbrook Clinic\n"
            "Vacant x2,,Elm St,\n"
            "Dan Cole,Oak Ave,Oak Ave,Oak Ave\n";
    const auto r = check_on_weekdays("week.csv", csv, ymd(2025, 3, 10));
    ASSERT_FALSE(r.error);
    const std::vector<std::string> got = messages(r);
    const std::set<std::string> found(got.begin(), got.end());
    EXPECT_EQ(found, (std::set<std::string>{"Nobody is on Elm St on Tue 3/11.",
                                            "Nobody is on Northbrook Clinic on Wed 3/12."}))
            << ::testing::PrintToString(got);
}
