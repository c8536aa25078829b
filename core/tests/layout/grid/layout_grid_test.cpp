/*
 * Checks how a schedule laid out as a grid of days against people or jobs is read into entries.
 * The early tests follow the reader's own steps: find_runs finds the stretches of day headers,
 * build_sections gives each its label column, rows and sub-columns, and orientation weighs whether
 * the labels are people or jobs. Later ones call read, which returns candidate readings with the
 * preferred one first, or go from CSV text through the whole workbook reader. Expected entries are
 * written as text in the reader's own order, so most comparisons also fix that order. Undated
 * headers depend on the fixed kToday.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/layout_choice.hpp"
#include "layout/grid/grid.hpp"
#include "crewlark/read.hpp"
#include "crewlark/settings.hpp"
#include "support/layout_grid_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing_support;
using layout_grid::SubRole;
using model::Arrangement;
using model::Layout;

namespace {

// Saturday 1 March 2025: a sheet naming no week is read as the week of Monday 3 March.
const Date kToday = ymd(2025, 3, 1);

std::vector<Date> dates_of(const layout_grid::Run& run) { return run.dates; }

// Builds a context and returns the candidate readings, for tests that need no look at runs or
// sections. The transposed flag goes both to the context and to the reader, which must agree on
// which way the sheet is turned.
std::vector<layout::Candidate> read_grid_rows(const Rows& rows, bool transposed = false, model::Answers answers = {}) {
    auto s = context_of(sheet_of(rows), kToday, transposed, std::move(answers));
    return layout_grid::read(*s->ctx, transposed);
}

// A line reads person, job, date, half-day, note in square brackets, hours and status, leaving out
// what is absent; a dash stands for no person or no job. Hours are minutes after midnight: 7:00 is
// 7 × 60 = 420 and 15:30 is 930. Nothing is sorted here, so a changed reading order fails the
// tests.
std::vector<std::string> entries(const layout::Candidate& c) { return describe(c.assignments); }

// The same value serves to answer the question and to check that it was raised, so it must carry
// the header text exactly as written and the date the reader took from it.
model::Question mismatch(std::string text, Date used) {
    return model::question::WeekdayMismatch{std::move(text), used};
}

// ---- Word tests ----

TEST(GridWords, SubHeaderWordsAreWholeKeys) {
    struct Case {
        const char* key;
        std::optional<SubRole> role;
    };
    // The keys are already in lower case and without accents, as «manana» shows. A match takes the
    // whole key and its exact dots: «a.m.» is a morning but «a.m» is nothing, and «jobsite» is an
    // entry column while «job site» is not.
    const Case cases[] = {
        {"am", SubRole::Morning},    {"a.m.", SubRole::Morning},   {"manana", SubRole::Morning},
        {"p.m.", SubRole::Afternoon}, {"tarde", SubRole::Afternoon}, {"jobsite", SubRole::Entry},
        {"who", SubRole::Entry},     {"hrs", SubRole::Time},       {"horario", SubRole::Time},
        {"in", SubRole::Start},      {"entrada", SubRole::Start},  {"out", SubRole::End},
        {"salida", SubRole::End},    {"notas", SubRole::Note},     {"task", SubRole::Note},
        {"a.m", std::nullopt},       {"p.m", std::nullopt},        {"smith", std::nullopt},
        {"", std::nullopt},          {"job site", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(layout_grid::sub_header_word(c.key), c.role) << c.key;
}

// The result is a status only when the label as a whole reads as one. A status word inside a
// longer name is not enough, because a job row taken for a status row would turn its workers into
// people who are off.
TEST(GridWords, LabelStatusTakesTheFirstOfSeveral) {
    EXPECT_EQ(layout_grid::label_status("OFF"), model::Status::Off);
    EXPECT_EQ(layout_grid::label_status("Off / PTO"), model::Status::Off);
    EXPECT_EQ(layout_grid::label_status("vacation, sick"), model::Status::Vacation);
    EXPECT_EQ(layout_grid::label_status("Smith house"), std::nullopt);
    EXPECT_EQ(layout_grid::label_status("Smith & Sons"), std::nullopt);
    // Statuses gathered under one word, or in brackets after one; a job's name is never this small.
    EXPECT_EQ(layout_grid::label_status("OUT (PTO / sick)"), model::Status::Out);
    // The first part gives no status of its own, so the second one decides.
    EXPECT_EQ(layout_grid::label_status("CALL-OFFS / PTO"), model::Status::Pto);
    // The first word alone would be a status, yet the label names a place and must stay a job.
    EXPECT_EQ(layout_grid::label_status("Holiday Inn / Airport"), std::nullopt);
    EXPECT_EQ(layout_grid::label_status("Training room (Unit 4)"), std::nullopt);
    EXPECT_EQ(layout_grid::label_status("Shop (PTO)"), model::Status::Pto);
    // The slash inside the abbreviation does not split it. The label is read as «A/L» and «OFF»,
    // and the first of them wins.
    EXPECT_EQ(layout_grid::label_status("A/L / OFF"), model::Status::Vacation);
    // Two places before the status word make this a list of jobs, unlike the single «Shop» with a
    // bracket above.
    EXPECT_EQ(layout_grid::label_status("Main St / Oak Rd / PTO"), std::nullopt);
}

TEST(GridWords, NoteSentences) {
    EXPECT_TRUE(layout_grid::is_note_sentence("Please call the office before 7am tomorrow"));
    // Neither the spaces around the text nor the lack of a time of day keeps it from being a
    // sentence.
    EXPECT_TRUE(layout_grid::is_note_sentence("  Bring the big ladder to every site. "));
    EXPECT_TRUE(layout_grid::is_note_sentence("Meet at the yard at 6:30 pm sharp"));
    EXPECT_FALSE(layout_grid::is_note_sentence("Smith kitchen remodel phase two"));
    // A time of day does not suffice by itself: these three words are no sentence, while the eight
    // words with «6:30 pm» above are.
    EXPECT_FALSE(layout_grid::is_note_sentence("Call at 7am"));
    EXPECT_FALSE(layout_grid::is_note_sentence("Job 12 starts at 700am today"));  // no time of day: «700am»
    EXPECT_FALSE(layout_grid::is_note_sentence(""));
}

// ---- Runs of day headers ----

TEST(GridRuns, DatedHeadersWithNamesGiveOneRunAndALabelColumn) {
    // The plainest grid, followed through both steps. Column 0 lies outside the run and becomes
    // the label column, and the blank cells among the data affect neither the run nor the section.
    auto s = context_of(sheet_of({{"Name", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                                  {"Joe Smith", "Oak St", "", "Elm St"},
                                  {"Ann Lee", "", "Pine Ave", ""}}),
                        kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cols, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(dates_of(runs[0]), (std::vector<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4), ymd(2025, 3, 5)}));
    const auto sections = layout_grid::build_sections(*s->ctx, runs);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].label, 0u);
    EXPECT_EQ(sections[0].first_row, 1u);
    // The end row is one past the last data row: rows 1 and 2 hold people, so the section ends at
    // 3.
    EXPECT_EQ(sections[0].end_row, 3u);
    ASSERT_EQ(sections[0].days.size(), 3u);
    // A day without a sub-header row still has one sub-column, its own, with the entry role. Code
    // that walks the sub-columns therefore finds a plain day's cell there too.
    EXPECT_EQ(sections[0].days[2].subs, (std::vector<layout_grid::SubColumn>{{3, SubRole::Entry}}));
}

// A run ends at a word, at a change from weekdays to dates, or at a weekday that does not follow
// the one before. What is left is kept only if long enough: two weekday names will do, but single
// letters need three, since a stray letter is easily something else.
TEST(GridRuns, WhichHeaderRowsMakeRuns) {
    struct Case {
        std::vector<std::string> header;
        std::vector<std::vector<std::size_t>> runs;
    };
    const Case cases[] = {
        {{"Name", "M", "T"}, {}},                         // two letters are no run
        {{"Name", "M", "T", "W"}, {{1, 2, 3}}},           // three are
        {{"Name", "Mon", "Tue", "3/5"}, {{1, 2}}},        // a weekday run, then a lone date: dropped
        {{"Name", "Mon", "", "Tue"}, {{1, 3}}},           // a blank cell does not break a run
        {{"Name", "Mon", "Notes", "Tue", "Wed"}, {{3, 4}}},  // a word does; «Mon» alone is dropped
        {{"Name", "Fri", "Mon", "Tue"}, {{2, 3}}},        // «Mon» does not follow «Fri»
        {{"Name", "3/1/2025", "5/3/2025"}, {}},           // 63 days apart
        {{"Name", "3/1/2025", "5/2/2025"}, {{1, 2}}},     // 62 days pass
    };
    // The data row is the same in each case and may be wider than the header, so the outcome rests
    // on the header row alone. Only the columns of the runs are compared; their dates are checked
    // in other tests.
    for (const auto& c : cases) {
        auto s = context_of(sheet_of({c.header, {"Joe Smith", "Oak St", "Oak St", "Oak St", "Oak St"}}), kToday);
        std::vector<std::vector<std::size_t>> got;
        for (const auto& r : layout_grid::find_runs(*s->ctx)) got.push_back(r.cols);
        EXPECT_EQ(got, c.runs) << c.header[1] << " " << c.header[2];
    }
}

TEST(GridRuns, ARemarkUnderOrBesideADayHeaderKeepsItsDay) {
    // Offices note a holiday or a short day on a second line under the day, or after it on its line;
    // the day is the one the header starts with.
    struct Case {
        std::vector<std::string> header;
        std::vector<Date> dates;  // empty: the remark breaks the run before its column
    };
    // Headers without a year take it from their neighbours: 1/1 after 12/29/2025 and 12/31 is 1
    // January 2026. In the Spanish headers the day comes first, so «Jue 06/02» is Thursday 6
    // February, and «Lun 3» with no month is Monday 3 March.
    const Case cases[] = {
        {{"Name", "Mon 12/29/2025", "Wed 12/31", "Thu 1/1\nNEW YEAR", "Fri 1/2"},
         {ymd(2025, 12, 29), ymd(2025, 12, 31), ymd(2026, 1, 1), ymd(2026, 1, 2)}},
        {{"Name", "Lun 3", "Mar 4\nFESTIVO", "Mié 5\r\n(salida 14:00)"}, {ymd(2025, 3, 3), ymd(2025, 3, 4), ymd(2025, 3, 5)}},
        {{"Name", "Mon 3/3", "Tue 3/4\n3/11", "Wed 3/5"}, {}},                // two dates in one cell: no day of its own
        {{"Name", "Mon 3/3", "Tue 3/4\nshort\nday", "Wed 3/5"}, {}},         // three lines: read whole
        // A remark on the same line after the weekday and date.
        {{"Name", "Wed 11/26", "Thu 11/27 THANKSGIVING", "Fri 11/28 HOLIDAY"},
         {ymd(2025, 11, 26), ymd(2025, 11, 27), ymd(2025, 11, 28)}},
        {{"Nombre", "Jue 06/02", "Vie 07/02", "S\u00e1b 08/02 (medio d\u00eda)"}, {ymd(2025, 2, 6), ymd(2025, 2, 7), ymd(2025, 2, 8)}},
        {{"Name", "Mon 3/3", "Tue 3/4 - Fri 3/7", "Wed 3/5"}, {}},  // a range names no one day
        {{"Name", "Mon 3/3", "Sat 7-12 (OT)", "Wed 3/5"}, {}},      // hours beside a weekday, not a date
        {{"Name", "Mon 3/3", "Tue 3/4 (OT): Joe, Ann", "Wed 3/5"}, {}},  // more after the bracket: an entry
    };
    for (const auto& c : cases) {
        auto s = context_of(sheet_of({c.header, {"Joe Smith", "Oak St", "Oak St", "Oak St", "Oak St"}}), kToday);
        const auto runs = layout_grid::find_runs(*s->ctx);
        // Only a run that covers every column after the label counts here. If the third header is
        // refused, the columns on its two sides cannot make such a run, and the list stays empty,
        // which is how the cases expect a broken run.
        std::vector<Date> got;
        for (const auto& r : runs)
            if (r.cols.size() == c.header.size() - 1) got = r.dates;
        EXPECT_EQ(got, c.dates) << c.header[2];
    }
}

TEST(GridRuns, DayByDayHeadersUpToSixtyThreeMakeOneRun) {
    // Day after day from 3/1/2025: 63 headers span 62 days and are one run; 64 span 63 and none.
    for (const std::size_t days : {std::size_t{63}, std::size_t{64}}) {
        // The limit is on the days between the first and last header, not on their number. From
        // 3/1 the 63rd header is 62 days on, at 5/2, and the 64th is 63 days on.
        std::vector<std::string> header = {"Name"};
        std::vector<std::string> row = {"Joe Smith"};
        for (std::size_t i = 0; i < days; ++i) {
            // The year is written out, so each header states its full date and the anchor week
            // plays no part in the result.
            header.push_back(calendar::format(calendar::add_days(ymd(2025, 3, 1), static_cast<long>(i)), "%-m/%-d/%Y"));
            row.push_back("Oak St");
        }
        auto s = context_of(sheet_of({header, row}), kToday);
        const auto runs = layout_grid::find_runs(*s->ctx);
        if (days == 63) {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].cols.size(), 63u);
            EXPECT_EQ(runs[0].dates.back(), ymd(2025, 5, 2));
        } else {
            // A run that is too long is dropped whole; it is not cut back to its first 63 columns.
            EXPECT_TRUE(runs.empty());
        }
    }
}

// A letter gives no date, and «T» could be either of two weekdays. Its place between «M» and «W»
// makes it Tuesday, and the anchor week then gives 3/4.
TEST(GridRuns, WeekdayLettersAreDatedInTheAnchorWeek) {
    auto s = context_of(sheet_of({{"Name", "M", "T", "W"}, {"Joe Smith", "Oak St", "", ""}}), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(dates_of(runs[0]), (std::vector<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4), ymd(2025, 3, 5)}));
}

// The title in the row above wins over today: the same headers without it would be dated from 3/3,
// as in the test before, and here they start at 3/10.
TEST(GridRuns, AWeekTitleAnchorsWeekdayHeaders) {
    auto s = context_of(sheet_of({{"Week of 3/10"}, {"Name", "Mon", "Tue"}, {"Joe Smith", "Oak St", ""}}), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(dates_of(runs[0]), (std::vector<Date>{ymd(2025, 3, 10), ymd(2025, 3, 11)}));
}

// The most common US week sheet: Sun … Sat with no dates and no week title.
TEST(GridRuns, SundayFirstWeekdaysReadAsTheWeekStartingTheSundayBefore) {
    const Rows rows{{"Name", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                    {"Joe Smith", "Oak St", "Elm St", "", "", "", "", "Pine Ave"}};
    // The anchor week starts on Monday 3/3, so the Sunday that opens the sheet is 3/2. Taking the
    // Sunday at the end of that week, 3/9, would put the first column after all the others.
    auto s = context_of(sheet_of(rows), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    std::vector<Date> week;
    for (int i = 0; i < 7; ++i) week.push_back(calendar::add_days(ymd(2025, 3, 2), i));
    EXPECT_EQ(runs[0].dates, week);
    // No header writes a date that its weekday could contradict, so the dates as resolved and the
    // dates in use are the same.
    EXPECT_EQ(runs[0].resolved, week);

    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(entries(got[0]), (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-02", "Joe Smith @ Elm St 2025-03-03",
                                                         "Joe Smith @ Pine Ave 2025-03-08"}));
}

TEST(GridRuns, SundayFirstUnderAWeekTitleAndStackedWeeks) {
    // The title names a Wednesday: the Sunday before that week's Monday starts the block.
    auto s = context_of(sheet_of({{"Week of 3/12/2025"},
                                  {"Name", "Su", "M", "Tu", "W", "Th", "F", "Sa"},
                                  {"Joe Smith", "Oak St"},
                                  {"Name", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                                  {"Joe Smith", "Elm St"}}),
                        kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 2u);
    // 3/12 is a Wednesday and its week's Monday is 3/10, so the block starts on Sunday 3/9. The
    // title governs the first block only; the second takes its week from the block above it. That
    // one block uses short weekday names and the other longer ones makes no difference.
    EXPECT_EQ(runs[0].dates.front(), ymd(2025, 3, 9));
    EXPECT_EQ(runs[0].dates.back(), ymd(2025, 3, 15));
    EXPECT_EQ(runs[1].dates.front(), ymd(2025, 3, 16));  // the block below is the week after
    EXPECT_EQ(runs[1].dates.back(), ymd(2025, 3, 22));
}

// 3 March 2025 is a Monday, so the header's weekday and date disagree. Until told otherwise the
// reader trusts the date and asks about it. Yes confirms 3/3, while no moves the column to the
// Tuesday, 3/4, which still lies before the next header's 3/5.
TEST(GridRuns, WrittenWeekdayThatContradictsItsDate) {
    const Rows rows{{"Name", "Tue 3/3/2025", "Wed 3/5/2025"}, {"Joe Smith", "Oak St", "Elm St"}};
    const model::Question q = mismatch("Tue 3/3/2025", ymd(2025, 3, 3));
    struct Case {
        std::optional<model::Answer> answer;
        Date first;
    };
    const Case cases[] = {{std::nullopt, ymd(2025, 3, 3)},
                          {model::Answer::yes(), ymd(2025, 3, 3)},
                          {model::Answer::no(), ymd(2025, 3, 4)}};
    for (const auto& c : cases) {
        model::Answers answers;
        // Leaving the answer out differs from answering no: with no answer the set stays empty and
        // the written date is used.
        if (c.answer) answers.push(q, *c.answer);
        const auto got = read_grid_rows(rows, false, answers);
        ASSERT_FALSE(got.empty());
        // Raised once, whatever the answer, quoting the date the header gave.
        EXPECT_EQ(got[0].questions, std::vector<model::Question>{q});
        EXPECT_EQ(got[0].assignments.front().date, c.first);
    }
}

TEST(GridRuns, AnsweredWeekdayThatBreaksTheOrderFallsBackToTheWrittenDates) {
    // Moving «Sun 3/3/2025» to its written Sunday (3/9) would put it after 3/4: the resolved dates stand.
    const Rows rows{{"Name", "Sun 3/3/2025", "3/4/2025"}, {"Joe Smith", "Oak St", "Elm St"}};
    // In the test above the moved date kept the headers in order and was used. Here it would not,
    // so the no is set aside and the run keeps both written dates. The dates of a run must rise
    // from left to right, whatever is answered.
    model::Answers answers;
    answers.push(mismatch("Sun 3/3/2025", ymd(2025, 3, 3)), model::Answer::no());
    auto s = context_of(sheet_of(rows), kToday, false, answers);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].dates, (std::vector<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4)}));
}

// Both blocks carry the same doubtful header with the same date, which makes the two questions
// equal. They are asked as one, so a single answer serves both blocks.
TEST(GridRuns, EqualHeadersRaiseOneQuestion) {
    const Rows rows{{"Name", "Tue 3/3/2025", "Wed 3/5/2025"},
                    {"Joe Smith", "Oak St", "Elm St"},
                    {"Name", "Tue 3/3/2025", "Wed 3/5/2025"},
                    {"Ann Lee", "Oak St", "Elm St"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].questions.size(), 1u);
}

// ---- Blocks ----

TEST(GridBlocks, BlankHeadedColumnRepeatingTheNamesCutsTheRun) {
    // Column 4 has no header, but its cells repeat the names of column 0 row by row. That makes it
    // the label column of a second block, although the dates on its two sides would otherwise go
    // on as one run.
    const Rows rows{{"Names", "3/3", "3/4", "3/5", "", "3/10", "3/11", "3/12"},
                    {"Joe Smith", "Oak St", "", "", "Joe Smith", "Elm St", "", ""},
                    {"Ann Lee", "", "Pine Ave", "", "Ann Lee", "", "", "Oak St"},
                    {"Bo Diaz", "", "", "Elm St", "Bo Diaz", "", "", ""}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].cols, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(runs[1].cols, (std::vector<std::size_t>{5, 6, 7}));
    const auto sections = layout_grid::build_sections(*s->ctx, runs);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].label, 0u);
    // The right-hand block must take its names from the column beside it. Entries would otherwise
    // depend on column 0 for both blocks.
    EXPECT_EQ(sections[1].label, 4u);
    EXPECT_EQ(sections[0].days.back().subs.size(), 1u);  // the names column is no part of 3/5

    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].arrangement, Arrangement::SideBySide);
    // Sections are read one after the other and each row by row, so the whole first week comes
    // before the first entry of the second.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-03", "Ann Lee @ Pine Ave 2025-03-04",
                                        "Bo Diaz @ Elm St 2025-03-05", "Joe Smith @ Elm St 2025-03-10",
                                        "Ann Lee @ Oak St 2025-03-12"}));
}

// The counterpart of the test before: the column without a header holds hours, not the names
// again, so it belongs to the day on its left and the run goes on past it to 3/10.
TEST(GridBlocks, BlankHeadedColumnOfOtherTextsStaysInTheDay) {
    const Rows rows{{"Names", "3/3", "3/4", "3/5", "", "3/10"},
                    {"Joe Smith", "Oak St", "", "Elm St", "7-3:30", "Elm St"},
                    {"Ann Lee", "", "Pine Ave", "Oak St", "6am-2:30pm", ""}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 1u);
    const auto sections = layout_grid::build_sections(*s->ctx, runs);
    ASSERT_EQ(sections.size(), 1u);
    // There is no sub-header row to name the roles. Column 4 is taken as a time column from its
    // cells, «7-3:30» and «6am-2:30pm».
    EXPECT_EQ(sections[0].days[2].subs,
              (std::vector<layout_grid::SubColumn>{{3, SubRole::Entry}, {4, SubRole::Time}}));
}

// The word «Name» in the middle of the header row ends the first run. The second run repeats the
// same weekdays with no dates, so it is placed a week later and its Monday is 3/10.
TEST(GridBlocks, TwoNamedBlocksInOneRowAreSideBySideWeeks) {
    const Rows rows{{"Name", "Mon", "Tue", "Wed", "Name", "Mon", "Tue", "Wed"},
                    {"Joe Smith", "Oak St", "", "", "Joe Smith", "Elm St", "", ""},
                    {"Ann Lee", "", "Pine Ave", "", "Ann Lee", "", "", "Oak St"}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].dates.front(), ymd(2025, 3, 10));
    const auto sections = layout_grid::build_sections(*s->ctx, runs);
    // The label is the repeated name column, 4, and not the first column of the sheet.
    EXPECT_EQ(sections[1].label, 4u);
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].arrangement, Arrangement::SideBySide);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-03", "Ann Lee @ Pine Ave 2025-03-04",
                                        "Joe Smith @ Elm St 2025-03-10", "Ann Lee @ Oak St 2025-03-12"}));
}

// The repeated header row ends the first section and starts the next. Its weekdays are a week
// later than those above, so the Friday at the bottom is 3/14 and not 3/7.
TEST(GridBlocks, StackedWeekdayBlocksAreConsecutiveWeeks) {
    const Rows rows{{"Name", "Mon", "Tue", "Wed", "Thu", "Fri"},
                    {"Joe Smith", "Oak St", "", "", "", ""},
                    {"Ann Lee", "", "Elm St", "", "", ""},
                    {"Name", "Mon", "Tue", "Wed", "Thu", "Fri"},
                    {"Joe Smith", "", "", "", "", "Pine Ave"}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto runs = layout_grid::find_runs(*s->ctx);
    const auto sections = layout_grid::build_sections(*s->ctx, runs);
    ASSERT_EQ(sections.size(), 2u);
    // Row 3 is the second header. The end is exclusive, so that row is not read as a person of the
    // first block.
    EXPECT_EQ(sections[0].end_row, 3u);
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].arrangement, Arrangement::Stacked);
    EXPECT_EQ(entries(got[0]), (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-03", "Ann Lee @ Elm St 2025-03-04",
                                                         "Joe Smith @ Pine Ave 2025-03-14"}));
}

TEST(GridBlocks, ArrangementOfOneRun) {
    // Two weeks in one run with a gap column between them are side by side; without the gap, one block.
    const Rows gap{{"Name", "Mon 3/3", "Tue 3/4", "", "Mon 3/10", "Tue 3/11"},
                   {"Joe Smith", "Oak St", "", "", "Elm St", ""},
                   {"Ann Lee", "", "Oak St", "", "", "Elm St"}};
    const Rows no_gap{{"Name", "Mon 3/3", "Tue 3/4", "Mon 3/10", "Tue 3/11"},
                      {"Joe Smith", "Oak St", "", "Elm St", ""},
                      {"Ann Lee", "", "Oak St", "", "Elm St"}};
    // The headers carry the same four dates in both sheets, and the jump from 3/4 to 3/10 alone
    // does not split them. The gap column is blank in the data rows as well, so it holds neither
    // names nor hours; it changes only the arrangement reported.
    auto a = read_grid_rows(gap);
    auto b = read_grid_rows(no_gap);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(a[0].arrangement, Arrangement::SideBySide);
    EXPECT_EQ(b[0].arrangement, Arrangement::Single);
}

// ---- Sub-columns ----

TEST(GridSubColumns, MorningAndAfternoon) {
    // The blank header after each day belongs to that day, so each day covers two columns, and the
    // second row tells the halves apart.
    const Rows rows{{"Name", "Mon 3/3", "", "Tue 3/4", ""},
                    {"", "AM", "PM", "AM", "PM"},
                    {"Joe Smith", "Oak St", "Elm St", "", "Pine Ave"}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto sections = layout_grid::build_sections(*s->ctx, layout_grid::find_runs(*s->ctx));
    ASSERT_EQ(sections.size(), 1u);
    // The sub-header row is used up as a header, so the data starts at row 2. Starting at row 1
    // would read «AM» and «PM» as jobs.
    EXPECT_EQ(sections[0].first_row, 2u);
    EXPECT_EQ(sections[0].days[0].subs,
              (std::vector<layout_grid::SubColumn>{{1, SubRole::Morning}, {2, SubRole::Afternoon}}));
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_FALSE(got.empty());
    // The half-day comes from the column, since the cells say nothing about it. A blank half gives
    // no entry, as with the second day's morning.
    EXPECT_EQ(entries(got[0]), (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-03 am",
                                                         "Joe Smith @ Elm St 2025-03-03 pm",
                                                         "Joe Smith @ Pine Ave 2025-03-04 pm"}));
}

// Two cells of the second row are sub-header words, but «Smith» is not, and one unknown word is
// enough to refuse the row. It stays a data row and the section starts at 1.
TEST(GridSubColumns, AnUnknownWordMeansNoSubHeaderRow) {
    const Rows rows{{"Name", "Mon 3/3", "", "Tue 3/4", ""},
                    {"Joe Smith", "AM", "PM", "Smith", ""},
                    {"Ann Lee", "Oak St", "", "Elm St", ""}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto sections = layout_grid::build_sections(*s->ctx, layout_grid::find_runs(*s->ctx));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].first_row, 1u);
}

TEST(GridSubColumns, StartEndAndNoteColumns) {
    // The three rows fill the columns differently: hours in their own columns, hours in the job
    // cell as well, and a remark in brackets beside a note column. The data rows stop after the
    // first day, so the second day gives nothing.
    const Rows rows{{"Name", "Mon 3/3", "", "", "", "Tue 3/4", "", "", ""},
                    {"", "Job", "In", "Out", "Notes", "Job", "In", "Out", "Notes"},
                    {"Joe Smith", "Smith house", "7", "3:30", "bring ladder"},
                    {"Ann Lee", "Lee kitchen 6-2", "7", "3:30", ""},
                    {"Bo Diaz", "Smith house (gate code)", "", "", "bring ladder"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    // «7» and «3:30» become 420 and 930, the end being read as afternoon because it must follow
    // the start. In the second row the cell's own «6-2» gives 360-840 and wins over the columns.
    // In the third the bracket comes first and the note column after it, joined by a semicolon.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03 [bring ladder] 420-930",
                                        "Ann Lee @ Lee kitchen 2025-03-03 360-840",
                                        "Bo Diaz @ Smith house 2025-03-03 [gate code; bring ladder]"}));
}

TEST(GridSubColumns, AStartWithoutAnEndAndHoursWithoutAJob) {
    const Rows rows{{"Name", "Mon 3/3", "", "", "Tue 3/4", "", ""},
                    {"", "Job", "In", "Out", "Job", "In", "Out"},
                    {"Shift", "7-3:30", "", "", "7-3:30", "", ""},  // the hours of the rows below: nobody's
                    {"Joe Smith", "Smith house", "7", "", "7-3:30", "", ""},
                    {"Ann Lee", "Lee kitchen", "", "3:30", "Lee kitchen", "6:30", "2"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    // The fields are compared one by one because an absent start or end is what this test is
    // about, and each must be seen to be absent and not zero.
    struct Want {
        std::optional<std::string> job;
        std::optional<uint16_t> start, end;
    };
    // The start alone is kept; an end alone says nothing; a cell of hours alone books Joe at no job.
    const std::vector<Want> want = {
        {"Smith house", 420, std::nullopt}, {std::nullopt, 420, 930}, {"Lee kitchen", std::nullopt, std::nullopt},
        {"Lee kitchen", 390, 840}};
    // Four entries come from two people on two days, so the row of shift hours has added none. The
    // check must also stop the test when it fails, because the loop below indexes the assignments
    // by position in the expected list.
    ASSERT_EQ(got[0].assignments.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& a = got[0].assignments[i];
        EXPECT_EQ(a.job, want[i].job) << i;
        EXPECT_EQ(a.start, want[i].start) << i;
        EXPECT_EQ(a.end, want[i].end) << i;
        EXPECT_FALSE(a.status) << i;
    }
}

// ---- Orientation and the label check ----

TEST(GridOrientation, HeaderWordsInTheLabelColumnAreNoGrid) {
    // Every row gets the same two job cells, so the three sheets differ in their labels and
    // nothing else can explain a different result.
    auto labels = [](std::vector<std::string> l) {
        Rows rows{{"", "Mon 3/3", "Tue 3/4"}};
        for (auto& t : l) rows.push_back({t, "Oak St", "Elm St"});
        return rows;
    };
    // Two of the three labels are header words, which refuses the grid. One among three does not,
    // and neither does a crew's name.
    EXPECT_TRUE(read_grid_rows(labels({"Name", "Name", "Joe"})).empty());
    EXPECT_FALSE(read_grid_rows(labels({"Crew 2", "Joe", "Ann"})).empty());
    EXPECT_FALSE(read_grid_rows(labels({"Name", "Joe", "Ann"})).empty());
}

TEST(GridOrientation, PeopleDownTheSideWithSitesInTheCells) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Joe Smith", "Smith house", "", "Lee kitchen"},
                    {"Ann Lee", "1420 Oak St", "1420 Oak St", ""}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto sections = layout_grid::build_sections(*s->ctx, layout_grid::find_runs(*s->ctx));
    const auto e = layout_grid::orientation(*s->ctx, sections);
    // A lead of more than 0.15 settles the question, so only one candidate comes back. With a
    // smaller difference both readings are returned, as the test with two unknown names shows.
    EXPECT_GT(e.people, e.jobs + 0.15f);
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].layout, Layout::PersonByDay);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Joe Smith @ Lee kitchen 2025-03-05",
                                        "Ann Lee @ 1420 Oak St 2025-03-03", "Ann Lee @ 1420 Oak St 2025-03-04"}));
    // The blank day moves no counter; four cells are read.
    EXPECT_EQ(got[0].cells_read, 4u);
    EXPECT_EQ(got[0].cells_unplaced, 0u);
    // The list of jobs is filled from row labels when those are jobs. Here the labels are people,
    // so it stays empty even though the cells name sites.
    EXPECT_EQ(got[0].jobs, std::vector<std::string>{});
}

// The two marks differ in effect. The plus makes a second entry for the named person at that site,
// and the other leaves only a note. In both cases the text stays in the note of the row's own
// person.
TEST(GridOrientation, APlusInAJobCellSendsThatPersonToo) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4"},
                    {"Joe Smith", "Smith house", "Smith house"},
                    {"Ann Lee", "1420 Oak St - fence stain (+ Joe Smith)", "1420 Oak St (w/ Joe Smith)"}};
    const auto got = read_grid_rows(rows);
    ASSERT_EQ(got.size(), 1u);
    // Sorting keeps the test from fixing where the added entry falls among those read from the
    // rows.
    auto e = entries(got[0]);
    std::sort(e.begin(), e.end());
    // «w/ Joe Smith» says whom Ann works beside; Joe has his own row that day.
    EXPECT_EQ(e, (std::vector<std::string>{"Ann Lee @ 1420 Oak St 2025-03-03 [fence stain; + Joe Smith]",
                                           "Ann Lee @ 1420 Oak St 2025-03-04 [w/ Joe Smith]",
                                           "Joe Smith @ 1420 Oak St 2025-03-03",
                                           "Joe Smith @ Smith house 2025-03-03", "Joe Smith @ Smith house 2025-03-04"}));
}

// With jobs as labels, a cell lists people separated by commas, and each becomes an entry of their
// own. The «OFF» row is the exception: its label is a status, so its people get that status and no
// job.
TEST(GridOrientation, JobsDownTheSideWithAStatusRow) {
    const Rows rows{{"Job", "Mon 3/3", "Tue 3/4"},
                    {"Smith house", "Joe Smith, Ann Lee", ""},
                    {"1420 Oak St", "", "Bo Diaz"},
                    {"OFF", "", "Joe Smith, Ann Lee"}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto sections = layout_grid::build_sections(*s->ctx, layout_grid::find_runs(*s->ctx));
    const auto e = layout_grid::orientation(*s->ctx, sections);
    EXPECT_GT(e.jobs, e.people + 0.15f);
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].layout, Layout::JobByDay);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Ann Lee @ Smith house 2025-03-03",
                                        "Bo Diaz @ 1420 Oak St 2025-03-04", "Joe Smith @ - 2025-03-04 Off",
                                        "Ann Lee @ - 2025-03-04 Off"}));
    // The status row is missing from the jobs. If it were listed, it would look like a site with
    // nobody on it on the first day.
    EXPECT_EQ(got[0].jobs, (std::vector<std::string>{"Smith house", "1420 Oak St"}));
    ASSERT_EQ(got[0].columns.size(), 3u);
    // A column reading holds the header as written, the meaning found for it and its position in
    // the sheet.
    EXPECT_EQ(got[0].columns[0], (model::ColumnReading{"Job", "Job", 0}));
    EXPECT_EQ(got[0].columns[1], (model::ColumnReading{"Mon 3/3", "Day Mon 3/3", 1}));
}

// A job's cell that says what the day lacks («sin colegio», «without the van») names nobody.
TEST(GridOrientation, AJobCellThatSaysWithoutNamesNobody) {
    const Rows rows{{"Obra", "Mar 4", "Mie 5"},
                    {"Colegio Santa Ana", "Andres, Pili", "sin colegio (jornada de puertas abiertas)"},
                    {"Smith house", "Joe Smith, without the van", "Joe Smith (without the van)"}};
    // The three cells show three outcomes. A cell that opens with the word for without gives
    // nothing, not even an open slot; the same kind of phrase after a comma is dropped from the
    // list of people; and in brackets after a name it is kept as that person's note.
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].layout, Layout::JobByDay);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Andres @ Colegio Santa Ana 2025-03-04", "Pili @ Colegio Santa Ana 2025-03-04",
                                        "Joe Smith @ Smith house 2025-03-04",
                                        "Joe Smith @ Smith house 2025-03-05 [without the van]"}));
}

// The row of those out, as an office heads it, with each person's own reason beside the name; and
// an absence written under the table in the job column, which is no job with nobody on it.
TEST(GridOrientation, JobsDownTheSideWithAnOutRowAndALeaveLine) {
    const Rows rows{{"Site", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Smith house", "Joe Smith, Ann Lee", "Joe Smith", "Joe Smith"},
                    {"OUT (PTO / sick)", "", "Ann Lee - PTO", "Ann Lee - PTO, Bo Diaz - sick"},
                    {"1420 Oak St", "Bo Diaz", "Bo Diaz", ""},
                    {"", "", "", ""},
                    {"Bo Diaz \u2013 vacation Thursday 6", "", "", ""}};
    // The label of the out row gives a status of its own, but the reason beside a name goes before
    // it, so the entries say Pto and Sick and not Out. The line under the table speaks of Thursday
    // 3/6, which is no column here, and adds neither an entry nor a job.
    const auto got = read_grid_rows(rows);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].layout, Layout::JobByDay);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{
                  "Joe Smith @ Smith house 2025-03-03", "Ann Lee @ Smith house 2025-03-03", "Joe Smith @ Smith house 2025-03-04",
                  "Joe Smith @ Smith house 2025-03-05", "Ann Lee @ - 2025-03-04 Pto", "Ann Lee @ - 2025-03-05 Pto",
                  "Bo Diaz @ - 2025-03-05 Sick", "Bo Diaz @ 1420 Oak St 2025-03-03", "Bo Diaz @ 1420 Oak St 2025-03-04"}));
    EXPECT_EQ(got[0].jobs, (std::vector<std::string>{"Smith house", "1420 Oak St"}));
}

// «ALL - holiday» among the names in the row of those out: the whole crew has the day off.
TEST(GridOrientation, EveryoneWithAReasonInTheOutRow) {
    const Rows rows{{"Site", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Smith house", "Joe Smith, Ann Lee", "Joe Smith", ""},
                    {"OUT (PTO / sick)", "", "Ann Lee - sick", "ALL - holiday"}};
    // The word for everyone is replaced by the people the sheet names elsewhere, here two, and
    // each gets the holiday on 3/5. The other person's sick day on 3/4 is untouched.
    const auto got = read_grid_rows(rows);
    ASSERT_EQ(got.size(), 1u);
    const auto e = entries(got[0]);
    for (const char* expected : {"Joe Smith @ - 2025-03-05 Holiday", "Ann Lee @ - 2025-03-05 Holiday", "Ann Lee @ - 2025-03-04 Sick"})
        EXPECT_NE(std::find(e.begin(), e.end(), expected), e.end()) << expected;
    // No entry may carry the word as if it were a person's name.
    for (const auto& line : e) EXPECT_EQ(line.find("ALL"), std::string::npos) << line;
}

// An appointment with its hours in the row of those off is a late start: the person works the day,
// and the words after it name nobody. Without hours it takes the day.
TEST(GridOrientation, AnAppointmentWithItsHoursInTheOffRowIsALateStart) {
    const Rows rows{{"Job", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Smith house", "Joe Smith, Ann Lee", "Joe Smith, Ann Lee", "Joe Smith"},
                    {"OFF", "Ann Lee - dentist 8-10, in after", "Joe Smith - dr appt 8:30, then Smith house\nAnn Lee - PTO",
                     "Ann Lee - dentist"}};
    // On the first day the appointment has hours, so only the work entry remains and «in after» is
    // not taken for a person. On the second a line break separates the two people, and the site
    // after «then» adds nothing.
    const auto got = read_grid_rows(rows);
    ASSERT_EQ(got.size(), 1u);
    // One person has both a work entry and a Pto entry on 3/4, since both rows name them; the
    // reader reports the two side by side and does not choose. On 3/5 the appointment without
    // hours gives Off, with its text as the note.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Ann Lee @ Smith house 2025-03-03",
                                        "Joe Smith @ Smith house 2025-03-04", "Ann Lee @ Smith house 2025-03-04",
                                        "Joe Smith @ Smith house 2025-03-05", "Ann Lee @ - 2025-03-04 Pto",
                                        "Ann Lee @ - 2025-03-05 [dentist] Off"}));
}

// An appointment for a morning among others off for the day: the person works the rest of it, while
// those beside it keep their own reasons.
TEST(GridOrientation, AnAppointmentForAMorningInTheOffRowIsALateStart) {
    const Rows rows{{"Job", "Mon 3/3", "Tue 3/4"},
                    {"Smith house", "Joe Smith, Ann Lee", "Joe Smith, Ann Lee"},
                    {"OFF / VAC", "", "Bo Diaz (training), Ann Lee (dr appt AM)"}};
    // Here «AM» does what the hours did in the test before, so the appointment leaves no Off
    // entry. The training beside it has no such limit: it takes the first status of the row's
    // label, Off, and keeps its own word as the note.
    const auto got = read_grid_rows(rows);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Ann Lee @ Smith house 2025-03-03",
                                        "Joe Smith @ Smith house 2025-03-04", "Ann Lee @ Smith house 2025-03-04",
                                        "Bo Diaz @ - 2025-03-04 [training] Off"}));
}

TEST(GridOrientation, DaysDownTheSideReadTransposed) {
    const Rows rows{{"", "Joe Smith", "Ann Lee"},
                    {"Mon 3/3", "Smith house", ""},
                    {"Tue 3/4", "", "Lee kitchen"},
                    {"Wed 3/5", "Smith house", "Smith house"}};
    // Read upright there is no row of day headers, so no run is found and the result is empty. An
    // orientation that does not fit must give nothing, so that it does not compete with the one
    // that does.
    const auto upright = read_grid_rows(rows, false);
    EXPECT_TRUE(upright.empty());
    const auto got = read_grid_rows(rows, true);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].layout, Layout::DayByPerson);
    // Turned, the people are the rows, so all the days of one person come before the next
    // person's.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Joe Smith @ Smith house 2025-03-05",
                                        "Ann Lee @ Lee kitchen 2025-03-04", "Ann Lee @ Smith house 2025-03-05"}));
    // Cells point back at the sheet: «Lee kitchen» is sheet row 2, column 2.
    EXPECT_EQ(got[0].assignments[2].cell, (model::CellRef{0, 2, 2}));
    EXPECT_EQ(got[0].arrangement, Arrangement::Single);
}

TEST(GridOrientation, DaysDownMergedOverTheirHalvesAreOneDayEach) {
    // Each day merged down over its AM and PM rows, as a spreadsheet keeps a half-day board: read turned,
    // a day's copy beside it is the same day, not a second day of the same date. Both ways of writing a
    // day are taken: weekday and number, and a full date.
    for (const auto& [mon, tue] : {std::pair{"Mon 3rd", "Tue 4th"}, std::pair{"3/3/2025", "3/4/2025"}}) {
        auto sheet = sheet_of({{"", "", "Joe Smith", "Ann Lee"},
                               {mon, "AM", "Smith house", "Lee kitchen"},
                               {"", "PM", "Smith house", "Lee kitchen"},
                               {tue, "AM", "Oak St", "Lee kitchen"},
                               {"", "PM", "Oak St", "Smith house"}});
        // A merge is given as first row, first column, last row, last column: rows 1 to 2 and rows
        // 3 to 4 of column 0. Without it the afternoon rows would carry no day, since the sheet
        // keeps the text in the first cell only.
        sheet.merges = {read::Merge{1, 0, 2, 0}, read::Merge{3, 0, 4, 0}};
        auto s = context_of(std::move(sheet), kToday, true);
        const auto got = layout_grid::read(*s->ctx, true);
        ASSERT_FALSE(got.empty()) << mon;
        EXPECT_EQ(got[0].layout, Layout::DayByPerson) << mon;
        // Each day must give both halves under one date. A copy of the day taken as a second
        // header would break the run or date the afternoon wrongly.
        EXPECT_EQ(entries(got[0]),
                  (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03 am", "Joe Smith @ Smith house 2025-03-03 pm",
                                            "Joe Smith @ Oak St 2025-03-04 am", "Joe Smith @ Oak St 2025-03-04 pm",
                                            "Ann Lee @ Lee kitchen 2025-03-03 am", "Ann Lee @ Lee kitchen 2025-03-03 pm",
                                            "Ann Lee @ Lee kitchen 2025-03-04 am", "Ann Lee @ Smith house 2025-03-04 pm"}))
            << mon;
    }
}

TEST(GridOrientation, JobsAcrossTheTopReadTransposed) {
    const Rows rows{{"", "Smith house", "1420 Oak St", "Off"},
                    {"Mon 3/3", "Joe Smith, Ann Lee", "Crew 2", ""},
                    {"Tue 3/4", "TBD", "Joe Smith", "Ann Lee"},
                    {},
                    {"Crew 2: Dana Cruz, Ben Ortiz"}};
    // Turned, the sites and the «Off» column are the labels, so «Off» works as the status row does
    // in an upright sheet. The crew list stands below a blank line and is no day of the schedule.
    const auto got = read_grid_rows(rows, true);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].layout, Layout::DayByJob);
    EXPECT_TRUE(got[0].crew_expanded);
    // The order goes column by column of the sheet. «TBD» gives an open slot with no person, and
    // the crew's name gives one entry for each of its two members.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03", "Ann Lee @ Smith house 2025-03-03",
                                        "- @ Smith house 2025-03-04 open", "Dana Cruz @ 1420 Oak St 2025-03-03",
                                        "Ben Ortiz @ 1420 Oak St 2025-03-03", "Joe Smith @ 1420 Oak St 2025-03-04",
                                        "Ann Lee @ - 2025-03-04 Off"}));
}

TEST(GridOrientation, CloseEvidenceGivesBothReadings) {
    // Nothing says whether «Alpha» and «Bravo» are people or jobs.
    const Rows rows{{"", "Mon 3/3", "Tue 3/4"}, {"Alpha", "Bravo", ""}, {"Bravo", "", "Alpha"}};
    auto s = context_of(sheet_of(rows), kToday);
    const auto sections = layout_grid::build_sections(*s->ctx, layout_grid::find_runs(*s->ctx));
    const auto e = layout_grid::orientation(*s->ctx, sections);
    // This is a condition of the test and not its aim: if the evidence ever leaned to one side,
    // only one reading would be due and the checks below would mean nothing.
    ASSERT_LT(std::abs(e.people - e.jobs), 0.15f);
    const auto got = layout_grid::read(*s->ctx, false);
    ASSERT_EQ(got.size(), 2u);
    // The reading with more evidence comes first. When the two are exactly equal the comparison is
    // false, so people as labels must come first.
    EXPECT_EQ(got[0].layout == Layout::JobByDay, e.people < e.jobs);
    EXPECT_NE(got[0].layout, got[1].layout);
}

// ---- Rows ----

TEST(GridRows, CrewNamesWithoutACrewListAreOneName) {
    // The label looks like a crew, but nothing in the sheet says who is in it. The work is kept
    // under the label itself, and the note tells the user so, since the crew is then counted as
    // one person.
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4"}, {"Crew 2", "Smith house", ""}, {"Joe Smith", "Lee kitchen", ""}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].notes, std::vector<std::string>{"No crew list found for \u201c""Crew 2\u201d; read it as one name."});
    EXPECT_EQ(entries(got[0]).front(), "Crew 2 @ Smith house 2025-03-03");
    EXPECT_FALSE(got[0].crew_expanded);
}

TEST(GridRows, CrewNamesWithACrewListAreExpanded) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4"},
                    {"Crew 2", "Smith house", ""},
                    {"Joe Smith", "Lee kitchen", "Lee kitchen"},
                    {},
                    {"Crew 2: Dana Cruz, Ben Ortiz"}};
    // With a list to draw on, the one filled crew cell gives an entry per member, in the order of
    // the list, and no note is needed. The line with the list is itself neither a person nor a
    // job.
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got[0].notes.empty());
    EXPECT_TRUE(got[0].crew_expanded);
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Dana Cruz @ Smith house 2025-03-03", "Ben Ortiz @ Smith house 2025-03-03",
                                        "Joe Smith @ Lee kitchen 2025-03-03", "Joe Smith @ Lee kitchen 2025-03-04"}));
}

TEST(GridRows, ACrewColumnWithItsMembersBesideItStandsForThemOnEachDay) {
    // The crew's label is whatever the office calls it; the column beside it lists its people, the
    // day cells its work. A crew of one stands for its one member.
    const Rows rows{{"Cuadrilla", "Integrantes", "Lun 3", "Mar 4"},
                    {"C1 Colados", "Efrain Ramirez (cabo), Luciano Torres", "TMC", "CR"},
                    {"C2 Albanileria", "Tomas Campos, Eusebio Ruiz", "CR", "descanso"},
                    {"Chofer", "Pancracio Lugo", "Almacen", ""}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].layout, Layout::PersonByDay);
    // The crew's cells are taken day by day and its members within each day. The role in brackets
    // is not part of the name, and «descanso» gives the whole crew Off.
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Efrain Ramirez @ TMC 2025-03-03", "Luciano Torres @ TMC 2025-03-03",
                                        "Efrain Ramirez @ CR 2025-03-04", "Luciano Torres @ CR 2025-03-04",
                                        "Tomas Campos @ CR 2025-03-03", "Eusebio Ruiz @ CR 2025-03-03",
                                        "Tomas Campos @ - 2025-03-04 Off", "Eusebio Ruiz @ - 2025-03-04 Off",
                                        "Pancracio Lugo @ Almacen 2025-03-03"}));

    // One person a row beside a crew column says who is in which crew: the people are the rows.
    const Rows members{{"Crew", "Name", "Mon 3/3", "Tue 3/4"},
                       {"Framers", "Joe Smith", "Smith house", ""},
                       {"Roofers", "Ann Lee", "Smith house", "Lee kitchen"}};
    auto s = context_of(sheet_of(members), kToday);
    // Null means that no crew goes by that label. With one name on each row, treating the column
    // as a crew list would gain nothing: each row already names its person.
    EXPECT_EQ(s->ctx->crews.members("Framers"), nullptr);
    EXPECT_EQ(s->ctx->crews.members("Roofers"), nullptr);
}

TEST(GridRows, AnOpenSlotRowGivesOpenSlots) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4"},
                    {"Joe Smith", "Lee kitchen", ""},
                    {"Ann Lee", "Lee kitchen", "Oak St"},
                    {"TBD", "Smith house", ""}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    const auto e = entries(got[0]);
    EXPECT_NE(std::find(e.begin(), e.end(), "- @ Smith house 2025-03-03 open"), e.end());
    // Finding the expected line is not enough by itself. The count also shows that the blank
    // second day of that row makes no slot, and that no other row does.
    EXPECT_EQ(std::count_if(got[0].assignments.begin(), got[0].assignments.end(),
                            [](const model::Assignment& a) { return a.unstaffed; }),
              1);
}

// A cell of an open-slot row that only says how many are wanted names no job: the slot is open at
// the heading of the block the row stands in, and a block without a heading gives none.
TEST(GridRows, AHeadcountUnderABlockHeadingIsOpenThere) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Harbour Lofts", "", "", ""},
                    {"Joe Smith", "Harbour Lofts", "Harbour Lofts", "off"},
                    {"OPEN / VACANTE", "", "NEED 1", "need 2"},
                    {"Mill Yard", "", "", ""},
                    {"Ann Lee", "Mill Yard", "Mill Yard", "Mill Yard"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    std::vector<std::string> open;
    // Only the open slots matter here, so the work and the day off under the same headings are
    // left out of the comparison.
    for (const std::string& e : entries(got[0]))
        if (e.ends_with(" open")) open.push_back(e);
    // The second cell asks for two people and still gives one open entry: the number is not turned
    // into that many slots. The heading nearest above the row supplies the job, so the later one
    // has no part in it.
    EXPECT_EQ(open, (std::vector<std::string>{"- @ Harbour Lofts 2025-03-04 open", "- @ Harbour Lofts 2025-03-05 open"}));

    const Rows headless{{"Name", "Mon 3/3", "Tue 3/4"}, {"Joe Smith", "Oak St", "Oak St"}, {"TBD", "", "NEED 1"}};
    const auto bare = read_grid_rows(headless);
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(std::count_if(bare[0].assignments.begin(), bare[0].assignments.end(),
                            [](const model::Assignment& a) { return a.unstaffed; }),
              0);
}

// A status in a person's cell takes the place of a job, so the job is a dash. The half-day beside
// it is kept: «PTO am» is off for the morning only. A blank cell gives no entry, not a day off.
TEST(GridRows, StatusCellsUnderAPerson) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                    {"Joe Smith", "off", "PTO am", "Smith house"},
                    {"Ann Lee", "Lee kitchen", "sick", ""}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(entries(got[0]),
              (std::vector<std::string>{"Joe Smith @ - 2025-03-03 Off", "Joe Smith @ - 2025-03-04 am Pto",
                                        "Joe Smith @ Smith house 2025-03-05", "Ann Lee @ Lee kitchen 2025-03-03",
                                        "Ann Lee @ - 2025-03-04 Sick"}));
}

TEST(GridRows, RowsThatAreNoEntries) {
    // Each row after the first person tests a reason to skip a row, or a near miss that must not
    // be skipped. They share one sheet so that a skipped row is also shown not to disturb its
    // neighbours.
    const Rows rows{{"Name", "Mon", "Tue", "Wed"},
                    {"Joe Smith", "Smith house", "", "Lee kitchen"},
                    {"Name", "Job", "Job", ""},               // a repeated header
                    {"Name", "Smith house", "Job", ""},       // not repeated: a site under a header word
                    {"Total", "2", "1", "1"},                 // a total row
                    {"Week of 3/3"},                          // a title alone (it also names the week)
                    {"Please call the office before 7am tomorrow"},  // a note sentence without data
                    {"xq"},                                   // a label-only row that is no name
                    {"Ann Lee"},                              // a label-only row that is a name
                    {"", "Oak St", "", ""},                   // a blank label with data takes «Ann Lee»
                    {"Prepared by the office"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    // A single site among header words turns the row from a repeated header into data, so its
    // label is taken as a person and even «Job» as a job. The person whose row holds only a name
    // gets the Oak St of the row below.
    EXPECT_EQ(entries(got[0]), (std::vector<std::string>{"Joe Smith @ Smith house 2025-03-03",
                                                         "Joe Smith @ Lee kitchen 2025-03-05",
                                                         "Name @ Smith house 2025-03-03",
                                                         "Name @ Job 2025-03-04", "Ann Lee @ Oak St 2025-03-03"}));
    // One run of blank labels was filled: the fill-down question is raised.
    ASSERT_EQ(got[0].questions.size(), 1u);
    EXPECT_EQ(got[0].questions[0].kind(), model::QuestionKind::FillDown);
}

// A phone list typed beside or under the grid says how to reach people: its rows are no people and
// their numbers no jobs, whether the number stands in a day's column or beside the name.
TEST(GridRows, APhoneListIsNoRowOfTheSchedule) {
    const Rows rows{{"Name", "Mon", "Tue", "Wed"},
                    {"Gord Hay", "Service calls", "Glenmore", "Service calls"},
                    {"Lucky", "Shop", "", "Shop"},
                    {"Phones:"},
                    {"Gord", "250-555-0164"},
                    {"Luke 'Lucky' Perrault", "(236) 555-0190", "", ""},
                    {"Ray cell 704-555-0177 / shop 704-555-0100"}};
    // The list comes in three shapes: a number under a day, a number beside a name with a nickname
    // in it, and a name with two numbers in one cell. None may give an entry, and the people above
    // keep theirs, including the one whose short name returns in the list.
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(entries(got[0]), (std::vector<std::string>{"Gord Hay @ Service calls 2025-03-03",
                                                         "Gord Hay @ Glenmore 2025-03-04",
                                                         "Gord Hay @ Service calls 2025-03-05",
                                                         "Lucky @ Shop 2025-03-03", "Lucky @ Shop 2025-03-05"}));
    // The numbers are not counted as cells that found no place, which would otherwise make a
    // well-read sheet look badly read.
    EXPECT_EQ(got[0].cells_unplaced, 0u);
}

// A column of row numbers («Nº») beside the names names nobody: the names label the rows, and an
// open slot among them stays an open slot.
TEST(GridRows, RowNumbersBesideTheNamesAreNoLabels) {
    const Rows rows{{"N\u00ba", "Trabajador/a", "Lun", "Mar"},
                    {"ZONA CENTRO"},
                    {"1", "GARC\u00cdA L\u00d3PEZ, Jos\u00e9 Mar\u00eda", "Norvia", "Norvia"},
                    {"2", "MART\u00cdN RUIZ, Encarnaci\u00f3n", "Cl\u00ednica Dental R\u00edos", "VACACIONES"},
                    {"3", "ORTEGA RAMOS, Susana", "Gim. Vitafit", "Gim. Vitafit"},
                    {"", "PENDIENTE CUBRIR", "", "Cl\u00ednica Dental R\u00edos"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    ASSERT_FALSE(got[0].columns.empty());
    // The person column is column 1. Choosing column 0 would make people called «1», «2» and «3»,
    // and the last row, which has no number, would seem to lack a label.
    EXPECT_EQ(got[0].columns[0], (model::ColumnReading{"Trabajador/a", "Person", 1}));
    const auto read = entries(got[0]);
    EXPECT_EQ(std::count_if(read.begin(), read.end(), [](const std::string& e) { return e.starts_with("PENDIENTE"); }), 0);
}

TEST(GridRows, ColumnReadingsOfTheFirstSection) {
    const Rows rows{{"Name", "Mon 3/3", "", "Tue 3/4", ""},
                    {"", "AM", "PM", "AM", "PM"},
                    {"Joe Smith", "Oak St", "Elm St", "", "Pine Ave"}};
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    // A day with two sub-columns is reported once, at its first column, so the second day stands
    // at 3. The morning and afternoon columns have no line of their own, and the label column
    // comes first.
    EXPECT_EQ(got[0].columns, (std::vector<model::ColumnReading>{{"Name", "Person", 0},
                                                                 {"Mon 3/3", "Day Mon 3/3", 1},
                                                                 {"Tue 3/4", "Day Tue 3/4", 3}}));
    EXPECT_EQ(got[0].dates, (std::set<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4)}));
}

// ---- The assistant ----

class Meaning final : public matching::NoModel {
public:
    // Stands in for the assistant with one fixed answer to every question; no value means that it
    // has none to give. Whether it counts as available is set apart from the answer, so a test can
    // offer a good answer that must not be asked for.
    explicit Meaning(std::optional<std::string> answer, bool available = true)
        : answer_(std::move(answer)), available_(available) {}
    std::optional<std::string> cell_meaning(std::string_view text, std::string_view column,
                                            const std::vector<std::string>& neighbours) const override {
        // Writes the question down as text, column and neighbours joined by bars, so that a test
        // can check with one comparison what the reader passed on.
        asked.push_back(std::string(text) + "|" + std::string(column));
        for (const auto& n : neighbours) asked.back() += "|" + n;
        return answer_;
    }
    bool available() const override { return available_; }

    // Mutable because the interface's method is const and the record must still grow with each
    // call.
    mutable std::vector<std::string> asked;

private:
    std::optional<std::string> answer_;
    bool available_;
};

TEST(GridAssistant, ACellThatLooksLikeNeitherIsPutToTheAssistant) {
    const Rows rows{{"Name", "Mon 3/3", "Tue 3/4", "Wed 3/5"}, {"Joe Smith", "!!", "Smith house", "Lee kitchen"}};
    struct Case {
        std::optional<std::string> answer;
        bool available;
        std::string first;  // the first entry read
        std::size_t asked;
    };
    // «status» makes the cell an absence, read as Out. «note» and «empty» both remove the entry,
    // so the first one left is the next day's. An answer that is not one of the known words, or no
    // answer, leaves the cell as a job with its text as the name.
    const Case cases[] = {
        {"status", true, "Joe Smith @ - 2025-03-03 Out", 1},
        {"note", true, "Joe Smith @ Smith house 2025-03-04", 1},
        {"empty", true, "Joe Smith @ Smith house 2025-03-04", 1},
        {"Status", true, "Joe Smith @ !! 2025-03-03", 1},  // compared with case as written
        {std::nullopt, true, "Joe Smith @ !! 2025-03-03", 1},
        {"status", false, "Joe Smith @ !! 2025-03-03", 0},  // no assistant: never asked
    };
    for (const auto& c : cases) {
        auto tb = std::make_unique<Meaning>(c.answer, c.available);
        // The pointer is taken before the object is handed over, because the unique_ptr is empty
        // afterwards. It can be used as long as the context in s lives, which covers the checks
        // below.
        Meaning* meaning = tb.get();
        auto s = context_of(sheet_of(rows), kToday, false, {}, std::move(tb));
        const auto got = layout_grid::read(*s->ctx, false);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(entries(got[0]).front(), c.first) << c.answer.value_or("none");
        // The cell is put once for each candidate reading, so the expected number grows with the
        // number of candidates. With no assistant the product is zero.
        ASSERT_EQ(meaning->asked.size(), c.asked * got.size());
        if (c.asked) {
            // The neighbours are the row's label and then its other filled cells, which is what
            // could tell the assistant whether the cell is work or an absence.
            EXPECT_EQ(meaning->asked[0], "!!|day|Joe Smith|Smith house|Lee kitchen");
        }
    }
}

// ---- From the file to the reading ----

model::Reading read_csv(const std::string& text, Date today) {
    // Goes the whole way from bytes to the chosen reading, where the tests above start from a grid
    // already made. Keys, notes columns and block headings are therefore checked together with the
    // file reader and the choice of layout.
    const auto book = read::read(model::FileInput{"week.csv", text});
    const auto* wb = std::get_if<read::Workbook>(&book);
    // If the text is not read as a workbook, an empty reading comes back and the caller's
    // comparison fails with a readable difference.
    if (!wb) return {};
    settings::Settings settings;
    settings.today = today;
    return layout::read_workbook(*wb, settings, model::Answers{}, matching::NoModel{});
}

TEST(GridFromFile, TheUsualSundayFirstWeekSheet) {
    const auto reading = read_csv(
        "Name,Sun,Mon,Tue,Wed,Thu,Fri,Sat\n"
        "Joe Smith,,Oak St,Oak St,1420 Elm St,,,\n"
        "Ann Lee,Pine Ave,off,,Pine Ave,Pine Ave,,\n",
        kToday);
    EXPECT_EQ(reading.layout, Layout::PersonByDay);
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{"Joe Smith @ Oak St 2025-03-03", "Joe Smith @ Oak St 2025-03-04",
                                        "Joe Smith @ 1420 Elm St 2025-03-05", "Ann Lee @ Pine Ave 2025-03-02",
                                        "Ann Lee @ - 2025-03-03 Off", "Ann Lee @ Pine Ave 2025-03-05",
                                        "Ann Lee @ Pine Ave 2025-03-06"}));
    // The dates come from the headers and not from the entries: nobody works on Saturday 3/8, and
    // it is still the last date.
    EXPECT_EQ(reading.dates.front(), ymd(2025, 3, 2));
    EXPECT_EQ(reading.dates.back(), ymd(2025, 3, 8));
}

// A sheet that writes one kind of work before a dash with different places after it, and never that
// kind alone, names each round by both; a site the sheet also writes alone keeps its dash note.
TEST(GridFromFile, AKindOfWorkWithItsPlacesAcrossADashNamesSeveralJobs) {
    // «Servicing» and «Install» stand before two different places each and never alone, so the
    // part after the dash belongs to the job. «Oak St» also has cells of its own, so what follows
    // its dash is a note. Cells with a comma in an address are quoted to stay one CSV field.
    const auto reading = read_csv(
        "Engineer,Mon 3/3,Tue 3/4,Wed 3/5\n"
        "Paula Dunn,Servicing - Stockport,Servicing - Stockport,Oak St - bring ladder\n"
        "Chris Ogden,Servicing - Altrincham,\"Install - 14 Elm Rd, Sale\",Oak St\n"
        "Steve Hurst,\"Install - 22 Moss Lane, Bramhall (needs 2)\",Oak St,Oak St\n",
        kToday);
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{
                  "Paula Dunn @ Servicing - Stockport 2025-03-03", "Paula Dunn @ Servicing - Stockport 2025-03-04",
                  "Paula Dunn @ Oak St 2025-03-05 [bring ladder]", "Chris Ogden @ Servicing - Altrincham 2025-03-03",
                  "Chris Ogden @ Install - 14 Elm Rd, Sale 2025-03-04", "Chris Ogden @ Oak St 2025-03-05",
                  "Steve Hurst @ Install - 22 Moss Lane, Bramhall 2025-03-03 [needs 2]",
                  "Steve Hurst @ Oak St 2025-03-04", "Steve Hurst @ Oak St 2025-03-05"}));
}

// ---- Size ----

TEST(GridSize, ALargeGridReadsEveryCell) {
    // The grid is built so that its totals can be worked out by hand, with 28 dated headers from
    // Monday 3/3 and 60 people.
    Rows rows{{"Name"}};
    for (int d = 0; d < 28; ++d) rows[0].push_back(calendar::format(calendar::add_days(ymd(2025, 3, 3), d), "%a %-m/%-d"));
    for (int p = 0; p < 60; ++p) {
        rows.push_back({"Person " + std::to_string(p) + " Smith"});
        // Day 0 is a Monday, so a remainder of 5 or 6 is a weekend and stays blank. The jobs
        // repeat in a cycle of nine, shifted by one from row to row, so neighbouring cells differ.
        for (int d = 0; d < 28; ++d) rows.back().push_back(d % 7 < 5 ? "Job " + std::to_string((p + d) % 9) + " Oak St" : "");
    }
    const auto got = read_grid_rows(rows);
    ASSERT_FALSE(got.empty());
    // Four weeks of five workdays make 20 entries a person, 1200 in all. A cell lost or read twice
    // anywhere would change the total.
    EXPECT_EQ(got[0].assignments.size(), 60u * 20u);
    // All 28 dates are kept, the eight blank weekend days among them.
    EXPECT_EQ(got[0].dates.size(), 28u);
}

}  // namespace

// A line of codes under the grid with no title, each saying a rest day, a leave or on call, is the
// sheet's key: its codes are statuses in the cells, never jobs.
TEST(GridFromFile, AnUntitledKeyLineWithAnOnCallCodeDefinesItsCodes) {
    const auto reading = read_csv(
        "Name,Mon 3/3,Tue 3/4,Wed 3/5\n"
        "Joe Smith,BH,Oak St,AL\n"
        "Ann Lee,BH,Pine Ave,Pine Ave\n"
        ",,,\n"
        "OFF = rota rest day    BH = bank holiday    AL = annual leave    OC = on call (not on site),,,\n",
        kToday);
    // The cells hold only the codes, so their statuses can come from the key line alone: «BH»
    // gives Holiday and «AL» Vacation. The line itself, in the label column below a blank row, is
    // not read as a person.
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{"Joe Smith @ - 2025-03-03 Holiday", "Joe Smith @ Oak St 2025-03-04",
                                        "Joe Smith @ - 2025-03-05 Vacation", "Ann Lee @ - 2025-03-03 Holiday",
                                        "Ann Lee @ Pine Ave 2025-03-04", "Ann Lee @ Pine Ave 2025-03-05"}));
}

// Under a heading that names the part of the staff at one place, a cell of hours alone is a day at
// that place, as a tick is; a job the cell names is still its own.
TEST(GridFromFile, HoursAloneUnderAPlaceHeadingAreWorkedThere) {
    const auto reading = read_csv(
        "Name,Mon 3/3,Tue 3/4,Wed 3/5\n"
        "OAK STREET OFFICES (OSO),,,\n"
        "Joe Smith,08-16:30,08-16:30,✓\n"
        "Ann Lee,08-16:30,off,✓\n"
        "PINE AVENUE DEPOT,,,\n"
        "Bob Jones,07-15:00,✓,Elm Rd\n",
        kToday);
    // «08-16:30» is 480-990 and «07-15:00» is 420-900. The first place goes by the short name in
    // its brackets, the second by its whole heading. A tick gives the place without hours, «off»
    // stays a status, and the last cell's own job wins over the heading.
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{
                  "Joe Smith @ OSO 2025-03-03 480-990", "Joe Smith @ OSO 2025-03-04 480-990", "Joe Smith @ OSO 2025-03-05",
                  "Ann Lee @ OSO 2025-03-03 480-990", "Ann Lee @ - 2025-03-04 Off", "Ann Lee @ OSO 2025-03-05",
                  "Bob Jones @ PINE AVENUE DEPOT 2025-03-03 420-900", "Bob Jones @ PINE AVENUE DEPOT 2025-03-04",
                  "Bob Jones @ Elm Rd 2025-03-05"}));
}

// Leave written only in the row's notes, as «AL» in capitals, is the person's leave on the days it
// names, beside what their cells say.
TEST(GridFromFile, AnnualLeaveInCapitalsInTheNotesColumn) {
    const auto reading = read_csv(
        "Name,Mon 3/3,Tue 3/4,Wed 3/5,Notes\n"
        "Rhys Evans,Oak St,Oak St,Oak St,Rhys - AL Wed (approved)\n"
        "Al Jones,Oak St,Oak St,Oak St,al Wed\n",
        kToday);
    // Only the lines of 3/5 are kept, the day both notes name, because the other days are plain
    // work and not in question.
    std::vector<std::string> wednesday;
    for (const auto& a : describe(reading.assignments))
        if (a.find("2025-03-05") != std::string::npos) wednesday.push_back(a);
    // The leave is added after the work entries and replaces none of them, so the first person has
    // both on that day. The bracketed remark is left out of the note. The second person's
    // lower-case «al» is a name and gives no leave.
    EXPECT_EQ(wednesday, (std::vector<std::string>{"Rhys Evans @ Oak St 2025-03-05", "Al Jones @ Oak St 2025-03-05",
                                                   "Rhys Evans @ - 2025-03-05 [Rhys - AL Wed] Vacation"}));
}

// A person written again under another block with a remark after the name is the same person; a
// bracket that says they are not on the staff stays with their entries.
TEST(GridFromFile, ANameWithARemarkUnderAnotherBlockIsThePersonOfThatName) {
    const auto reading = read_csv(
        "Name,Mon 3/3,Tue 3/4\n"
        "OAK STREET,,\n"
        "Zac Bell (from service),,Oak St\n"
        "Ann Lee (sub),Oak St,Oak St\n"
        "SERVICE VAN,,\n"
        "Zac Bell,Van,Van\n"
        "Ann Lee,Van,\n",
        kToday);
    // The first remark is dropped because the bare name stands in the other block, so both blocks
    // count for one person. «(sub)» is kept as a note on the two entries of its own row, and the
    // same name under the other heading does not get it.
    EXPECT_EQ(describe(reading.assignments),
              (std::vector<std::string>{"Zac Bell @ Oak St 2025-03-04", "Ann Lee @ Oak St 2025-03-03 [sub]",
                                        "Ann Lee @ Oak St 2025-03-04 [sub]", "Zac Bell @ Van 2025-03-03",
                                        "Zac Bell @ Van 2025-03-04", "Ann Lee @ Van 2025-03-03"}));
}
