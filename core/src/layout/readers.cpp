#include "layout/calendar/calendar.hpp"
#include "layout/events/events.hpp"
#include "layout/choice.hpp"
#include "layout/grid/grid.hpp"
#include "layout/headings/headings.hpp"
#include "layout/list/list.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

namespace crewlark::layout {

namespace {

// The most rows a list written on its side holds: one a field, with a title and notes around them.
constexpr std::size_t kSidewaysListRows = 24;

// Whether a list read on its side heads its people and its jobs with the words such headings are
// written in («Crew», «Job 1»): the labels down the side of the sheet are the list's fields, not text
// of a calendar or a board that happens to line up.
bool headed_fields(const Candidate& c) {
    bool people = false, jobs = false;
    for (const model::ColumnReading& col : c.columns) {
        const bool person = col.role == "Person", job = col.role == "Job";
        if (!person && !job) continue;
        // A heading numbering one of a series of slots («Job 1», «Job 2») is its word's heading.
        const std::string key = text::key(col.header);
        if (!lexicon::header_role(key) && !lexicon::header_role(text::strip_back(key, " 0123456789#")))
            return false;
        people = people || person;
        jobs = jobs || job;
    }
    return people && jobs;
}

}  // namespace

// The order matters: candidates with equal scores keep it, so the more specific readers win ties.
std::vector<Candidate> reader_candidates(const SheetCtx& upright, const SheetCtx& transposed) {
    std::vector<Candidate> all;
    auto take = [&all](std::vector<Candidate> found) {
        for (auto& c : found) all.push_back(std::move(c));
    };
    take(layout_calendar::read(upright));
    take(layout_events::read(upright));
    take(layout_headings::read(upright));
    take(layout_grid::read(upright, false));
    take(layout_grid::read(transposed, true));
    take(layout_list::read(upright));
    // A list written on its side: its fields down the side (the crew, its first job, its second) and a
    // column per day. Only a sheet of few rows can be one: its rows are the list's fields.
    if (upright.grid.rows() <= kSidewaysListRows && upright.grid.columns() >= 2)
        for (auto& c : layout_list::read(transposed)) {
            if (c.assignments.empty() || !headed_fields(c)) continue;
            // Read on its side, the list is the rows of a crew and its jobs under days across the top.
            c.layout = model::Layout::JobByDay;
            all.push_back(std::move(c));
        }
    return all;
}

}  // namespace crewlark::layout
