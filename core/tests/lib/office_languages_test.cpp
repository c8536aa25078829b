// Whole checks of schedules kept in French and in Catalan (tools/fixtures/office_languages.py): their
// days, leave, open jobs and the words that join two names read as the offices mean them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_fixture_on_weekdays;
using crewlark::testing::messages;
using crewlark::testing::messages_any_year;
using crewlark::testing::ymd;

namespace {

using Strings = std::vector<std::string>;

// Who is on a job on a date, as the reading has it, sorted.
Strings people_on(const model::Report& r, const std::string& job, Date d) {
    Strings out;
    for (const auto& a : r.reading.assignments)
        if (a.date == d && a.job && *a.job == job && a.person) out.push_back(*a.person);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(OfficeLanguages, AQuebecGridReadsItsFrenchDaysAndLeave) {
    // «lun 02/03» to «sam 07/03» under «Semaine du / Week of 2026-03-02»: the same six days whatever
    // the day of the check. «malade», «congé» and «vacances / vacation» are leave; the row «À combler /
    // To fill» is the open job of Saturday, nobody's row.
    for (const Date today : {ymd(2026, 3, 1), ymd(2024, 10, 29), ymd(2028, 6, 1)}) {
        const auto r = check_fixture_on_weekdays("office_languages_quebec_grid.xlsx", today);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(r.reading.dates.size(), 6u);
        EXPECT_EQ(r.reading.dates.front(), ymd(2026, 3, 2));
        EXPECT_EQ(messages_any_year(r),
                  (Strings{"M\u00e9lanie Dion has nothing on Thu 3/5.",
                           "Promenades Gatineau still needs someone on Sat 3/7."}));
    }
}

TEST(OfficeLanguages, ACatalanBoardJoinsNamesWithItsOwnWords) {
    // «Jordi i Marc», «Núria amb Pol», «Núria et Pol» are two people each; Thursday is «festiu» on
    // every job, a holiday; «PENDENT» is a job with nobody on it.
    const auto r = check_fixture_on_weekdays("office_languages_catalan_board.xlsx", ymd(2026, 3, 1));
    ASSERT_FALSE(r.error);
    ASSERT_EQ(r.reading.dates.size(), 5u);
    EXPECT_EQ(r.reading.dates.front(), ymd(2026, 3, 2));
    EXPECT_EQ(people_on(r, "Escola Sant Nicolau", ymd(2026, 3, 2)), (Strings{"Jordi", "Marc"}));
    EXPECT_EQ(people_on(r, "Hotel Verdaguer", ymd(2026, 3, 2)), (Strings{"N\u00faria", "Pol"}));
    EXPECT_EQ(people_on(r, "Hotel Verdaguer", ymd(2026, 3, 4)), (Strings{"N\u00faria", "Pol"}));
    EXPECT_EQ(messages_any_year(r),
              (Strings{"Pol has nothing on Tue 3/3.", "Laia has nothing on Wed 3/4.",
                       "N\u00faria has nothing on Fri 3/6.", "Hotel Verdaguer still needs someone on Fri 3/6."}));
}

TEST(OfficeLanguages, ShortDayHeadersReadAsTheWeekTheyWrite) {
    // A weekday word or letter and the day's number: «mar 9» is Tuesday the 9th among «lun 8» and
    // «mer 10», not the 9th of March, and «L 8 | M 9 | Mi 10 | J 11 | V 12 | S 13» are a week's days
    // though a letter alone may stand for several. The same days whatever the day of the check.
    struct Case {
        const char* file;
        std::size_t days;
        std::string job_on_thursday;
        const char* person;
    };
    const Case cases[] = {
        {"office_languages_quebec_short_days.xlsx", 5, "Longueuil", "\u00c9ric Pelletier"},
        {"office_languages_mexico_letters.xlsx", 6, "Torre Norte", "Jorge Tapia"},
    };
    for (const Case& c : cases)
        for (const Date today : {ymd(2026, 6, 10), ymd(2025, 3, 12), ymd(2028, 6, 1)}) {
            SCOPED_TRACE(std::string(c.file) + " on " + calendar::iso(today));
            const auto r = check_fixture_on_weekdays(c.file, today);
            ASSERT_FALSE(r.error);
            ASSERT_EQ(r.reading.dates.size(), c.days);
            EXPECT_EQ(r.reading.dates.front(), ymd(2026, 6, 8));
            EXPECT_EQ(r.reading.dates.back(), ymd(2026, 6, 7 + static_cast<int>(c.days)));
            EXPECT_EQ(people_on(r, c.job_on_thursday, ymd(2026, 6, 11)), (Strings{c.person}))
                << "Thursday the 11th";
        }
}
