#pragma once
// Builds a sheet context from rows of cell texts, and describes what a reader read in one short line
// per entry, so that tests can compare whole readings against the entries a person expects.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/grid.hpp"
#include "layout/internal.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"
#include "crewlark/tiebreaker.hpp"
#include "support/support.hpp"

namespace crewlark::testing_support {

using testing::ymd;

using Rows = std::vector<std::vector<std::string>>;

inline read::Sheet sheet_of(const Rows& rows, std::string name = "Sheet1") {
    read::Sheet s;
    s.name = std::move(name);
    for (const auto& r : rows) {
        std::vector<read::Cell> cells;
        for (const auto& t : r) cells.push_back(read::text_cell(t));
        s.rows.push_back(std::move(cells));
    }
    return s;
}

// A sheet, its grid (upright or transposed) and the context over it, kept together because the
// context refers to the rest.
struct SheetUnderTest {
    read::Sheet sheet;
    grid::Grid grid;
    model::Answers answers;
    std::unique_ptr<matching::Tiebreaker> tiebreaker;
    std::optional<layout::SheetCtx> ctx;
};

inline std::unique_ptr<SheetUnderTest> context_of(read::Sheet sheet, Date today, bool transposed = false,
                                                  model::Answers answers = {},
                                                  std::unique_ptr<matching::Tiebreaker> tiebreaker = nullptr) {
    auto s = std::make_unique<SheetUnderTest>();
    s->sheet = std::move(sheet);
    s->grid = grid::Grid(s->sheet, 0);
    if (transposed) s->grid = s->grid.transposed();
    s->answers = std::move(answers);
    s->tiebreaker = tiebreaker ? std::move(tiebreaker) : std::make_unique<matching::NoModel>();
    s->ctx.emplace(s->grid, today, s->answers, *s->tiebreaker);
    return s;
}

inline std::string part_text(model::Part p) {
    switch (p) {
        case model::Part::Am: return "am";
        case model::Part::Pm: return "pm";
        case model::Part::HalfDay: return "half";
    }
    return "?";
}

// «Joe @ Smith house 2025-03-03», with « [note]», « 420-930», « am», « Off» and « open» when present.
inline std::string describe(const model::Assignment& a) {
    std::string s = a.person.value_or("-") + " @ " + a.job.value_or("-") + " " + calendar::iso(a.date);
    if (a.note) s += " [" + *a.note + "]";
    if (a.start && a.end) s += " " + std::to_string(*a.start) + "-" + std::to_string(*a.end);
    if (a.part) s += " " + part_text(*a.part);
    if (a.status) s += " " + std::string(model::debug_name(*a.status));
    if (a.unstaffed) s += " open";
    return s;
}

inline std::vector<std::string> describe(const std::vector<model::Assignment>& as) {
    std::vector<std::string> out;
    for (const auto& a : as) out.push_back(describe(a));
    return out;
}

}  // namespace crewlark::testing_support
