#pragma once
// Between the column-role decision and the list reader: the evidence counted without the costly
// time counts and likeness sums, and the decision that adds those only for the columns that need them. Both
// read the cells' texts through one CellTexts, so each distinct text is judged once per sheet.

#include <optional>
#include <vector>

#include "layout/list/list.hpp"
#include "layout/list/texts.hpp"

namespace crewlark::layout_list {

// Every column's counts over the data rows, with the time counts (ranges, times, clock_times) and
// the likeness sums (person_sum, site_sum) left at 0.
std::vector<ColumnStats> count_cells(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows,
                                     CellTexts& texts);
// Fills in one column's ranges, times and clock_times.
void add_times(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows, std::size_t column,
               ColumnStats& stats, CellTexts& texts);
// Fills in one column's person_sum and site_sum.
void add_likeness(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows, std::size_t column,
                  ColumnStats& stats, CellTexts& texts);
// The role decision; with `evidence_known` false the time counts and likeness sums are added to
// `stats` as columns come to need them.
// `people_above`: the people stand in headings above the rows, so no column need hold them.
std::optional<std::vector<Role>> decide_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows, std::vector<ColumnStats>& stats,
                                              bool evidence_known, CellTexts& texts, layout::Sink& sink,
                                              bool people_above = false);

}  // namespace crewlark::layout_list
