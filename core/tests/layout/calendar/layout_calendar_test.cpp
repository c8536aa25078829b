#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "layout/calendar/calendar.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/read.hpp"
#include "crewlark/settings.hpp"
#include "support/layout_grid_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing_support;

namespace {

const char* const kSundayFirst[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMondayFirst[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// A month drawn as people draw it: an optional title, a weekday header, then for each week a row of
// day numbers (blank outside the month) and a row with the entries of those days.
Rows month_calendar(const std::string& title, int year, int month, bool sunday_first,
                    const std::map<int, std::string>& entries) {
    Rows rows;
    if (!title.empty()) rows.push_back({title});
    std::vector<std::string> header;
    for (int i = 0; i < 7; ++i) header.push_back(sunday_first ? kSundayFirst[i] : kMondayFirst[i]);
    rows.push_back(header);
    const Date first = ymd(year, month, 1);
    const int lead = sunday_first ? (calendar::weekday(first) + 1) % 7 : calendar::weekday(first);
    int d = 1;
    bool done = false;
    for (int week = 0; !done; ++week) {
        std::vector<std::string> numbers(7), lines(7);
        for (int col = 0; col < 7; ++col) {
            if (week == 0 && col < lead) continue;
            if (!calendar::make(year, month, d)) {
                done = true;
                break;
            }
            numbers[col] = std::to_string(d);
            if (auto it = entries.find(d); it != entries.end()) lines[col] = it->second;
            ++d;
        }
        if (!calendar::make(year, month, d)) done = true;
        rows.push_back(numbers);
        rows.push_back(lines);
    }
    return rows;
}

std::vector<layout::Candidate> read_calendar_rows(const Rows& rows, Date today) {
    auto s = context_of(sheet_of(rows, "Calendar"), today);
    return layout_calendar::read(*s->ctx);
}

std::vector<std::string> entries(const std::vector<layout::Candidate>& got) {
    if (got.empty()) return {"(no reading)"};
    return describe(got[0].assignments);
}

// ---- Day numbers ----

TEST(CalendarDayNumber, CellsThatLeadWithADayOfTheMonth) {
    struct Case {
        read::Cell cell;
        std::optional<uint32_t> number;
    };
    auto number = [](double v) { return read::Cell{"x", read::value::Number{v}}; };
    const Case cases[] = {
        {read::text_cell("14"), 14u},
        {read::text_cell(" 14 "), 14u},
        {read::text_cell("14\nDana @ Oak St"), 14u},
        {read::text_cell("+7"), 7u},
        {read::text_cell("31"), 31u},
        {read::text_cell("14 Dana"), std::nullopt},
        {read::text_cell("0"), std::nullopt},
        {read::text_cell("32"), std::nullopt},
        {read::text_cell("3/4"), std::nullopt},
        {read::text_cell("-5"), std::nullopt},
        {read::text_cell("++5"), std::nullopt},
        {read::text_cell("99999999999999999999999"), std::nullopt},  // never overflows into a small day
        {read::text_cell("4294967310"), std::nullopt},               // 2^32 + 14
        {read::text_cell("\u0661\u0664"), std::nullopt},             // digits of another script
        {number(14), 14u},
        {number(1), 1u},
        {number(14.5), std::nullopt},
        {number(0), std::nullopt},
        {number(-3), std::nullopt},
        {number(32), std::nullopt},
        {number(4294967310.0), std::nullopt},
        {number(1e300), std::nullopt},
        {number(std::numeric_limits<double>::infinity()), std::nullopt},
        {number(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::vector<std::vector<read::Cell>> cells{{c.cell}};
        EXPECT_EQ(layout_calendar::leading_day_number(cells, 0, 0), c.number) << c.cell.text;
    }
    const std::vector<std::vector<read::Cell>> cells{{read::text_cell("14")}};
    EXPECT_EQ(layout_calendar::leading_day_number(cells, 0, 1), std::nullopt);
    EXPECT_EQ(layout_calendar::leading_day_number(cells, 1, 0), std::nullopt);
}

// ---- The month ----

TEST(CalendarMonth, TitledSundayFirstMonth) {
    const auto rows = month_calendar("March 2026", 2026, 3, true,
                                     {{14, "Dana Cruz @ Oak St"}, {31, "Ben Ortiz - 1420 Elm St"}});
    const auto got = read_calendar_rows(rows, ymd(2025, 6, 1));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(entries(got), (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-14",
                                                      "Ben Ortiz @ 1420 Elm St 2026-03-31"}));
    EXPECT_EQ(got[0].layout, model::Layout::CalendarMonth);
    EXPECT_EQ(got[0].arrangement, model::Arrangement::Single);
    EXPECT_EQ(got[0].cells_unplaced, 0u);
    EXPECT_EQ(got[0].cells_read, 2u);
    // Every day from the first entry to the last is covered.
    EXPECT_EQ(got[0].dates.size(), 18u);
    ASSERT_EQ(got[0].columns.size(), 7u);
    EXPECT_EQ(got[0].columns[0], (model::ColumnReading{"Sunday", "Day Sun", 0}));
    EXPECT_EQ(got[0].columns[6], (model::ColumnReading{"Saturday", "Day Sat", 6}));
}

TEST(CalendarMonth, UntitledMonthNearestToday) {
    // February and March 2026 both start on a Sunday; March's 15th is nearer to 20 March.
    const auto rows = month_calendar("", 2026, 3, true, {{14, "Dana Cruz @ Oak St"}});
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2026, 3, 20))), std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-14"});
    // Seen from the start of February, February is nearer.
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2026, 2, 3))), std::vector<std::string>{"Dana Cruz @ Oak St 2026-02-14"});
}

TEST(CalendarMonth, TheMonthCanComeFromTheSheetName) {
    const auto rows = month_calendar("", 2026, 3, true, {{14, "Dana Cruz @ Oak St"}});
    auto s = context_of(sheet_of(rows, "Marzo 2026"), ymd(2025, 1, 10));
    EXPECT_EQ(entries(layout_calendar::read(*s->ctx)), std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-14"});
}

TEST(CalendarMonth, FirstRowShowingTheEndOfTheMonthBefore) {
    Rows rows{{"April 2026"},
              {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
              {"29", "30", "31", "1", "2", "3", "4"},
              {"Dana Cruz @ Oak St", "", "", "", "Ben Ortiz @ Elm St", "", ""},
              {"5", "6", "7", "8", "9", "10", "11"},
              {"", "Dana Cruz @ Oak St", "", "", "", "", ""}};
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2026, 1, 1))),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-29", "Ben Ortiz @ Elm St 2026-04-02",
                                        "Dana Cruz @ Oak St 2026-04-06"}));
}

TEST(CalendarMonth, DecemberRunsIntoJanuaryOfTheNextYear) {
    Rows rows{{"December 2025"},
              {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
              {"", "1", "2", "3", "4", "5", "6"},
              {"21", "22", "23", "24", "25", "26", "27"},
              {"28", "29", "30", "31", "1", "2", "3"},
              {"", "", "", "Dana Cruz @ Oak St", "", "Ben Ortiz @ Elm St", ""}};
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2025, 11, 1))),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2025-12-31", "Ben Ortiz @ Elm St 2026-01-02"}));
}

TEST(CalendarMonth, PartialFirstAndLastWeeks) {
    // March 2026 drawn Monday first: the 1st stands alone under Sunday, the 30th and 31st alone below.
    const auto rows = month_calendar("", 2026, 3, false, {{1, "Dana Cruz @ Oak St"}, {31, "Ben Ortiz @ Elm St"}});
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2026, 3, 10))),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-01", "Ben Ortiz @ Elm St 2026-03-31"}));
}

TEST(CalendarMonth, ATitleYearInOtherDigitsIsLeftOpen) {
    // The year is read from ASCII digits only; otherwise the nearest March is taken (2025 from June 2025).
    const auto rows = month_calendar("March \u0662\u0660\u0662\u0667", 2025, 3, true, {{14, "Dana Cruz @ Oak St"}});
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2025, 6, 1))), std::vector<std::string>{"Dana Cruz @ Oak St 2025-03-14"});
}

TEST(CalendarMonth, ShiftedMonthStillReadsButCountsEachDay) {
    // A March 2026 calendar typed a day off: the 1st under Monday although it is a Sunday.
    const auto rows = month_calendar("March 2026", 2026, 3, false, {});
    Rows shifted{rows[0], rows[1]};
    shifted.push_back({"1", "2", "3", "4", "5", "6", "7"});
    shifted.push_back({"Dana Cruz @ Oak St", "", "", "", "", "", ""});
    shifted.push_back({"8", "9", "10", "11", "12", "13", "14"});
    const auto got = read_calendar_rows(shifted, ymd(2026, 3, 1));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(entries(got), std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-01"});
    EXPECT_EQ(got[0].cells_unplaced, 14u);
}

TEST(CalendarMonth, NoCalendarWithoutAWeekdayHeader) {
    const Rows letters{{"M", "T", "W", "T", "F", "S", "S"}, {"1", "2", "3", "4", "5", "6", "7"},
                       {"Dana Cruz @ Oak St"},                 {"8", "9", "10", "11", "12", "13", "14"}};
    EXPECT_TRUE(read_calendar_rows(letters, ymd(2026, 3, 1)).empty());
    const Rows four{{"Mon", "Tue", "Wed", "Thu"}, {"2", "3", "4", "5"}, {"Dana Cruz @ Oak St"}, {"9", "10", "11", "12"}};
    EXPECT_TRUE(read_calendar_rows(four, ymd(2026, 3, 1)).empty());
    const Rows one_week{{"Mon", "Tue", "Wed", "Thu", "Fri"}, {"2", "3", "4", "5", "6"}, {"Dana Cruz @ Oak St"}};
    EXPECT_TRUE(read_calendar_rows(one_week, ymd(2026, 3, 1)).empty());
    EXPECT_TRUE(read_calendar_rows({}, ymd(2026, 3, 1)).empty());
}

// ---- Date mode ----

TEST(CalendarDates, WeekRowsOfFullDatesNeedNoTitle) {
    const Rows rows{{"Mon", "Tue", "Wed", "Thu", "Fri"},
                    {"3/2", "3/3", "3/4", "3/5", "3/6"},
                    {"", "Dana Cruz @ Oak St", "", "", ""},
                    {"3/9", "3/10", "3/11", "3/12", "3/13"},
                    {"", "", "", "", "Ben Ortiz @ Elm St"}};
    const auto got = read_calendar_rows(rows, ymd(2026, 3, 1));
    EXPECT_EQ(entries(got), (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-03", "Ben Ortiz @ Elm St 2026-03-13"}));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].cells_unplaced, 0u);
}

TEST(CalendarDates, DayFirstRows) {
    const Rows rows{{"Mon", "Tue", "Wed", "Thu", "Fri"},
                    {"9/3", "10/3", "11/3", "12/3", "13/3"},
                    {"", "Dana Cruz @ Oak St", "", "", ""},
                    {"16/3", "17/3", "18/3", "19/3", "20/3"},
                    {"", "", "", "", "Ben Ortiz @ Elm St"}};
    EXPECT_EQ(entries(read_calendar_rows(rows, ymd(2026, 3, 1))),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-10", "Ben Ortiz @ Elm St 2026-03-20"}));
}

TEST(CalendarDates, PartialFirstAndLastWeeksOfDates) {
    // May 2026 from Friday the 1st to Monday the 1st of June, Monday to Friday only.
    const Rows rows{{"LUNES", "MARTES", "MI\u00c9RCOLES", "JUEVES", "VIERNES"},
                    {"", "", "", "", "1 may"},
                    {"", "", "", "", "Dana Cruz - Oak St"},
                    {"4 may", "5 may", "6 may", "7 may", "8 may"},
                    {"Dana Cruz - Oak St"},
                    {"25 may", "26 may", "27 may", "28 may", "29 may"},
                    {"Dana Cruz - Oak St"},
                    {"1 jun"},
                    {"Ben Ortiz - Elm St"}};
    for (const Date today : {ymd(2026, 5, 12), ymd(2026, 1, 10), ymd(2026, 10, 1)}) {
        const auto got = entries(read_calendar_rows(rows, today));
        EXPECT_EQ(got, (std::vector<std::string>{"Dana Cruz @ Oak St 2026-05-01", "Dana Cruz @ Oak St 2026-05-04",
                                                 "Dana Cruz @ Oak St 2026-05-25", "Ben Ortiz @ Elm St 2026-06-01"}))
            << calendar::iso(today);
    }
}

TEST(CalendarDates, ARowThatCannotTellIsReadAsTheOthersAre) {
    // «04/01» alone could be April; the rows above show the day first, so it is the 4th of January.
    const Rows rows{{"Mon", "Tue", "Wed", "Thu", "Fri"},
                    {"21/12", "22/12", "23/12", "24/12", "25/12"},
                    {"Dana Cruz @ Oak St"},
                    {"28/12", "29/12", "30/12", "31/12", "01/01"},
                    {"", "Dana Cruz @ Oak St"},
                    {"04/01", "05/01", "06/01", "07/01", "08/01"},
                    {"", "", "", "", "Ben Ortiz @ Elm St"}};
    for (const Date today : {ymd(2026, 12, 10), ymd(2028, 3, 1), ymd(2024, 9, 1)}) {
        const auto got = entries(read_calendar_rows(rows, today));
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[2].substr(got[2].size() - 5), "01-08");
        EXPECT_NE(got[1].find("-12-29"), std::string::npos);
    }
}

// ---- Lines ----

TEST(CalendarLines, EachLineOfADay) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
        std::size_t read;
        std::size_t unplaced;
    };
    const Case cases[] = {
        {"Dana Cruz @ Oak St", {"Dana Cruz @ Oak St 2026-03-14"}, 1, 0},
        {"Oak St @ Dana Cruz", {"Dana Cruz @ Oak St 2026-03-14"}, 1, 0},
        {"Dana Cruz: Oak St @ 9", {}, 1, 1},  // split at « @ »; a bare number is refused as a site
        {"Dana Cruz - 1420 Elm St 7-3", {"Dana Cruz @ 1420 Elm St 2026-03-14 420-900"}, 1, 0},
        {"Dana Cruz, Ben Ortiz @ Oak St", {"Dana Cruz @ Oak St 2026-03-14", "Ben Ortiz @ Oak St 2026-03-14"}, 1, 0},
        {"Ray Diaz off", {"Ray Diaz @ - 2026-03-14 Off"}, 1, 0},
        {"Dana Cruz, Ben Ortiz: off", {"Dana Cruz @ - 2026-03-14 Off", "Ben Ortiz @ - 2026-03-14 Off"}, 1, 0},
        {"PTO: Dana Cruz", {"Dana Cruz @ - 2026-03-14 Pto"}, 1, 0},
        // A status word alone in the bracket closing the other side says why the person is away.
        {"Dana Cruz - dr (off)", {"Dana Cruz @ - 2026-03-14 [dr] Off"}, 1, 0},
        {"Ben Ortiz: funeral (sick day)", {"Ben Ortiz @ - 2026-03-14 [funeral] Sick"}, 1, 0},
        // People the calendar names, then their status word, and after the separator why; a job
        // whose name ends in a status word is no person.
        {"Oak St - Dana Cruz, Ray Diaz\nElm St - Ben Ortiz, Ray Diaz\nPine Rd - Ben Ortiz, Dana Cruz\nBen Ortiz out - dentist\n"
         "Castle College - Dana Cruz",
         {"Dana Cruz @ Oak St 2026-03-14", "Ray Diaz @ Oak St 2026-03-14", "Ben Ortiz @ Elm St 2026-03-14",
          "Ray Diaz @ Elm St 2026-03-14", "Ben Ortiz @ Pine Rd 2026-03-14", "Dana Cruz @ Pine Rd 2026-03-14",
          "Ben Ortiz @ - 2026-03-14 Out", "Dana Cruz @ Castle College 2026-03-14"},
         5, 0},
        // An appointment at one time of the day is a note on the person's work that day, wherever the
        // box writes it, and time out only on a day without work.
        {"Dana Cruz - Oak St\nDana Cruz - dentist 10am", {"Dana Cruz @ Oak St 2026-03-14 [dentist 10am]"}, 2, 0},
        {"Dana Cruz - dentist 2:30pm\nDana Cruz - Oak St", {"Dana Cruz @ Oak St 2026-03-14 [dentist 2:30pm]"}, 2, 0},
        {"Dana Cruz - dentist 10am", {"Dana Cruz @ - 2026-03-14 [dentist 10am] Out"}, 1, 0},
        // ... but any other bracket stays the job's note.
        {"Dana Cruz - Oak St (2nd coat)", {"Dana Cruz @ Oak St 2026-03-14 [2nd coat]"}, 1, 0},
        // A status word may come first, one word or two, before one person or several.
        {"PTO Dana Cruz", {"Dana Cruz @ - 2026-03-14 Pto"}, 1, 0},
        {"Sick day Dana Cruz, Ben Ortiz", {"Dana Cruz @ - 2026-03-14 Sick", "Ben Ortiz @ - 2026-03-14 Sick"}, 1, 0},
        // ... but not a mark that may be a bullet, and not before a place.
        {"x Dana Cruz", {}, 0, 1},
        {"- Dana Cruz", {}, 0, 1},
        {"Vacation Oak St", {}, 0, 1},
        {"Holiday Inn Express", {}, 0, 1},
        {"Oak St: TBD", {"- @ Oak St 2026-03-14 open"}, 1, 0},
        // The marker among other words still leaves the job open.
        {"Oak St - re-test TBC", {"- @ Oak St 2026-03-14 open"}, 1, 0},
        {"Elm St garage - TBC (starts 31st)", {"- @ Elm St garage 2026-03-14 open"}, 1, 0},
        // A holiday or the weather beside words that name nobody is the day's banner, not a person.
        {"Presidents' Day - office OPEN", {}, 0, 1},
        {"LLUVIA \u2014 no se trabaj\u00f3", {}, 1, 0},  // a closed day on both sides
        {"SAN ISIDRO \u2014 fiesta en Madrid", {}, 0, 1},
        // Asking who will go leaves the job open.
        {"Colegio Los Pe\u00f1ascales \u2013 desbroce urgente (\u00bfqui\u00e9n?)",
         {"- @ Colegio Los Pe\u00f1ascales 2026-03-14 open"}, 1, 0},
        {"TBD @ Oak St", {"- @ Oak St 2026-03-14 open"}, 1, 0},
        {"Oak St - crew??", {"- @ Oak St 2026-03-14 open"}, 1, 0},
        {"Oak St - need 2 guys?", {"- @ Oak St 2026-03-14 open"}, 1, 0},
        {"Dana Cruz", {}, 0, 1},
        {"Oak St", {}, 0, 1},
        {"Dana Cruz @ Oak St\n\nBen Ortiz off", {"Dana Cruz @ Oak St 2026-03-14", "Ben Ortiz @ - 2026-03-14 Off"}, 2, 0},
    };
    for (const auto& c : cases) {
        const auto got = read_calendar_rows(month_calendar("March 2026", 2026, 3, true, {{14, c.text}}), ymd(2026, 3, 1));
        ASSERT_EQ(got.size(), 1u) << c.text;
        EXPECT_EQ(describe(got[0].assignments), c.entries) << c.text;
        EXPECT_EQ(got[0].cells_read, c.read) << c.text;
        EXPECT_EQ(got[0].cells_unplaced, c.unplaced) << c.text;
    }
}

// A line of three parts that asks for its people («Tear-off: Belmar Plaza - crew??») leaves open the
// job on the side where the calendar writes its jobs: the place, where the people come first, and the
// first part where the jobs come first.
TEST(CalendarLines, AnOpenJobBetweenTheWorkAndTheQuestion) {
    struct Case {
        std::string usual;  // the calendar's own lines, on the days before
        std::string line;
        std::string want;
    };
    const Case cases[] = {
        {"Dana Cruz: Oak St\nRay Diaz: Elm St", "Tear-off: Belmar Plaza unit 12 - crew??",
         "- @ Belmar Plaza unit 12 2026-03-14 open"},
        {"Dana Cruz: Oak St\nRay Diaz: Elm St", "Belmar Plaza unit 12 - who?", "- @ Belmar Plaza unit 12 2026-03-14 open"},
        {"Oak St: Dana Cruz\nElm St: Ray Diaz", "BM: cabinet delivery 8am - crew??", "- @ BM 2026-03-14 open"},
    };
    for (const auto& c : cases) {
        std::map<int, std::string> boxes;
        for (int d = 9; d <= 13; ++d) boxes[d] = c.usual;
        boxes[14] = c.line;
        const auto got = entries(read_calendar_rows(month_calendar("March 2026", 2026, 3, true, boxes), ymd(2026, 3, 1)));
        std::vector<std::string> on_14th;
        for (const auto& e : got)
            if (e.find("2026-03-14") != std::string::npos) on_14th.push_back(e);
        EXPECT_EQ(on_14th, std::vector<std::string>{c.want}) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

TEST(CalendarLines, EntriesInsideTheDayCell) {
    Rows rows{{"March 2026"},
              {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
              {"8", "9", "10", "11", "12", "13", "14\nDana Cruz @ Oak St"},
              {"15", "16", "17", "18", "19", "20", "21"},
              {"", "", "", "", "", "", "Ben Ortiz @ Oak St"}};
    const auto got = read_calendar_rows(rows, ymd(2026, 3, 1));
    EXPECT_EQ(entries(got), (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-14", "Ben Ortiz @ Oak St 2026-03-21"}));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].assignments[0].cell, (model::CellRef{0, 2, 6}));
    EXPECT_EQ(got[0].assignments[1].cell, (model::CellRef{0, 4, 6}));
}

TEST(CalendarLines, TheLastWeekEndsAtAFooterOrAGap) {
    Rows rows{{"March 2026"},
              {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
              {"22", "23", "24", "25", "26", "27", "28"},
              {"29", "30", "31"},
              {"Dana Cruz @ Oak St", "Ben Ortiz @ Oak St", "Ray Diaz @ Oak St"},
              {"Prepared by office staff"},
              {"Ann Lee @ Elm St"},
              {"", "Page Lewis @ Elm St"},  // footer-like, but an entry for someone
              {"", "Bo Diaz @ Elm St"},
              {},
              {"", "", "Ed Park @ Elm St"}};  // after an empty sheet row
    const auto got = read_calendar_rows(rows, ymd(2026, 3, 1));
    EXPECT_EQ(entries(got), (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-29", "Ben Ortiz @ Oak St 2026-03-30",
                                                      "Page Lewis @ Elm St 2026-03-30", "Bo Diaz @ Elm St 2026-03-30",
                                                      "Ray Diaz @ Oak St 2026-03-31"}));
}

TEST(CalendarLines, AJobDrawnAsABarAcrossItsDays) {
    // «Oak St - Dana Cruz» merged over Mon to Wed is her entry on each of those days; a title merged
    // across a week's boxes from outside the day columns is no one's entry.
    auto sheet = sheet_of({{"March 2026"},
                           {"", "Mon", "Tue", "Wed", "Thu", "Fri"},
                           {"", "2", "3", "4", "5", "6"},
                           {"", "Oak St - Dana Cruz", "", "", "Elm St - Ben Ortiz", ""},
                           {"Week 1 notes", "", "", "", "", ""},
                           {"", "9", "10", "11", "12", "13"},
                           {"", "Oak St - Dana Cruz"}},
                          "Calendar");
    sheet.merges = {read::Merge{3, 1, 3, 3}, read::Merge{3, 4, 3, 5}, read::Merge{4, 0, 4, 5}};
    auto s = context_of(std::move(sheet), ymd(2026, 3, 1));
    EXPECT_EQ(entries(layout_calendar::read(*s->ctx)),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-02", "Dana Cruz @ Oak St 2026-03-03",
                                        "Dana Cruz @ Oak St 2026-03-04", "Ben Ortiz @ Elm St 2026-03-05",
                                        "Ben Ortiz @ Elm St 2026-03-06", "Dana Cruz @ Oak St 2026-03-09"}));
}

TEST(CalendarLines, WhoIsOnCallIsNoBooking) {
    for (const std::string text : {"Emergency cover: Ray Diaz on call 07700 900811", "On call - Ray Diaz",
                                   "Ray Diaz @ standby", "(standby: Ray Diaz, Lou)"}) {
        const auto got = read_calendar_rows(
            month_calendar("March 2026", 2026, 3, true, {{14, "Dana Cruz @ Oak St\n" + text}}), ymd(2026, 3, 1));
        EXPECT_EQ(entries(got), (std::vector<std::string>{"Dana Cruz @ Oak St 2026-03-14"})) << text;
    }
}

// A calendar writes its lines one way throughout. Here every box writes the job first and its crew
// after it; a job whose words look like a name, a crew written in initials or a one-off remark must not
// turn a line round.
TEST(CalendarLines, TheCalendarsOwnWayDecidesWhichSideIsPeople) {
    const std::string usual = "Halswell planting - Mark, Tui\nMerivale paving - GT, RS";
    std::map<int, std::string> boxes;
    for (int d = 2; d <= 6; ++d) boxes[d] = usual;
    boxes[9] = "Redcliffe duplex - Tui, GT\nMerivale paving - Mark, RS";
    boxes[10] = usual + "\nSpringfield start - set out w/ surveyor 7am\nToolbox + BBQ at yard 3pm";
    boxes[11] = usual + "\nRS - dentist (all day)";
    boxes[12] = "Halswell - Mark\nMark, Tui - Merivale paving";
    const auto got = entries(read_calendar_rows(month_calendar("March 2026", 2026, 3, false, boxes), ymd(2026, 3, 1)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    for (const auto& e : got)
        for (std::string_view site : {"Halswell", "Merivale", "Redcliffe", "Springfield", "Toolbox", "BBQ", "set out", "yard"})
            EXPECT_FALSE(e.starts_with(site)) << e;
    EXPECT_TRUE(has("Mark @ Halswell planting 2026-03-02"));
    EXPECT_TRUE(has("GT @ Merivale paving 2026-03-06"));
    EXPECT_TRUE(has("Tui @ Redcliffe duplex 2026-03-09"));
    // «RS - dentist (all day)» is written person first, yet plainly RS away, not a job called RS.
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [](const std::string& e) { return e.starts_with("RS @ - 2026-03-11"); }));
    // A line that names the calendar's people on its first side is read that way round.
    EXPECT_TRUE(has("Tui @ Merivale paving 2026-03-12"));
    EXPECT_TRUE(has("Mark @ Halswell 2026-03-12"));
}

// A row per crew in each week, labelled left of the days: the job is written on its first day and
// «->» carries it on, «-> done» on its last day; a partial last week is labelled like the others.
TEST(CalendarLines, ACrewsLaneCarriesItsJobAcrossTheDays) {
    const Rows rows{{"JUNE 2025"},
                    {"", "MON", "TUE", "WED", "THU", "FRI"},
                    {"WEEK 1", "2", "3", "4", "5", "6"},
                    {"Crew 1 (Jim)", "Royal Oak - Main St storefronts", "->", "-> done", "Dearborn Library", "->"},
                    {"Crew 2 (Rosa)", "Ferndale Church", "->", "->", "->", "->"},
                    {"WEEK 2", "9", "10", "11", "12", "13"},
                    {"Crew 1 (Jim)", "->", "->", "->", "->", "-> done"},
                    {"Crew 2 (Rosa)", "->", "", "Greektown lofts", "->", "->"},
                    {"WEEK 3", "16"},
                    {"Crew 1 (Jim)", "->"},
                    {"Crew 2 (Rosa)", "->"},
                    {},
                    {"CREWS"},
                    {"Crew 1: Jim Novak (lead), Andre Haynes"},
                    {"Crew 2: Rosa Jimenez (lead), Bill Lutz"}};
    const auto got = entries(read_calendar_rows(rows, ymd(2025, 6, 1)));
    const auto on = [&](const std::string& date) {
        std::vector<std::string> out;
        for (const auto& e : got)
            if (e.find(date) != std::string::npos) out.push_back(e);
        return out;
    };
    const auto at = [&](const std::string& who, const std::string& date) {
        for (const auto& e : got)
            if (e.starts_with(who + " @ ") && e.find(date) != std::string::npos) return e.substr(who.size() + 3);
        return std::string("nothing");
    };
    EXPECT_TRUE(at("Andre Haynes", "2025-06-04").starts_with("Royal Oak")) << ::testing::PrintToString(got);
    EXPECT_TRUE(at("Andre Haynes", "2025-06-13").starts_with("Dearborn Library"));
    EXPECT_TRUE(at("Bill Lutz", "2025-06-09").starts_with("Ferndale Church"));
    EXPECT_TRUE(at("Bill Lutz", "2025-06-16").starts_with("Greektown lofts"));
    // After «-> done» an arrow carries nothing; a blank lane day is no day of the job.
    EXPECT_EQ(on("2025-06-16").size(), 2u) << ::testing::PrintToString(on("2025-06-16"));
    EXPECT_EQ(on("2025-06-10").size(), 2u) << ::testing::PrintToString(on("2025-06-10"));
    for (const auto& e : got) EXPECT_FALSE(e.starts_with("Crew") || e.find("@ ->") != std::string::npos) << e;
}

// A key block of crews above the calendar, one a cell: a crew the office labels in its own words
// («Poda (arbolado)», beside «Equipo A (mantenimiento)») is a crew as much as «Equipo A» is, and a box
// line «Poda: Ayto. Alcobendas» books its people, not a person called Poda.
TEST(CalendarLines, ACrewLabelledInItsOwnWordsAmongTheKeyedCrews) {
    struct Case {
        std::string line;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"Poda: Ayto. Alcobendas", {"Jesús Prieto @ Ayto. Alcobendas", "Marcos León @ Ayto. Alcobendas"}},
        {"Poda (solo Marcos): Ayto. Alcobendas", {"Marcos León @ Ayto. Alcobendas"}},
    };
    for (const auto& c : cases) {
        Rows rows{{"Planificación MAYO 2026"},
                  {"Equipo A (mantenimiento): Luis Moreno, Sergio Blanco"},
                  {"Poda (arbolado): Jesús Prieto, Marcos León"},
                  {"Vacaciones: Carmen del 18 al 22"},
                  {}};
        const auto month = month_calendar("", 2026, 5, false, {{4, "A: Monteclaro\n" + c.line}});
        rows.insert(rows.end(), month.begin(), month.end());
        const auto got = entries(read_calendar_rows(rows, ymd(2026, 5, 1)));
        std::vector<std::string> on_4th;
        for (const auto& e : got)
            if (e.find("2026-05-04") != std::string::npos && e.find("Monteclaro") == std::string::npos)
                on_4th.push_back(e.substr(0, e.find(" 2026-05-04")));
        std::sort(on_4th.begin(), on_4th.end());
        EXPECT_EQ(on_4th, c.want) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

// A person sent to another crew in a line of its own («Sergio también a poda (Alcobendas)», «Sergio con
// Poda») is at that crew's job of the day; a word of «also» keeps his own crew's job beside it, and
// without one he goes instead. Someone the calendar does not name is no such line.
TEST(CalendarLines, APersonSentToAnotherCrewsJob) {
    struct Case {
        std::string line;
        std::vector<std::string> want;  // Sergio's entries of the 4th
    };
    const std::vector<Case> cases = {
        {"Sergio también a poda (Alcobendas)", {"Sergio @ Ayto. Alcobendas", "Sergio Blanco @ Urb. Monteclaro"}},
        {"Sergio also with Poda", {"Sergio @ Ayto. Alcobendas", "Sergio Blanco @ Urb. Monteclaro"}},
        {"Sergio con Poda", {"Sergio @ Ayto. Alcobendas"}},
        {"Sergio w/ Poda (Pozuelo)", {"Sergio @ Ayto. Alcobendas"}},
        {"Hugo con Poda", {"Sergio Blanco @ Urb. Monteclaro"}},
    };
    for (const auto& c : cases) {
        Rows rows{{"Planificación MAYO 2026"},
                  {"Equipo A (mantenimiento): Luis Moreno, Sergio Blanco"},
                  {"Poda (arbolado): Jesús Prieto, Marcos León"},
                  {}};
        std::map<int, std::string> boxes;
        for (int d = 4; d <= 8; ++d) boxes[d] = "Equipo A: Urb. Monteclaro\nPoda: Ayto. Alcobendas";
        boxes[4] += "\n" + c.line;
        const auto month = month_calendar("", 2026, 5, false, boxes);
        rows.insert(rows.end(), month.begin(), month.end());
        const auto got = entries(read_calendar_rows(rows, ymd(2026, 5, 1)));
        std::vector<std::string> sergio;
        for (const auto& e : got)
            if (e.find("2026-05-04") != std::string::npos && e.starts_with("Sergio"))
                sergio.push_back(e.substr(0, e.find(" 2026-05-04")));
        std::sort(sergio.begin(), sergio.end());
        EXPECT_EQ(sergio, c.want) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

// A crew's line whose job side names, beside a dash, some of the crew's own members books those
// members alone; a dash inside the job's own name («Lara - 14 Kingston Bvd») keeps the whole crew.
TEST(CalendarLines, ACrewLineNamingSomeOfItsMembersBesideTheJob) {
    struct Case {
        std::string line;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"C3 Highton - Hayden", {"Hayden @ Highton"}},
        {"C3: Kai \u2013 Highton (posts)", {"Kai @ Highton"}},
        {"C3: Highton - picket front", {"Hayden @ Highton", "Kai @ Highton"}},
        {"C3: Hayden, Kai - Highton", {"Hayden @ Highton", "Kai @ Highton"}},
    };
    for (const auto& c : cases) {
        Rows rows{{"FENCING - NOVEMBER 2025"}, {"CREW 1 = Jono + Baz     CREW 3 = Hayden + Kai"}, {}};
        const auto month = month_calendar("", 2025, 11, false, {{20, "C1 Grovedale\n" + c.line}});
        rows.insert(rows.end(), month.begin(), month.end());
        const auto got = entries(read_calendar_rows(rows, ymd(2025, 11, 20)));
        std::vector<std::string> on_20th;
        for (const auto& e : got)
            if (e.find("2025-11-20") != std::string::npos && e.find("Grovedale") == std::string::npos)
                on_20th.push_back(e.substr(0, e.find(" Highton") + 8));
        std::sort(on_20th.begin(), on_20th.end());
        EXPECT_EQ(on_20th, c.want) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

// «Ben w/ C1 - Hampden»: the one person goes with the crew, whose members are booked by the crew's own
// line; the place is the crew's job that day when the line writes its first words, and stays as written
// otherwise.
TEST(CalendarLines, APersonSentWithACrew) {
    struct Case {
        std::string line;
        std::vector<std::string> want;  // the entries of the 20th beside the crews' own
    };
    const std::vector<Case> cases = {
        {"Ben w/ C1 - Hampden", {"Ben @ Hampden Dental"}},
        {"Ben with C1: Hampden Dental", {"Ben @ Hampden Dental"}},
        {"Ben w/ C1 - Golden Storage", {"Ben @ Golden Storage"}},
        {"Ben w/ C1 - Hampden Annex", {"Ben @ Hampden Annex"}},
    };
    for (const auto& c : cases) {
        Rows rows{{"CREW CALENDAR"}, {"C1 - Hector Ruiz, Luis Campos"}, {"C2 - Dale Jensen, Cody Marsh"}, {}};
        const auto month = month_calendar("MAY 2025", 2025, 5, true, {{20, "C1: Hampden Dental\nC2: Aurora Bldg 5\n" + c.line}});
        rows.insert(rows.end(), month.begin(), month.end());
        const auto got = entries(read_calendar_rows(rows, ymd(2025, 5, 20)));
        std::vector<std::string> on_20th;
        for (const auto& e : got)
            if (e.find("2025-05-20") != std::string::npos) on_20th.push_back(e.substr(0, e.find(" 2025-05-20")));
        std::sort(on_20th.begin(), on_20th.end());
        std::vector<std::string> want = {"Cody Marsh @ Aurora Bldg 5", "Dale Jensen @ Aurora Bldg 5",
                                         "Hector Ruiz @ Hampden Dental", "Luis Campos @ Hampden Dental"};
        want.insert(want.end(), c.want.begin(), c.want.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(on_20th, want) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

// «Ahmed - not on Royal Oak today» takes Ahmed off the job his crew is booked on that day, and only
// that job; a line about another job leaves the crew whole.
TEST(CalendarLines, AMemberNotOnHisCrewsJobThatDay) {
    struct Case {
        std::string line;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"Ahmed - not on Royal Oak today (no lift cert)", {"Rosa Jimenez"}},
        {"Ahmed: not on Royal Oak", {"Rosa Jimenez"}},
        {"Ahmed - not on Belmont today", {"Ahmed Saleh", "Rosa Jimenez"}},
    };
    for (const auto& c : cases) {
        Rows rows{{"CREW CALENDAR - JUNE 2025"}, {"Crew 2: Rosa Jimenez, Ahmed Saleh"}, {}};
        const auto month = month_calendar("", 2025, 6, true, {{4, "Crew 2 - Royal Oak - Main St storefronts\n" + c.line}});
        rows.insert(rows.end(), month.begin(), month.end());
        const auto got = entries(read_calendar_rows(rows, ymd(2025, 6, 4)));
        std::vector<std::string> on_4th;
        for (const auto& e : got)
            if (e.find("2025-06-04") != std::string::npos) {
                EXPECT_NE(e.find(" @ Royal Oak"), std::string::npos) << e;
                on_4th.push_back(e.substr(0, e.find(" @ ")));
            }
        std::sort(on_4th.begin(), on_4th.end());
        EXPECT_EQ(on_4th, c.want) << c.line << "\n" << ::testing::PrintToString(got);
    }
}

// A remark on a crew's carried day that names a member («-> (Paulo run the sprayer)») books that member
// on the crew's job in the office's own words: time off the same day stands beside it, where on a
// plain day of the crew the time off takes the member off the crew.
TEST(CalendarLines, AMemberNamedOnHisCrewsDayStaysOnItWhenOff) {
    const std::vector<std::vector<std::string>> rows{
        {"JUNE 2025"},
        {"", "MON", "TUE", "WED", "THU", "FRI"},
        {"WEEK 3", "16", "17", "18", "19", "20"},
        {"Crew 1 (Jim)", "Greektown lofts", "->", "-> (Paulo run the sprayer)", "->", "-> done"},
        {"OUT / NOTES", "", "Paulo - PTO", "Paulo - PTO", "", ""},
        {"WEEK 4", "23", "24", "25", "26", "27"},
        {"Crew 1 (Jim)", "Dearborn Library", "", "", "", ""},
        {},
        {"CREWS"},
        {"Crew 1: Jim Novak (lead), Paulo Silva"}};
    std::string csv;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) csv += (i ? ",\"" : "\"") + row[i] + "\"";
        csv += "\n";
    }
    settings::Settings s;
    s.today = ymd(2025, 6, 16);
    const auto result = read_schedule_with(model::FileInput{"June 2025.csv", csv}, s, {}, matching::NoModel{});
    ASSERT_TRUE(std::holds_alternative<model::Reading>(result));
    std::vector<std::string> paulo;
    for (const auto& a : std::get<model::Reading>(result).assignments)
        if (a.person && a.person->starts_with("Paulo"))
            paulo.push_back((a.status ? std::string("off") : a.job.value_or("-")) + " " + calendar::iso(a.date));
    std::sort(paulo.begin(), paulo.end());
    paulo.erase(std::unique(paulo.begin(), paulo.end()), paulo.end());
    const std::vector<std::string> want = {"Dearborn Library 2025-06-23", "Greektown lofts 2025-06-16",
                                           "Greektown lofts 2025-06-18",  "Greektown lofts 2025-06-19",
                                           "Greektown lofts 2025-06-20",  "off 2025-06-17",
                                           "off 2025-06-18"};
    EXPECT_EQ(paulo, want);
}

// A standing note under the title («Tony & Bev - Colmore Plaza days (Mon-Fri) unless shown») puts its
// people at the job on each of those weekdays the calendar gives them nothing else: not on a day
// they are off, not at the weekend, and not on a day nobody works.
TEST(CalendarLines, AStandingNoteBooksItsPeopleWhereTheBoxesSayNothingElse) {
    auto rows = month_calendar("", 2025, 4, false,
                               {{1, "Aston Uni Halls - Jo"},
                                {2, "Aston Uni Halls - Jo\nBev - Sick"},
                                {3, "Digbeth offices - Tony"},
                                {18, "GOOD FRIDAY - BANK HOL"}});
    rows.insert(rows.begin(), {"Tony & Bev - Colmore Plaza days (Mon-Fri) unless shown"});
    rows.insert(rows.begin(), {"CLEANING - APRIL 2025"});
    const auto got = entries(read_calendar_rows(rows, ymd(2025, 4, 1)));
    const auto on = [&](const std::string& who, const std::string& date) {
        std::vector<std::string> out;
        for (const auto& e : got)
            if (e.starts_with(who + " @ ") && e.find(date) != std::string::npos) out.push_back(e);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(on("Tony", "2025-04-01"), V{"Tony @ Colmore Plaza 2025-04-01"}) << ::testing::PrintToString(got);
    EXPECT_EQ(on("Bev", "2025-04-02"), V{"Bev @ - 2025-04-02 Sick"});
    EXPECT_EQ(on("Tony", "2025-04-03"), V{"Tony @ Digbeth offices 2025-04-03"});
    EXPECT_EQ(on("Bev", "2025-04-05"), V{});
    EXPECT_EQ(on("Bev", "2025-04-18").size(), 1u);
    for (const auto& e : on("Bev", "2025-04-18")) EXPECT_EQ(e.find("Colmore"), std::string::npos) << e;
}

// «Aston Uni Halls - same as Wed + Dwayne»: the people that weekday had on the same job, and those
// the line adds.
TEST(CalendarLines, TheSamePeopleAsAnEarlierDayOfTheWeek) {
    const auto rows = month_calendar("CLEANING - APRIL 2025", 2025, 4, false,
                                     {{9, "Aston Uni Halls - Jo, Marek\nDigbeth offices - Sam Reid"},
                                      {10, "Aston Uni Halls - same as Wed + Dwayne\nDigbeth offices - Sam Reid"},
                                      {11, "Digbeth offices - same as yesterday"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2025, 4, 9)));
    std::vector<std::string> later;
    for (const auto& e : got)
        if (e.find("2025-04-10") != std::string::npos || e.find("2025-04-11") != std::string::npos) later.push_back(e);
    std::sort(later.begin(), later.end());
    const std::vector<std::string> want = {"Dwayne @ Aston Uni Halls 2025-04-10", "Jo @ Aston Uni Halls 2025-04-10",
                                           "Marek @ Aston Uni Halls 2025-04-10", "Sam Reid @ Digbeth offices 2025-04-10",
                                           "Sam Reid @ Digbeth offices 2025-04-11"};
    EXPECT_EQ(later, want) << ::testing::PrintToString(got);
}

// A key line under the calendar spelling out its initials without a title («D = Dwayne   T = Tasha»):
// each box line books the person the initials stand for, also where the initials read as a weekday
// (T, M); a code whose words are no name («Sat = on call») spells out nobody.
TEST(CalendarLines, InitialsSpelledOutByAKeyLineWithoutATitle) {
    auto rows = month_calendar("RIVER CITY PLUMBING     FEBRUARY 2027", 2027, 2, false,
                               {{1, "D - Ellis res repipe\nT - Carytown Deli\nM - Shockoe Lofts\nK - service"},
                                {6, "K - on call"}});
    rows.push_back({});
    rows.push_back({"D = Dwayne   T = Tasha   M = Miguel   K = Kurt        Sat = on call / customer requests only"});
    const auto got = entries(read_calendar_rows(rows, ymd(2027, 2, 3)));
    const std::vector<std::string> want = {"Dwayne @ Ellis res repipe 2027-02-01", "Kurt @ service 2027-02-01",
                                           "Miguel @ Shockoe Lofts 2027-02-01", "Tasha @ Carytown Deli 2027-02-01"};
    std::vector<std::string> on_1st;
    for (const auto& e : got)
        if (e.find("2027-02-01") != std::string::npos) on_1st.push_back(e);
    std::sort(on_1st.begin(), on_1st.end());
    EXPECT_EQ(on_1st, want) << ::testing::PrintToString(got);
    for (const auto& e : got) EXPECT_EQ(e.find("Sat"), std::string::npos) << e;
}

// Day boxes two columns wide under weekdays merged across both: initials in one, the site in the
// other, one line a row. August 2025 begins on a Friday, alone in its week.
TEST(CalendarLines, ABoxTwoColumnsWide) {
    auto sheet = sheet_of({{"ENGINEERS - AUGUST 2025"},
                           {"Monday", "", "Tuesday", "", "Wednesday", "", "Thursday", "", "Friday", ""},
                           {"", "", "", "", "", "", "", "", "1", ""},
                           {"", "", "", "", "", "", "", "", "AB", "Oxpens"},
                           {"", "", "", "", "", "", "", "", "CM", "Headington"},
                           {"4", "", "5", "", "6", "", "7", "", "8", ""},
                           {"AB", "Oxpens", "AB", "A/L", "AB", "Oxpens", "AB", "Oxpens", "AB", "Oxpens"},
                           {"CM", "Headington", "CM", "Headington", "CM", "F-Gas course", "CM", "Headington", "", ""},
                           {"", "", "??", "Oxpens - cover?", "", "", "", "", "", ""},
                           {"11", "", "12", "", "13", "", "14", "", "15", ""},
                           {"AB", "Oxpens", "AB", "Oxpens", "AB", "Oxpens", "AB", "Oxpens", "AB", "Oxpens"},
                           {},
                           {"AB = Andy Barker   CM = Claire Moss"}},
                          "Aug");
    for (uint32_t c = 0; c < 10; c += 2) sheet.merges.push_back(read::Merge{1, c, 1, c + 1});
    auto s = context_of(std::move(sheet), ymd(2025, 8, 6));
    const auto got = entries(layout_calendar::read(*s->ctx));
    const auto at = [&](const std::string& date) {
        std::vector<std::string> out;
        for (const auto& e : got)
            if (e.find(date) != std::string::npos) out.push_back(e);
        return out;
    };
    EXPECT_EQ(at("2025-08-01").size(), 2u) << ::testing::PrintToString(got);
    EXPECT_EQ(at("2025-08-04").size(), 2u) << ::testing::PrintToString(at("2025-08-04"));
    for (const auto& e : got) EXPECT_FALSE(e.starts_with("Oxpens") || e.starts_with("Headington") || e.starts_with("F-Gas")) << e;
    const auto day5 = at("2025-08-05");
    EXPECT_TRUE(std::any_of(day5.begin(), day5.end(), [](const std::string& e) { return e.find("open") != std::string::npos; }))
        << ::testing::PrintToString(day5);
}

// ---- From the file to the reading ----

TEST(CalendarFromFile, ADecemberCalendarRunningIntoJanuary) {
    const std::string csv =
        "December 2025,,,,,,\n"
        "Sun,Mon,Tue,Wed,Thu,Fri,Sat\n"
        ",1,2,3,4,5,6\n"
        ",Dana Cruz @ Oak St,,,,Ray Diaz off,\n"
        "28,29,30,31,1,2,3\n"
        ",,,Ben Ortiz - 1420 Elm St,,Oak St: TBD,\n";
    const auto book = read::read(model::FileInput{"december.csv", csv});
    const auto* wb = std::get_if<read::Workbook>(&book);
    ASSERT_NE(wb, nullptr);
    settings::Settings settings;
    settings.today = ymd(2025, 11, 20);
    const auto reading = layout::read_workbook(*wb, settings, model::Answers{}, matching::NoModel{});
    EXPECT_EQ(reading.layout, model::Layout::CalendarMonth);
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{"Dana Cruz @ Oak St 2025-12-01", "Ray Diaz @ - 2025-12-05 Off",
                                        "Ben Ortiz @ 1420 Elm St 2025-12-31", "- @ Oak St 2026-01-02 open"}));
    EXPECT_EQ(reading.assignments[2].cell, (model::CellRef{0, 5, 3}));
}

// A box between two weeks is the day's even when it reads like a crew list, and «All others off» is
// everyone's who has nothing else, whether the box writes them short or in full.
TEST(CalendarFromFile, AShortDayOfSomeAndAllOthersOff) {
    std::map<int, std::string> boxes;
    for (int d = 2; d <= 31; ++d) boxes[d] = "HV - Framing crew\nEN - Concrete crew";
    boxes[26] = "Skeleton crew:\nHV - Lonnie, Rafael\nEN - Buck (heaters on slab)\nAll others off";
    Rows rows = month_calendar("December 2024", 2024, 12, false, boxes);
    rows.push_back({});
    rows.push_back({"CREWS:"});
    rows.push_back({"Framing crew = Lonnie Pierce (lead), Rafael Ortiz, Jake Barnes"});
    rows.push_back({"Concrete crew = Buck Henson (lead), Mario Ruiz"});
    const auto got = entries(read_calendar_rows(rows, ymd(2024, 12, 2)));
    std::vector<std::string> on_26;
    for (const auto& e : got)
        if (e.find("2024-12-26") != std::string::npos) on_26.push_back(e);
    const auto has = [&](std::string_view start) {
        return std::any_of(on_26.begin(), on_26.end(), [&](const std::string& e) { return e.starts_with(start); });
    };
    EXPECT_TRUE(has("Lonnie @ HV")) << ::testing::PrintToString(on_26);
    EXPECT_TRUE(has("Buck @ EN"));
    EXPECT_TRUE(has("Jake Barnes @ - 2024-12-26"));
    EXPECT_TRUE(has("Mario Ruiz @ - 2024-12-26"));
    for (const auto& e : on_26) {
        EXPECT_FALSE(e.starts_with("Lonnie Pierce @ -") || e.starts_with("Buck Henson @ -")) << e;
        EXPECT_FALSE(e.starts_with("EN") || e.starts_with("HV") || e.starts_with("All")) << e;
    }
}

// A tab per month: on the last day of December the week of today is in both tabs; the one made
// ahead, January's, is the one the office is looking at. Earlier in December it is December's.
TEST(CalendarFromFile, TheMonthTabMadeAheadIsReadAtTheTurnOfTheMonth) {
    read::Workbook book;
    book.kind = read::SourceKind::Spreadsheet;
    for (const auto& [name, year, month] : {std::tuple{"Dec 2026", 2026, 12}, std::tuple{"Jan 2027", 2027, 1}}) {
        std::map<int, std::string> boxes;
        for (int d = 1; d <= 31; ++d) boxes[d] = "Oak St - Dana Cruz, Ben Ortiz\nElm St - Ray Diaz";
        book.sheets.push_back(sheet_of(month_calendar(std::string(name).substr(0, 3) + " " + std::to_string(year), year,
                                                      month, false, boxes),
                                       name));
    }
    for (const auto& [today, sheet] : {std::pair{ymd(2026, 12, 31), "Jan 2027"}, std::pair{ymd(2026, 12, 15), "Dec 2026"},
                                       std::pair{ymd(2027, 1, 12), "Jan 2027"}}) {
        settings::Settings settings;
        settings.today = today;
        const auto reading = layout::read_workbook(book, settings, model::Answers{}, matching::NoModel{});
        EXPECT_EQ(reading.sheet, sheet) << calendar::iso(today);
    }
}

}  // namespace

// A day box that names a holiday, a closure or the whole crew holds no person: its status is
// everyone's who has nothing else that day; a banner alone closes the day only when nobody works it.
TEST(CalendarMonth, BannersAndTheWholeCrewAreNoPeople) {
    const auto rows = month_calendar("March 2026", 2026, 3, true,
                                     {{2, "Dana Cruz @ Oak St\nBen Ortiz @ Elm St"},
                                      {3, "CANBERRA DAY - public holiday\nBen Ortiz @ Elm St"},
                                      {4, "MELBOURNE CUP"},
                                      {5, "ALL - off"},
                                      {6, "BO hol\nDana Cruz @ Oak St"},
                                      {9, "Shop closed\nDana Cruz @ Oak St"},
                                      {10, "Pine Rd pour - ALL HANDS\nBen Ortiz - sick"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2026, 3, 1)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    for (const auto& e : got)
        for (std::string_view banner : {"CANBERRA", "MELBOURNE", "ALL", "closed"})
            EXPECT_FALSE(e.starts_with(banner)) << e;
    EXPECT_TRUE(has("Dana Cruz @ - 2026-03-03 [CANBERRA DAY - public holiday] Holiday"));
    EXPECT_TRUE(has("Ben Ortiz @ Elm St 2026-03-03"));
    EXPECT_TRUE(has("Ben Ortiz @ - 2026-03-04 [MELBOURNE CUP] Holiday"));
    EXPECT_TRUE(has("Dana Cruz @ - 2026-03-05 [ALL - off] Off"));
    EXPECT_TRUE(has("BO @ - 2026-03-06 Holiday"));  // initials and a status: that person's own day
    // Work for the whole crew is each person's who has nothing else that day.
    EXPECT_TRUE(has("Dana Cruz @ Pine Rd pour 2026-03-10"));
    EXPECT_FALSE(has("Ben Ortiz @ Pine Rd pour 2026-03-10"));
    // Dana works the day the shop is closed: no closed day, and nobody is given it.
    for (const auto& e : got) EXPECT_FALSE(e.find("2026-03-09") != std::string::npos && e.find("Holiday") != std::string::npos) << e;
}

// A line that sends the whole crew to one place («SNOW - ALL ON ROUTES») is that place for everyone
// who has nothing else that day, beside a reason that names nobody; what follows a comma is no place.
TEST(CalendarMonth, TheWholeCrewSentToOnePlace) {
    const auto rows = month_calendar("January 2027", 2027, 1, false,
                                     {{4, "Dana Cruz @ Oak St\nBen Ortiz @ Elm St"},
                                      {5, "Dana Cruz @ Oak St\nBen Ortiz @ Elm St"},
                                      {6, "Dana Cruz @ Oak St\nBen Ortiz @ Elm St"},
                                      {7, "SNOW - ALL ON ROUTES\nsalt 3am, plows 4am"},
                                      {8, "Ben Ortiz @ Elm St\ntodos a Almacén, limpieza"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2027, 1, 4)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    EXPECT_TRUE(has("Dana Cruz @ ROUTES 2027-01-07")) << ::testing::PrintToString(got);
    EXPECT_TRUE(has("Ben Ortiz @ ROUTES 2027-01-07"));
    EXPECT_TRUE(has("Dana Cruz @ Almacén 2027-01-08"));
    EXPECT_FALSE(has("Ben Ortiz @ Almacén 2027-01-08"));
    for (const auto& e : got) {
        EXPECT_FALSE(e.starts_with("ALL") || e.starts_with("SNOW") || e.starts_with("todos")) << e;
        EXPECT_EQ(e.find("limpieza"), std::string::npos) << e;
        EXPECT_EQ(e.find("Holiday"), std::string::npos) << e;
    }
}

// A day said to be no working day («NO LABORABLE») and a day's name in capitals alone in a calendar
// that writes its entries otherwise («REYES», though Reyes is also a surname) close the day when nobody
// works it; a capital word among the day's work, or a person the calendar names, closes nothing.
TEST(CalendarMonth, NonWorkingDaysAndCapitalBannersCloseTheDay) {
    const auto rows = month_calendar("Enero 2026", 2026, 1, false,
                                     {{5, "SJ: Paco Gil, Rafa Sanz"},
                                      {6, "REYES"},
                                      {7, "SJ: Paco Gil, Rafa Sanz"},
                                      {8, "NO LABORABLE\n(convenio)"},
                                      {9, "SJ: Paco Gil\nALMACEN"},
                                      {12, "SJ: Paco Gil, Rafa Sanz"},
                                      {13, "FIESTA DEL TRABAJO"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2026, 1, 5)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    EXPECT_TRUE(has("Paco Gil @ - 2026-01-06 [REYES] Holiday")) << ::testing::PrintToString(got);
    EXPECT_TRUE(has("Rafa Sanz @ - 2026-01-06 [REYES] Holiday"));
    EXPECT_TRUE(has("Rafa Sanz @ - 2026-01-08 [NO LABORABLE] Holiday"));
    EXPECT_TRUE(has("Paco Gil @ - 2026-01-13 [FIESTA DEL TRABAJO] Holiday"));
    for (const auto& e : got) {
        EXPECT_FALSE(e.starts_with("REYES") || e.starts_with("NO LABORABLE") || e.starts_with("ALMACEN") ||
                     e.starts_with("DEL TRABAJO"))
            << e;
        EXPECT_FALSE(e.find("2026-01-09") != std::string::npos && e.find("Holiday") != std::string::npos) << e;
    }
}

// A leave written once with the days it runs («vacation Jan 11-15», «A/L 12-14», «hol (15th-18th)») is
// the person's on each working day of the run the calendar shows; the weekend inside it is no day of it.
TEST(CalendarMonth, ALeaveWrittenOnceWithItsDays) {
    const auto rows = month_calendar("January 2027", 2027, 1, false,
                                     {{4, "Oak St - Ana Ruiz, Ben Ortiz, Cal Wu"},
                                      {5, "Oak St - Ana Ruiz, Ben Ortiz, Cal Wu"},
                                      {11, "Ana Ruiz - vacation Jan 11-15\nOak St - Ben Ortiz"},
                                      {12, "Cal Wu - A/L 12-13\nOak St - Ben Ortiz"},
                                      {13, "Oak St - Ana Ruiz, Ben Ortiz"},
                                      {15, "Ben Ortiz - hol (15th-18th)"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2027, 1, 4)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    for (const int d : {11, 12, 13, 14, 15})
        EXPECT_TRUE(has(fmt::format("Ana Ruiz @ - 2027-01-{:02} [vacation Jan 11-15] Vacation", d))) << d << ::testing::PrintToString(got);
    EXPECT_TRUE(has("Ana Ruiz @ Oak St 2027-01-13"));
    EXPECT_TRUE(has("Cal Wu @ - 2027-01-13 [A/L 12-13] Vacation"));
    for (const auto& e : got) EXPECT_FALSE(e.starts_with("Cal Wu @ - 2027-01-14")) << e;
    EXPECT_TRUE(has("Ben Ortiz @ - 2027-01-18 [hol (15th-18th)] Holiday"));
    for (const auto& e : got) {
        EXPECT_EQ(e.find("2027-01-16"), std::string::npos) << e;
        EXPECT_EQ(e.find("2027-01-17"), std::string::npos) << e;
        EXPECT_FALSE(e.find("vacation") != std::string::npos && e.find("@ vacation") != std::string::npos) << e;
    }
}

// A leave that runs on from the day it is written in («til Fri», «toda la semana», «rest of week») is
// the person's on that day and each later day of the run that someone works: a Saturday the crew
// works, not a Sunday or a day off for all.
TEST(CalendarMonth, ALeaveThatRunsOnFromItsDay) {
    const std::string work = "Oak St - Ana Ruiz, Ben Ortiz, Cal Wu, Dee Lim";
    const auto rows = month_calendar("February 2027", 2027, 2, false,
                                     {{1, work},
                                      {2, "Tui Smith A/L til Thu\nOak St - Ana Ruiz, Ben Ortiz"},
                                      {3, work},
                                      {4, work},
                                      {5, work},
                                      {8, "Ben Ortiz: vacaciones toda la semana\nOak St - Ana Ruiz, Cal Wu"},
                                      {9, work},
                                      {10, "PUBLIC HOLIDAY"},
                                      {11, work},
                                      {12, work},
                                      {13, "Oak St - Ana Ruiz, Cal Wu (half day)"},
                                      {15, "Dee Lim sick rest of week\nOak St - Ana Ruiz"},
                                      {16, work},
                                      {22, work}});
    const auto got = entries(read_calendar_rows(rows, ymd(2027, 2, 1)));
    const auto status_on = [&](const std::string& who, int day) {
        const std::string lead = fmt::format("{} @ - 2027-02-{:02} ", who, day);
        return std::any_of(got.begin(), got.end(), [&](const std::string& e) { return e.starts_with(lead); });
    };
    const std::vector<std::tuple<std::string, int, bool>> cases = {
        {"Tui Smith", 2, true},  {"Tui Smith", 3, true},  {"Tui Smith", 4, true},  {"Tui Smith", 5, false},
        {"Ben Ortiz", 8, true},  {"Ben Ortiz", 9, true},  {"Ben Ortiz", 11, true}, {"Ben Ortiz", 12, true},
        {"Ben Ortiz", 13, true}, {"Ben Ortiz", 14, false}, {"Dee Lim", 15, true},  {"Dee Lim", 16, true},
        {"Dee Lim", 17, false},  {"Dee Lim", 22, false},
    };
    for (const auto& [who, day, off] : cases) EXPECT_EQ(status_on(who, day), off) << who << " " << day << ::testing::PrintToString(got);
    // Work written in the run is the person's still: it is for the findings to weigh.
    EXPECT_TRUE(std::find(got.begin(), got.end(), "Ben Ortiz @ Oak St 2027-02-09") != got.end());
    for (const auto& e : got) EXPECT_EQ(e.find("toda la semana"), std::string::npos) << e;

    // To a day of the month, over the weekend: one man's Saturday overtime is no working day of it.
    const auto october = month_calendar("October 2025", 2025, 10, false,
                                        {{9, work},
                                         {10, "Oak St: Ana Ruiz, Ben Ortiz\nCal Wu - vac til 14th"},
                                         {11, "Oak St: Ben Ortiz (OT)"},
                                         {13, "Oak St: Ana Ruiz, Ben Ortiz"},
                                         {14, work},
                                         {15, work}});
    const auto oct = entries(read_calendar_rows(october, ymd(2025, 10, 1)));
    const auto cal_off = [&](int day) {
        const std::string lead = fmt::format("Cal Wu @ - 2025-10-{:02} ", day);
        return std::any_of(oct.begin(), oct.end(), [&](const std::string& e) { return e.starts_with(lead); });
    };
    for (const auto& [day, off] : std::vector<std::pair<int, bool>>{{10, true}, {11, false}, {13, true}, {14, true}, {15, false}})
        EXPECT_EQ(cal_off(day), off) << day << ::testing::PrintToString(oct);
}

// People, then the words of their leave, with no separator between («Graham, Lee (hol)», «Tui Smith
// A/L»): each person named is away; «everyone else off» is everyone who has nothing else that day.
TEST(CalendarMonth, PeopleThenTheirLeaveWithoutASeparator) {
    const std::string work = "Oak St - Ana Ruiz, Ben Ortiz, Cal Wu";
    const auto rows = month_calendar("March 2027", 2027, 3, false,
                                     {{1, work},
                                      {2, work},
                                      {3, "Oak St - Cal Wu\nAna Ruiz, Ben Ortiz (hol)"},
                                      {4, "Oak St - Ana Ruiz\nCal Wu annual leave"},
                                      {5, "Oak St - Ben Ortiz\neveryone else off / los demás descansan"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2027, 3, 1)));
    const auto status_on = [&](const std::string& who, int day) {
        const std::string lead = fmt::format("{} @ - 2027-03-{:02} ", who, day);
        return std::any_of(got.begin(), got.end(), [&](const std::string& e) { return e.starts_with(lead); });
    };
    const std::vector<std::tuple<std::string, int, bool>> cases = {
        {"Ana Ruiz", 3, true}, {"Ben Ortiz", 3, true}, {"Cal Wu", 3, false}, {"Cal Wu", 4, true},
        {"Ana Ruiz", 4, false}, {"Ana Ruiz", 5, true}, {"Cal Wu", 5, true}, {"Ben Ortiz", 5, false},
    };
    for (const auto& [who, day, off] : cases) EXPECT_EQ(status_on(who, day), off) << who << " " << day << ::testing::PrintToString(got);
    for (const auto& e : got) {
        EXPECT_FALSE(e.starts_with("Ana Ruiz, Ben Ortiz")) << e;
        EXPECT_FALSE(e.starts_with("everyone")) << e;
    }
}

// A calendar that writes its people last: a job whose name holds the separator («Mosgiel - 8 Gordon
// Rd») is cut before the people, the calendar's own; a line of other words keeps its first cut.
TEST(CalendarLines, AJobNameHoldingTheSeparatorBeforeThePeople) {
    const auto rows = month_calendar("June 2024", 2024, 6, false,
                                     {{3, "Castle College - Gus, Fern, Matt\nMosgiel - 8 Gordon Rd - Leilani, Jordan"},
                                      {4, "Castle College - Gus, Fern, Matt\nMosgiel - 8 Gordon Rd - Leilani, Jordan"},
                                      {5, "Castle College - Gus, Fern, Matt, Jordan\nRoslyn villa - Leilani, Gus"},
                                      {6, "Castle College - Fern, Matt, Jordan\nRoslyn villa - Leilani, Gus"}});
    const auto got = entries(read_calendar_rows(rows, ymd(2024, 6, 3)));
    const auto has = [&](const std::string& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    for (const std::string who : {"Leilani", "Jordan"})
        for (const int d : {3, 4})
            EXPECT_TRUE(has(fmt::format("{} @ Mosgiel 2024-06-{:02} [8 Gordon Rd]", who, d))) << who << d << ::testing::PrintToString(got);
    for (const auto& e : got) EXPECT_FALSE(e.starts_with("8 Gordon Rd") || e.starts_with("Mosgiel")) << e;
}
