// Whole checks of schedules whose dates must read as the file says them, on whatever day the check
// runs (tools/fixtures/dated_schedules.py): a week title that writes its year, day headers and date
// cells that write their weekdays, a header left over from an older week, a week-number title, a
// sheet kept in two languages, a day-first export, titled weeks stacked across New Year, a month
// calendar titled without its year. And every fixture whose dates carry weekdays or
// whose title carries a year, checked on three days years apart. Titles that count weeks, and week
// titles without their year over bare weekdays; the note that names the years read across New Year.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_fixture_on_weekdays;
using crewlark::testing::ymd;

namespace {

std::vector<std::string> dated_iso(const model::Report& r) {
    std::vector<std::string> out;
    for (const Date d : r.reading.dates) out.push_back(calendar::iso(d));
    return out;
}

std::vector<std::string> dated_weekdays(int year, int month, int first_day) {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) out.push_back(calendar::iso(calendar::add_days(ymd(year, month, first_day), i)));
    return out;
}

// The note that says the written weekdays chose the year: it is said only when that year is not the
// one nearest the day of the check.
bool is_year_note(const std::string& note) {
    return note.starts_with("The day headers name their weekdays as in ") ||
           note.starts_with("The dates name their weekdays as in ") ||
           note.starts_with("The dates fall on their weekdays as in ");
}

// A reading as the user sees it: dates, notes, questions and findings.
struct SeenReading {
    std::vector<std::string> dates;
    std::vector<std::string> notes;
    std::vector<std::string> questions;
    std::vector<std::string> findings;
    std::vector<std::string> finding_dates;
    bool operator==(const SeenReading&) const = default;
};

SeenReading seen(const model::Report& r) {
    SeenReading out{dated_iso(r), {}, {}, crewlark::testing::messages_any_year(r), {}};
    for (const auto& n : r.reading.notes)
        if (!is_year_note(n)) out.notes.push_back(n);
    for (const auto& q : r.questions) out.questions.push_back(q.subject());
    for (const auto& f : r.flags) out.finding_dates.push_back(calendar::iso(f.date));
    return out;
}

// The reading's first and last date, and its notes other than the year note.
struct DatedSpan {
    std::string first, last;
    std::vector<std::string> notes;
    bool operator==(const DatedSpan&) const = default;
};

DatedSpan dated_span(const model::Report& r) {
    DatedSpan out;
    if (!r.reading.dates.empty()) {
        out.first = calendar::iso(r.reading.dates.front());
        out.last = calendar::iso(r.reading.dates.back());
    }
    for (const auto& n : r.reading.notes)
        if (!is_year_note(n)) out.notes.push_back(n);
    return out;
}

void PrintTo(const DatedSpan& s, std::ostream* os) {
    *os << s.first << " to " << s.last;
    for (const auto& n : s.notes) *os << " | " << n;
}

Date months_later(Date d, int months) {
    const int index = static_cast<int>(d.year()) * 12 + static_cast<int>(static_cast<unsigned>(d.month())) - 1 + months;
    return ymd(index / 12, index % 12 + 1, std::min(static_cast<int>(static_cast<unsigned>(d.day())), 28));
}

}  // namespace

// Each schedule checked long after its week (in December of the next year), and the ones that name
// their week only by its number or in two languages, in the week before.
TEST(DatedSchedules, ReadAsTheFileSaysThem) {
    struct Case {
        std::string fixture;
        Date today;
        std::vector<std::string> dates;
        bool year_note;  // the written weekdays chose a year other than the nearest
    };
    const Date december = ymd(2026, 12, 17);
    const Date friday_before = ymd(2025, 3, 7);
    const std::vector<Case> cases = {
        {"dated_title_year.xlsx", december, dated_weekdays(2025, 3, 3), false},
        {"dated_weekday_headers.xlsx", december, dated_weekdays(2025, 3, 3), true},
        {"dated_weekday_list.csv", december, dated_weekdays(2025, 3, 3), true},
        {"dated_stale_header.xlsx", december, dated_weekdays(2025, 3, 10), true},
        {"dated_day_first_list.csv", december, dated_weekdays(2025, 3, 3), false},
        {"dated_day_first_list.csv", friday_before, dated_weekdays(2025, 3, 3), false},
        {"dated_week_number.xlsx", friday_before, dated_weekdays(2025, 3, 10), false},
        {"dated_week_number.xlsx", december, dated_weekdays(2025, 3, 10), false},
        {"dated_bilingual_headers.xlsx", friday_before, dated_weekdays(2025, 3, 10), false},
    };
    for (const auto& c : cases) {
        const auto r = check_fixture_on_weekdays(c.fixture, c.today);
        const std::string label = c.fixture + " on " + calendar::iso(c.today);
        EXPECT_FALSE(r.error) << label;
        EXPECT_EQ(dated_iso(r), c.dates) << label;
        EXPECT_TRUE(r.reading.questions.empty()) << label;  // no weekday questions
        std::size_t year_notes = 0;
        for (const auto& n : r.reading.notes) year_notes += is_year_note(n);
        EXPECT_EQ(year_notes, c.year_note ? 1u : 0u) << label;
    }
    // The header left over from the week before is still named.
    const auto stale = check_fixture_on_weekdays("dated_stale_header.xlsx", december);
    EXPECT_NE(std::find(stale.reading.notes.begin(), stale.reading.notes.end(),
                        "The day header \u201cWed 3/5\u201d lies outside the week of the headers beside it; read it "
                        "as Wed 3/12."),
              stale.reading.notes.end());
    // Two titled weeks stacked across New Year, their headers without years: each block near its title.
    const auto stacked = check_fixture_on_weekdays("dated_stacked_titles.xlsx", december);
    std::vector<std::string> both = dated_weekdays(2025, 12, 29);
    for (const auto& d : dated_weekdays(2026, 1, 5)) both.push_back(d);
    EXPECT_EQ(dated_iso(stacked), both);
    // A month calendar titled «June» without its year: the June whose 1st is the Sunday it shows.
    const auto june = check_fixture_on_weekdays("dated_month_calendar.xlsx", december);
    ASSERT_FALSE(june.error);
    ASSERT_FALSE(june.reading.dates.empty());
    EXPECT_EQ(june.reading.dates.front(), ymd(2025, 6, 2));
    EXPECT_EQ(june.reading.notes, std::vector<std::string>{"The dates fall on their weekdays as in 2025, so I read them as 2025."});
    // Nobody has "nothing" on a day the sheet does not hold: the findings stay inside the week.
    for (const auto& f : check_fixture_on_weekdays("dated_day_first_list.csv", december).flags)
        EXPECT_EQ(f.date.month(), std::chrono::March) << f.message;
}

// A title dates bare weekday headers by its week number only when it plainly counts the calendar's
// weeks, and without a year only within eight weeks of the week of the check; a note says when a week
// number dated the days, and when one was too far off to. A pay week, a job's week or one week of six
// dates nothing: the days are the week of the check's, as under a title that names no week.
TEST(DatedSchedules, WeekNumbersDateOnlyCalendarWeeks) {
    struct Case {
        std::string fixture;
        Date today;
        DatedSpan reading;
    };
    const std::string eleven = "The title says week 11, so I read the days as 3/10 to 3/14/2025.";
    const std::string eleven_far =
        "The title says week 11 without a year, more than eight weeks from this week, so I didn't date the days by it.";
    const std::string two_far =
        "The title says week 2 without a year, more than eight weeks from this week, so I didn't date the days by it.";
    const Date march = ymd(2025, 3, 12), january = ymd(2025, 1, 8), december = ymd(2026, 12, 17);
    const std::vector<Case> cases = {
        // With its year: the same week whenever it is checked.
        {"dated_week_number.xlsx", march, {"2025-03-10", "2025-03-14", {eleven}}},
        {"dated_week_number.xlsx", december, {"2025-03-10", "2025-03-14", {eleven}}},
        {"dated_week_number.xlsx", ymd(2028, 6, 1), {"2025-03-10", "2025-03-14", {eleven}}},
        // Without: near this week only, over a grid or a list's day column.
        {"dated_week_eleven.xlsx", march, {"2025-03-10", "2025-03-14", {eleven}}},
        {"dated_week_eleven.xlsx", ymd(2025, 5, 7), {"2025-03-10", "2025-03-14", {eleven}}},  // 8 weeks on
        {"dated_week_eleven.xlsx", december, {"2026-12-14", "2026-12-18", {eleven_far}}},
        {"dated_wk_eleven_list.csv", march, {"2025-03-10", "2025-03-14", {eleven}}},
        {"dated_wk_eleven_list.csv", january, {"2025-01-06", "2025-01-10", {eleven_far}}},
        {"dated_week_two.xlsx",
         january,
         {"2025-01-06", "2025-01-10", {"The title says week 2, so I read the days as 1/6 to 1/10/2025."}}},
        {"dated_week_two.xlsx", march, {"2025-03-10", "2025-03-14", {two_far}}},
        // Counts of something else.
        {"dated_pay_week.xlsx", march, {"2025-03-10", "2025-03-14", {}}},
        {"dated_pay_week.xlsx", december, {"2026-12-14", "2026-12-18", {}}},
        {"dated_week_of_job.csv", january, {"2025-01-06", "2025-01-10", {}}},
        {"dated_week_two_of_six.csv", march, {"2025-03-10", "2025-03-14", {}}},
    };
    for (const auto& c : cases) {
        const auto r = check_fixture_on_weekdays(c.fixture, c.today);
        EXPECT_FALSE(r.error) << c.fixture;
        EXPECT_EQ(dated_span(r), c.reading) << c.fixture << " on " << calendar::iso(c.today);
    }
}

// A week title without its year over bare weekdays names the first day of their week: «Week of 3/10»
// over «Mon … Fri» is Monday 3/10 in 2025 (or 2031, nearer from 2030 on), whenever it is checked, over
// a grid or a list's day column; a week-ending title names the last day shown or the Sunday after it.
// This week's sheet keeps this week, whatever day its title names (a Tuesday after a holiday Monday).
TEST(DatedSchedules, YearlessWeekTitlesNameTheFirstDayOfTheirWeek) {
    struct Case {
        std::string fixture;
        Date today;
        std::string first;
    };
    std::vector<Case> cases;
    for (const Date today : {ymd(2025, 3, 12), ymd(2025, 9, 30), ymd(2026, 12, 17), ymd(2028, 6, 1)})
        for (const std::string fixture : {"dated_week_of_monday.xlsx", "dated_week_of_list.csv",
                                          "qa_jobs_sunday_first.csv", "qa_title_notes_footer.csv"})
            cases.push_back({fixture, today, fixture == "qa_jobs_sunday_first.csv" ? "2025-03-09" : "2025-03-10"});
    cases.push_back({"dated_week_of_monday.xlsx", ymd(2030, 11, 20), "2031-03-10"});
    cases.push_back({"dated_week_ending_friday.xlsx", ymd(2025, 3, 12), "2025-03-10"});
    cases.push_back({"dated_week_ending_friday.xlsx", ymd(2026, 12, 17), "2027-03-08"});  // W/E Sunday 3/14/2027
    cases.push_back({"dated_week_ending_friday.xlsx", ymd(2028, 6, 1), "2027-03-08"});
    for (const auto& c : cases) {
        const auto r = check_fixture_on_weekdays(c.fixture, c.today);
        const std::string label = c.fixture + " on " + calendar::iso(c.today);
        ASSERT_FALSE(r.error) << label;
        ASSERT_FALSE(r.reading.dates.empty()) << label;
        EXPECT_EQ(calendar::iso(r.reading.dates.front()), c.first) << label;
    }
}

// Yearless dates whose weekdays chose their years across New Year: the note names both years.
TEST(DatedSchedules, YearNotesNameEveryYearRead) {
    struct Case {
        std::string fixture;
        std::string note;
        std::string last;
    };
    const std::vector<Case> cases = {
        {"dated_new_year_list.csv",
         "The dates name their weekdays as in 2025 and 2026, so I read them as 2025 and 2026.", "2026-01-05"},
        {"dated_new_year_grid.xlsx",
         "The day headers name their weekdays as in 2025 and 2026, so I read the dates as 2025 and 2026.",
         "2026-01-02"},
    };
    for (const auto& c : cases)
        for (const Date today : {ymd(2026, 12, 17), ymd(2028, 6, 1)}) {
            const auto r = check_fixture_on_weekdays(c.fixture, today);
            const std::string label = c.fixture + " on " + calendar::iso(today);
            ASSERT_FALSE(r.error) << label;
            EXPECT_EQ(calendar::iso(r.reading.dates.front()), "2025-12-29") << label;
            EXPECT_EQ(calendar::iso(r.reading.dates.back()), c.last) << label;
            EXPECT_EQ(r.reading.notes, std::vector<std::string>{c.note}) << label;
        }
}

// Every fixture that writes weekdays beside its dates or a year in its title reads the same near its
// week, 21 months later and 3½ years later: dates, notes, questions and findings. Only the note that
// says the weekdays chose the year comes and goes, as the day of the check moves off that year.
TEST(DatedSchedules, SameReadingOnAnyDayOfTheCheck) {
    struct Case {
        std::string fixture;
        Date near;
    };
    const Date march_2025 = ymd(2025, 3, 12), march_5 = ymd(2025, 3, 5), march_2026 = ymd(2026, 3, 4);
    const std::vector<Case> cases = {
        {"dated_bilingual_headers.xlsx", march_2025},
        {"dated_day_first_list.csv", march_5},
        {"dated_stale_header.xlsx", march_2025},
        {"dated_title_year.xlsx", march_5},
        {"dated_week_number.xlsx", march_2025},
        {"dated_weekday_headers.xlsx", march_5},
        {"dated_weekday_list.csv", march_5},
        {"dated_month_calendar.xlsx", ymd(2025, 6, 4)},
        {"dated_stacked_titles.xlsx", ymd(2025, 12, 30)},
        {"dated_week_of_monday.xlsx", march_2025},
        {"dated_week_of_list.csv", march_2025},
        {"dated_new_year_list.csv", ymd(2025, 12, 30)},
        {"dated_new_year_grid.xlsx", ymd(2025, 12, 30)},
        {"qa_title_notes_footer.csv", march_2025},
        {"layout_close_call.csv", march_2025},
        {"layout_crews.csv", march_2025},
        {"layout_day_by_job.csv", march_2025},
        {"layout_day_by_person.csv", march_2025},
        {"layout_job_by_day.csv", march_2025},
        {"layout_person_by_day.csv", march_2025},
        {"layout_roster.csv", march_2025},
        {"layout_sheets.ods", march_2025},
        {"layout_sheets.xls", march_2025},
        {"layout_sheets.xlsx", march_2025},
        {"layout_weekday_mismatch.csv", march_2025},
        {"numbers_multi.numbers", march_5},
        {"numbers_multi.xlsx", march_5},
        {"numbers_single.numbers", march_5},
        {"numbers_single.xlsx", march_5},
        {"office_blank_marks.csv", march_2026},
        {"office_job_number_board.csv", march_2026},
        {"office_rain_day.csv", march_2026},
        {"office_time_only.csv", march_2026},
        {"qa_check_grid.csv", march_2026},
        {"qa_jobs_crews_below.csv", march_2025},
        {"qa_roster_above_grid.csv", march_2025},
        {"qa_spanish_dates.csv", march_2025},
        {"real_closed_cells.csv", march_2025},
        {"real_crew_label_merged.xlsx", march_2025},
        {"real_headers_bracketed.csv", march_2025},
        {"real_headers_dashed.csv", march_2025},
        {"real_headers_dashed_small.csv", march_5},
        {"real_headers_stray.csv", march_2025},
        {"real_holiday_cells.csv", march_2025},
        {"real_holiday_column.csv", march_2025},
        {"real_holiday_column.xlsx", march_2025},
        {"real_merged_days.docx", march_2025},
        {"real_merged_days.xlsx", march_2025},
        {"real_week_ending_grid.csv", march_2025},
        {"real_week_ending_list.csv", march_2025},
        {"real_week_of_label.docx", march_5},
        {"real_week_of_label.xlsx", march_5},
        {"week_grid.csv", march_2025},
    };
    for (const auto& c : cases) {
        const SeenReading near = seen(check_fixture_on_weekdays(c.fixture, c.near));
        EXPECT_FALSE(near.dates.empty()) << c.fixture;
        for (int months : {21, 42}) {
            const Date later = months_later(c.near, months);
            EXPECT_EQ(seen(check_fixture_on_weekdays(c.fixture, later)), near) << c.fixture << " on " << calendar::iso(later);
        }
    }
}

// A file whose headers write no year, or no month, while it says its dates elsewhere (a title's date,
// a range with its month and year, a stamp, an e-mail's date line parted at its commas) reads the
// same on any day: checked in its own week, years later and years before.
TEST(DatedSchedules, StatedDatesDateHeadersWithoutYears) {
    struct Case {
        std::string fixture;
        std::vector<std::string> dates;
    };
    const std::vector<Case> cases = {
        {"stated_week_commencing.xlsx", dated_weekdays(2025, 4, 14)},
        {"stated_fortnight.csv", dated_weekdays(2026, 2, 2)},
        {"stated_day_headings.csv", {"2027-03-08", "2027-03-09", "2027-03-10"}},
        {"stated_email_week.csv", dated_weekdays(2024, 12, 30)},
    };
    for (const auto& c : cases)
        for (const Date today : {ymd(2025, 4, 15), ymd(2026, 12, 17), ymd(2028, 6, 1), ymd(2023, 1, 5)}) {
            const auto r = check_fixture_on_weekdays(c.fixture, today);
            const std::string label = c.fixture + " on " + calendar::iso(today);
            EXPECT_FALSE(r.error) << label;
            EXPECT_EQ(dated_iso(r), c.dates) << label;
        }
}
