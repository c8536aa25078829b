#pragma once
// The grid reader: schedules drawn as people or jobs down the side and days across the top (or the
// transpose), in one or more blocks stacked or side by side, with optional sub-columns under each day
// for a morning and an afternoon, times and notes. It finds the rows of day headers and dates them,
// cuts them into one section per block, decides whether the labels down the side are people or jobs,
// and turns the day cells into entries.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"
#include "layout/internal.hpp"
#include "crewlark/model.hpp"
#include "crewlark/times.hpp"

namespace crewlark::layout_grid {

// One run of day headers in one grid row.
struct Run {
    std::vector<std::size_t> cols;      // the header cells' grid columns, ascending; never empty
    std::vector<dates::DayTok> tokens;  // one per column
    std::vector<Date> dates;            // the dates in use: answered, and moved on by whole weeks
    std::vector<Date> resolved;         // the dates as the run was first dated; questions quote these
    std::vector<char> by_place;         // per header: its written date lay outside the run's week, so
                                        // it is dated by its place and weekday (a reading note says so)
    std::size_t row = 0;                // the header row
    std::set<int> weekday_years;        // the years the written weekdays chose, when not the ones nearest today
    // For a run of weekdays: the week title that placed them (none: the week of the check did).
    const layout::Anchor* placed_by = nullptr;
    bool weekdays_only = false;
    // For the time slots of a tab kept for one day: per header, the hours it heads; every date the tab's.
    std::vector<std::optional<times::Span>> spans;
    bool operator==(const Run&) const = default;
};

// What a sub-column under a day holds.
enum class SubRole : uint8_t { Morning, Afternoon, Entry, Time, Start, End, Note };

// One column under a day and what it holds.
struct SubColumn {
    std::size_t column = 0;
    SubRole role = SubRole::Entry;
    bool operator==(const SubColumn&) const = default;
};

// One day of a section: its sub-columns in column order and its date in use.
struct Day {
    std::vector<SubColumn> subs;
    Date date;
    std::optional<times::Span> span;  // the hours of a time slot's header, for entries that write none
    bool operator==(const Day&) const = default;
};

// One block of the sheet under one run.
struct Section {
    std::optional<std::size_t> label;  // the column that names each row's person or job
    std::vector<Day> days;             // one per header of the run, in column order
    std::size_t header_row = 0;
    std::size_t first_row = 0;  // the first row of entries (below a sub-header row when there is one)
    std::size_t end_row = 0;    // the first row after the block
    // A foreman, lead or super column beside a job column: its person is on the row's job every day.
    std::optional<std::size_t> lead;
    // The lead's name is also written among the row's crew on most rows: the column says who answers
    // for the job, and a lead left out of a row's days is not booked there by the column.
    bool lead_in_crew = false;
    // A timesheet's job column beside its people, whose days hold hours: each row's hours are worked
    // at the job the row names, and a row left without a name is the person's above it.
    std::optional<std::size_t> place;
    bool operator==(const Section&) const = default;
};

// The weight of evidence that the labels are jobs (the cells list people) or people (the cells name jobs).
struct Evidence {
    float jobs = 0;
    float people = 0;
    bool operator==(const Evidence&) const = default;
};

// Reads a sheet context as a grid: none, one or (when the orientation is a close call) two candidates.
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx, bool transposed);

// The role a sub-header key names («AM», «Job», «Hrs», «In», «Notes»), the whole key compared.
std::optional<SubRole> sub_header_word(std::string_view key);
// The dated runs of day headers, top to bottom and left to right, side-by-side blocks cut apart and
// later weekday-only blocks moved on to the following weeks.
std::vector<Run> find_runs(const layout::SheetCtx& ctx);
// One section per run: its rows, its label column and the sub-columns of each day.
std::vector<Section> build_sections(const layout::SheetCtx& ctx, const std::vector<Run>& runs);
// Whether the label cells are mostly header words, so the sheet is no grid of this kind.
bool labels_are_headers(const layout::SheetCtx& ctx, const std::vector<Section>& sections);
// How strongly the labels and cells look like jobs with people, or people with jobs.
Evidence orientation(const layout::SheetCtx& ctx, const std::vector<Section>& sections);
// Turns the sections' cells into entries, with the labels read as jobs (`jobs`) or as people.
layout::Candidate extract(const layout::SheetCtx& ctx, const std::vector<Run>& runs,
                          const std::vector<Section>& sections, bool jobs, bool transposed);
// How the blocks lie on the sheet: one, one below another, or side by side.
model::Arrangement arrangement(const grid::Grid& grid, const std::vector<Run>& runs);

// The status a row label names («OFF», «Off / PTO», «vacation, sick»).
std::optional<model::Status> label_status(std::string_view text);
// Whether a row repeats the header inside a block: every cell at the section's sub-columns is empty,
// a day, a title or a header word.
bool is_repeated_header(const Section& section, std::size_t row, const layout::SheetCtx& ctx);
// Whether a label is a sentence meant for the reader (five or more words ending in a stop, or naming
// a time of day) rather than a name.
bool is_note_sentence(std::string_view text);

}  // namespace crewlark::layout_grid
