#pragma once
// The steps of layout and sheet choice, seen by the layout readers and the tests: the scoring of
// candidates, the choice of a sheet's layout and of the workbook's sheet.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/grid.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

// Words of a sheet name that say the sheet holds the schedule.
inline constexpr std::array<std::string_view, 9> SHEET_NAME_WORDS = {
        "schedule", "horario", "calendar", "calendario", "crew", "week", "semana", "dispatch", "board"};

// Header words of a purchase or material list; two of them in one of the top rows mark one.
inline constexpr std::array<std::string_view, 21> PURCHASE_WORDS = {
        "po",       "qty",      "sku",       "item",      "cost",       "part",       "items",
        "price",    "vendor",   "amount",    "precio",    "part no",    "quantity",   "supplier",
        "material", "order no", "cantidad",  "materials", "proveedor",  "unit price", "description"};

// How much the candidate's people look like people's names: the mean person score of its distinct
// person texts; 0 when no entry has a person.
float person_likeness(const Candidate& candidate);
// The score by which candidates are compared, 0 to 1: held back by few entries, by filled cells the
// reader found no use for, and by people who do not look like names.
float score(const Candidate& candidate);
// The same, with the candidate's person_likeness already worked out.
float score(const Candidate& candidate, float people_likeness);

// Every reader's candidates for one sheet, in the order ties are broken: the month calendar, the grid
// upright, the grid transposed, the list.
std::vector<Candidate> reader_candidates(const SheetCtx& upright, const SheetCtx& transposed);
// The chosen candidate of one sheet among the readers' candidates (in reader order): best score first
// unless the user picked a layout, with the layout question when a reader of another family came
// close, the roster block as the crew list, and the layout options. None when nothing was read.
std::optional<Candidate> choose_layout(std::vector<Candidate> candidates, const model::Answers& answers,
                                       const std::optional<std::vector<std::string>>& roster);
// Runs every reader on the grid and on its transpose and gives the sheet's chosen candidate, or none.
// `elsewhere` holds crew lists and initials found on the workbook's other sheets: they serve where
// the sheet has no list of its own for a name. `facts`, when given, is text_facts of the grid's texts, worked
// out at `stated`, the day the sheet states of itself (stated_day), when it states one.
std::optional<Candidate> read_sheet(const grid::Grid& grid, const settings::Settings& settings,
                                    const model::Answers& answers, const matching::Tiebreaker& tiebreaker,
                                    const Crews* elsewhere = nullptr,
                                    std::shared_ptr<const TextFactTable> facts = nullptr,
                                    std::optional<Date> stated = std::nullopt);

// Whether one of the grid's top six rows holds two different purchase-list header words.
bool is_purchase_list(const grid::Grid& grid);
// Whether a sheet's name has a whole word that names a schedule («Crew-Board» does, «Weekly» does not).
bool names_schedule(std::string_view sheet_name);

// Whether a sheet's tab names the site of its table: a tab that opens with the same headings as
// another tab of the workbook, called by words alone, none of them a weekday, a month or a
// schedule's name (not «Sheet1», «Week 12», «Monday», «Crew board»).
bool tab_names_site(const grid::Grid& grid);

// One sheet that gave a candidate, as sheet choice weighs it.
struct SheetCandidate {
    uint16_t sheet = 0;  // the sheet's index in the workbook
    bool purchase_list = false;
    Candidate candidate;
    bool twin_tab = false;  // the tab opens with the same headings as another tab of the workbook
};
// What tells apart sheets that are alike, such as a tab per week: the date of the check and the tab
// the workbook was left on (its index among all sheets), when the format records one.
struct SheetDefault {
    std::optional<Date> today;
    std::optional<std::size_t> active_sheet;
};
// The reading of the chosen sheet among the sheets that gave a candidate (in workbook order), with the
// sheet question when two or more sheets are plausible and no single one is named as the schedule;
// among those, the sheet whose week holds today, else the nearest coming week, else the active tab.
// `sheet_names` are the names of all sheets of the workbook, in order.
// `joined`, when given, finishes a schedule read from several tabs once they are one: it is handed
// the joined reading and the tabs' sheet indices.
using JoinedTabs = std::function<void(Candidate&, const std::vector<uint16_t>&)>;
model::Reading choose_sheet(std::vector<SheetCandidate> sheets, const std::vector<std::string>& sheet_names,
                            const std::vector<std::string>& workbook_notes, const model::Answers& answers,
                            const SheetDefault& by = {}, const JoinedTabs& joined = {});

}  // namespace crewlark::layout
