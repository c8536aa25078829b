#pragma once
// The reader of the commonest schedule: one row per assignment («Date | Name | Job | Time | Notes»,
// in any order, with or without a header row; a row may run from one date to another). It finds the header row and the data rows, decides
// what each column holds, dates every row, fills blank dates, jobs and (in sparse sheets) names
// down from above, reads at most four weeks of a very long file, and turns each row into entries.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/grid.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout_list {

// What one column holds.
// EndDate: the last day of a row that runs over several days, beside the Date of its first.
enum class Role : uint8_t { Date, EndDate, Day, Person, Job, Time, StartTime, EndTime, Status, Note, Ignore };

// Every role in order.
inline constexpr Role kAllRoles[] = {Role::Date,      Role::EndDate, Role::Day,    Role::Person, Role::Job, Role::Time,
                                     Role::StartTime, Role::EndTime, Role::Status, Role::Note,   Role::Ignore};

// The label the user sees ("Date", "Start time", ...), also what a column-role answer picks.
std::string_view role_label(Role role);

// What a column's cells read as, counted over the data rows (cells in the context's `used` set and
// empty texts are not counted).
struct ColumnStats {
    std::size_t counted = 0;      // every counted cell
    std::size_t dates = 0;        // cells with a calendar date (a serial day only in a text or number cell)
    std::size_t weekdays = 0;     // cells with a weekday or weekday letter
    std::size_t ranges = 0;       // cells that are a time span
    std::size_t times = 0;        // cells that are one time of day
    std::size_t clock_times = 0;  // of those, the ones written like a clock («7:00», «7a», «3pm»)
    std::size_t statuses = 0;     // cells that are a status word
    std::size_t scored = 0;       // cells that are no status, no open-slot marker and no date
    float person_sum = 0;         // over the scored cells, how much each looks like people
    float site_sum = 0;           // over the scored cells, how much each looks like a job site
    std::size_t worded_ranges = 0;  // cells that write a time span among words («Early 06:00-09:00»)
    bool operator==(const ColumnStats&) const = default;
};

// The sheet's header row: among the first 25 rows, the first with the most header words (at least 2).
std::optional<std::size_t> find_header_row(const grid::Grid& grid);
// The rows that hold entries: after the header row, not headings, totals, footers or repeated headers.
std::vector<std::size_t> data_rows(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row);
// The evidence of every grid column over the data rows.
std::vector<ColumnStats> column_stats(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows);
// The name of a column for the user, the stored answers and the assistant: its header text, or "Column {n}".
std::string column_title(const grid::Grid& grid, std::optional<std::size_t> header_row, std::size_t column);
// The role of every grid column, or none when no column holds people. May raise column-role
// questions in the sink and ask the tiebreaker about a column that is too close to call.
std::optional<std::vector<Role>> assign_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows, layout::Sink& sink);
// The same with the evidence already counted by column_stats.
std::optional<std::vector<Role>> assign_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows,
                                              const std::vector<ColumnStats>& stats, layout::Sink& sink);
// The date of one date or weekday token; a weekday falls in the anchor's week (or the default week).
std::optional<Date> resolve_tok(Date today, const dates::DayTok& tok, bool day_first, std::optional<Date> anchor,
                                int years = 0);
// Reads the sheet as one row per assignment: no candidate, or one with the layout LongList.
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx);

}  // namespace crewlark::layout_list
