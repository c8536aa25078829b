#pragma once
// The day-headings reader: a week written as a heading per day («MONDAY 3/10», «Tue», «Lunes 9»,
// «WED 25 DEC - CHRISTMAS DAY») with that day's work under it, as lines («Oak St - Dana, Ray»,
// «Dana + Ray -> Oak St», «Oak St ...... Dana») or as a small table under each heading, in a typed
// text, a word-processor document or a sheet.

#include <vector>

#include "layout/internal.hpp"

namespace crewlark::layout_headings {

// Reads the sheet as day headings: no candidate, or one (arrangement Single, layout DayHeadings).
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx);

}  // namespace crewlark::layout_headings
