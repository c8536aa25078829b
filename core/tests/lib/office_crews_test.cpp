// Whole checks of schedules that name crews by a code in the cells and list each crew's people once
// in a legend: the codes stand for their people, and never are people themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_fixture_on_weekdays;
using crewlark::testing::check_on_weekdays;
using crewlark::testing::messages;
using crewlark::testing::messages_any_year;
using crewlark::testing::ymd;

namespace {

using CrewStrings = std::vector<std::string>;

CrewStrings crew_people_of(const model::Report& r) {
    CrewStrings people;
    for (const auto& row : r.week_view.people) people.push_back(row.name);
    return people;
}

}  // namespace

TEST(OfficeCrews, AMonthCalendarsCrewCodesStandForTheLegendsPeople) {
    // The week of 2 March: Luis off on Tuesday leaves C1's job; «C1 (Hector only)» on Wednesday leaves
    // Luis and Manny with nothing; Ben goes with C1 on Thursday, out of «C2 minus Ben»; Cody is written
    // on Elm St on Friday besides his crew's Oak Ave. The file states its month, so the day of the check
    // changes nothing.
    for (const Date today : {ymd(2026, 3, 1), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_crew_legend_month.xlsx", today);
        ASSERT_FALSE(r.error);
        const auto flags = messages_any_year(r);
        for (const std::string expected : {"Luis Campos has nothing on Wed 3/4.", "Manny Ortiz has nothing on Wed 3/4.",
                                            "Cody Marsh is at Oak Ave and Elm St on Fri 3/6."})
            EXPECT_NE(std::find(flags.begin(), flags.end(), expected), flags.end()) << expected;
        for (const auto& flag : flags) {
            EXPECT_EQ(flag.find("Luis Campos is"), std::string::npos) << flag;
            EXPECT_EQ(flag.find("Ben Walsh"), std::string::npos) << flag;
        }
        auto people = crew_people_of(r);
        std::sort(people.begin(), people.end());
        EXPECT_EQ(people, (CrewStrings{"Ben Walsh", "Cody Marsh", "Dale Jensen", "Hector Ruiz", "Luis Campos",
                                       "Manny Ortiz"}));
    }
}

TEST(OfficeCrews, AJobBoardsGangCodesStandForTheLineKeyingThem) {
    // «G1 = Dan Price, Tyler Ross, Kai Moss     G2 = Sam Hill, Jo Tran» under the board; Thursday's
    // «G1 (Dan only)» leaves Tyler and Kai with nothing.
    const auto r = check_fixture_on_weekdays("office_crew_legend_board.xlsx", ymd(2026, 3, 1));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r), (CrewStrings{"Kai Moss has nothing on Thu 3/5.", "Tyler Ross has nothing on Thu 3/5."}));
    auto people = crew_people_of(r);
    std::sort(people.begin(), people.end());
    EXPECT_EQ(people, (CrewStrings{"Dan Price", "Jo Tran", "Kai Moss", "Sam Hill", "Tyler Ross"}));
}

TEST(OfficeCrews, AMemosCrewRowsBookTheirLabelsPeopleAndTimeOffAboveTakesOneOut) {
    // «Crew A - Nate, Owen», «Trim - Iris», «Spray - Paul, Quinn» down a «Crew» column; «Time off: Nate -
    // Wednesday» above a table that never adjusts a crew takes Nate off Elm Court, while Iris's own name
    // in her crew's Friday cell books her on her PTO. The memo states its date.
    for (const Date today : {ymd(2026, 3, 9), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_crew_rows_memo.docx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r),
                  (CrewStrings{"Iris is on PTO on Fri 3/13 but is also on Iris: Ridge School touch-ups.",
                               "Paul has nothing on Fri 3/13.", "Quinn has nothing on Fri 3/13."}));
        auto people = crew_people_of(r);
        std::sort(people.begin(), people.end());
        EXPECT_EQ(people, (CrewStrings{"Iris", "Nate", "Owen", "Paul", "Quinn"}));
    }
}

TEST(OfficeCrews, NotesUnderACrewTableLeaveTheCrewWholeAndAddWork) {
    // «Rigoberto Salas (B) de vacaciones martes 6 y miércoles 7.» under a table whose crew B row still
    // lists him: the note came after the crews were drawn up, so he is both on vacation and on crew B's
    // site, a clash to report. «Anselmo Garza (B) también va a TR» sends him to a second site on
    // Thursday; «TR … sin cuadrilla, ¿quién puede?» leaves that site with nobody on Wednesday. The
    // circular states its date.
    for (const Date today : {ymd(2026, 10, 2), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_crew_rows_notes.docx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r),
                  (CrewStrings{"Rigoberto Salas is on vacation on Tue 10/6 but is also on CV.",
                               "Rigoberto Salas is on vacation on Wed 10/7 but is also on CV.",
                               "TR still needs someone on Wed 10/7.", "Anselmo Garza is at PL and TR on Thu 10/8."}));
        auto people = crew_people_of(r);
        std::sort(people.begin(), people.end());
        EXPECT_EQ(people, (CrewStrings{"Anselmo Garza", "Gilberto Cantú", "Ramiro Treviño", "Rigoberto Salas"}));
    }
}

TEST(OfficeCrews, ASiteBoardsCrewListNamesItsSupersAndItsClosedDayClosesEverySite) {
    // Days down, sites across; Monday's banner merged across the sites closes them all, and the crew
    // list beyond an empty column, with each one's trade, is no site's work that day. «Frank (super)»
    // is the list's only Frank, and «Big Mike» the list's «Mike Tran (Big Mike)». The board states its dates, so the day of the check changes nothing.
    for (const Date today : {ymd(2026, 5, 15), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_site_board.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r), (CrewStrings{"Dana Hill has nothing on Fri 5/22."}));
        EXPECT_TRUE(r.questions.empty());
        auto people = crew_people_of(r);
        std::sort(people.begin(), people.end());
        EXPECT_EQ(people,
                  (CrewStrings{"Dana Hill", "Frank Russo", "Mike Tran", "Omar Hassan", "Paulo Silva", "Tony Marino"}));
    }
}

TEST(OfficeCrews, ASnowDayBannerAcrossADaysDownBoardAndAJobHeadedWithItsAddress) {
    // Wednesday's banner merged across every job closes the day, though one of its words reads like a
    // name; the job headed with its customer and address is a job of the board like the others.
    for (const Date today : {ymd(2027, 2, 2), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_snow_day_board.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r), (CrewStrings{"Edwin has nothing on Thu 2/4."}));
        auto people = crew_people_of(r);
        std::sort(people.begin(), people.end());
        EXPECT_EQ(people, (CrewStrings{"Dave", "Don Memo", "Edwin", "Luis", "Marco", "Nacho", "Rubén"}));
        EXPECT_EQ(r.reading.jobs, (CrewStrings{"Lowry Duplex – framing", "Cherry Creek Kitchen Remodel (Hanson) – 2215 E 3rd Ave",
                                               "SHOP / TALLER"}));
    }
}

TEST(OfficeCrews, ABankHolidayBannerDownAJobBoardsDayAndItsHolsRow) {
    // «EASTER MONDAY - BANK HOLIDAY» merged down Monday closes every job; the HOLS row is leave, not a
    // job; the spray job runs on the two days the sheet shows it, by a subcontractor written «(sub)», who
    // is never missed.
    for (const Date today : {ymd(2026, 4, 3), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_bank_holiday_board.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(messages_any_year(r), (CrewStrings{"Maeve is on vacation on Thu 4/9 but is also on Seapoint apts."}));
        const auto sprayers = std::find_if(r.week_view.people.begin(), r.week_view.people.end(),
                                           [](const auto& row) { return row.name == "Hughes Spray"; });
        ASSERT_NE(sprayers, r.week_view.people.end());
        EXPECT_EQ(sprayers->kind, view::PersonKind::Subcontractor);
    }
}

namespace {

// A month of Mon-Fri boxes for June 2026 as a CSV, a crew key line over it; `boxes` by day number.
std::string crews_month_csv(const std::map<int, std::string>& boxes) {
    std::string csv = "HARBOUR FENCING - JUNE 2026\nCREW 1 = Mick + Tas     CREW 2 = Rory + Dev\nMON,TUE,WED,THU,FRI\n";
    for (int monday = 1; monday <= 22; monday += 7) {
        for (int d = monday; d < monday + 5; ++d) {
            const auto it = boxes.find(d);
            std::string box = std::to_string(d) + "\n" + (it == boxes.end() ? "C1 Lara - rear fence\nC2 Belmont" : it->second);
            csv += "\"" + box + "\"" + (d == monday + 4 ? "\n" : ",");
        }
    }
    return csv;
}

}  // namespace

TEST(OfficeCrews, AMemberOffLeavesAWholeCrewUnlessTheOfficeCutsHimOutByHand) {
    // Tas is on leave Tue 9 to Thu 11. An office that writes the crew cut down on his days off
    // («C1 (Mick only)») and leaves it whole on one of them forgot him there: he is booked while
    // off. An office that never cuts a crew by hand means the leave line to take him off it.
    struct Case {
        std::map<int, std::string> boxes;
        std::vector<std::string> want;
    };
    const std::string leave = "Tas - A/L 9-11 Jun\n";
    const std::vector<Case> cases = {
        {{{9, leave + "C1 Lara - rear fence\nC2 Belmont"},
          {10, "C1 (Mick only) Lara - rear fence\nC2 Belmont"},
          {11, "C1 (Mick only) Lara - rear fence\nC2 Belmont"}},
         {"Tas is on vacation on Tue 6/9 but is also on Lara."}},
        {{{9, leave + "C1 Lara - rear fence\nC2 Belmont"}}, {}},
    };
    for (const Date today : {ymd(2026, 6, 1), ymd(2025, 3, 12), ymd(2028, 6, 1)})
        for (const auto& c : cases) {
            const auto r = check_on_weekdays("June.csv", crews_month_csv(c.boxes), today);
            ASSERT_FALSE(r.error);
            EXPECT_EQ(messages_any_year(r), c.want) << crews_month_csv(c.boxes);
        }
}
