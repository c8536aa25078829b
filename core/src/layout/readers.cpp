#include "layout/calendar/calendar.hpp"
#include "layout/events/events.hpp"
#include "layout/choice.hpp"
#include "layout/grid/grid.hpp"
#include "layout/headings/headings.hpp"
#include "layout/list/list.hpp"

namespace crewlark::layout {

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
    return all;
}

}  // namespace crewlark::layout
