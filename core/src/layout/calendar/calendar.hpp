#pragma once
// The month-calendar reader: a row of weekday names across the top, then one block of rows per week,
// each starting with a row of day numbers («14») or dates («3/14») under the weekdays, and below each
// day the entries of that day, one per line («Dana @ Oak St», «Ray off», «Oak St: TBD»).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/grid.hpp"
#include "layout/internal.hpp"
#include "crewlark/pattern.hpp"

namespace crewlark::layout_calendar {

// One column of the weekday header row and the weekday it names.
struct WeekdayColumn {
    std::size_t column = 0;
    dates::Day day = dates::Day::Monday;
    bool operator==(const WeekdayColumn&) const = default;
};

// One week row: its grid row and the date of each weekday column (none where there is no day).
struct WeekRow {
    std::size_t row = 0;
    std::vector<std::optional<Date>> dates;
    bool operator==(const WeekRow&) const = default;
};

// Reads the sheet as a month calendar: no candidate, or one (arrangement Single, layout CalendarMonth).
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx);

// The month-title pattern («March 2026», «sept. 2025», «Marzo»): a word, then an optional year.
const pattern::Regex& MONTH_TITLE();

// The day of the month that leads a cell: a whole number 1 to 31, or the first line of its text read
// as one («14», «14\nDana @ Oak St»); none otherwise («14 Dana», «0», «32», «3/4»).
std::optional<uint32_t> leading_day_number(const std::vector<std::vector<read::Cell>>& cells, std::size_t row,
                                           std::size_t column);

// The weekday header row (at least five weekday words that follow on) and its columns, or none.
std::optional<std::pair<std::size_t, std::vector<WeekdayColumn>>> header_row(const grid::Grid& grid);
// The rows of full dates below the header that run day by day, each with its dates. Yearless dates
// take the year in which the most of them fall on their columns' weekdays (dates::weekday_years);
// `weekday_years` gets the years they were read in when that is not the year nearest today (two
// across New Year).
std::vector<WeekRow> date_rows(const grid::Grid& grid, std::size_t header, const std::vector<WeekdayColumn>& columns,
                               Date today, std::set<int>& weekday_years);
// The rows of day numbers below the header, with partial first and last weeks, dated by the month the
// title names or the nearest month the numbers fit; none when there are fewer than two such rows or no
// month fits. A title without a year takes the year in which the first days fall on their weekdays
// (dates::weekday_years), and `weekday_years` gets it when that is not the year nearest today.
std::optional<std::vector<WeekRow>> number_row_dates(const grid::Grid& grid, std::size_t header,
                                                     const std::vector<WeekdayColumn>& columns, Date today,
                                                     std::set<int>& weekday_years);
// The day numbers of a row holding only one or two day numbers in the weekday columns and nothing
// else but in the week-label columns `labels` (the first or last partial week of a month), or none.
std::optional<std::vector<std::optional<uint32_t>>> partial_row(const grid::Grid& grid, std::size_t row,
                                                                const std::vector<WeekdayColumn>& columns,
                                                                const std::vector<std::size_t>& labels = {});
// The month (its first day) that the sheet's title or name names, the year taken from the title or
// else the nearest to today; `year_written`, when given, says whether the title wrote the year.
std::optional<Date> title_month(const grid::Grid& grid, std::size_t header, Date today, bool* year_written = nullptr);

}  // namespace crewlark::layout_calendar
