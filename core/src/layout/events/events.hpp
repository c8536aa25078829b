#pragma once
// The calendar-export reader: one row per event as a calendar program exports it (Subject, Start
// Date, Start Time, End Date, End Time, All day event, Required Attendees, Location, ..., in English
// or Spanish). The subject is the job, the start date the day, an all-day event covers its start to
// the day before its end date, and the attendees, or a name in the subject, are the people.

#include <vector>

#include "layout/internal.hpp"

namespace crewlark::layout_events {

// Reads the sheet as a calendar export: no candidate, or one (arrangement Single, layout LongList).
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx);

}  // namespace crewlark::layout_events
