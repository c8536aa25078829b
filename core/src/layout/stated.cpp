// When a sheet says its schedule is: the day its dates written without a year are read nearest. A
// sheet that states a year anywhere (a title's date, a date cell, «March 2026», its tab's name, the
// file's name) is read by it, so that it reads the same on whatever day it is checked.

#include <algorithm>
#include <variant>

#include "crewlark/dates.hpp"
#include "crewlark/text.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

namespace {

// Rows from the top in which a title may state its year alone («Labour 2025», «Schedule 2025-26»).
// Further down, a number such as 2031 is more often a house or a job.
constexpr std::size_t kTitleRows = 6;
// Rows from the top read whole as well as cell by cell.
constexpr std::size_t kSplitRows = 12;

// A cheap look before the reader's: a statement holds a run of four digits (a year), or three runs
// of digits (a numeric date with a short year), or two and a letter («10-Mar-25»).
bool may_state(std::string_view t) {
    std::size_t runs = 0, longest = 0, run = 0;
    bool letter = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            if (run++ == 0) ++runs;
            longest = std::max(longest, run);
        } else {
            run = 0;
            letter = letter || (static_cast<unsigned char>(c) | 0x20) >= 'a';
        }
    }
    return longest == 4 || runs >= 3 || (runs >= 2 && letter);
}

// Whether numeric dates of the grid read day first: a pair whose first number is over 12, and none
// whose second is.
bool tokens_day_first(const grid::Grid& g) {
    bool first_over = false, second_over = false;
    for (const auto& tok : g.distinct->day_tokens)
        if (tok)
            if (const auto* p = std::get_if<dates::NumericPair>(&*tok)) {
                first_over = first_over || p->first > 12;
                second_over = second_over || p->second > 12;
            }
    return first_over && !second_over;
}

// The statements of a sheet, by how precise they are.
struct Found {
    std::vector<Date> days;                    // whole dates of its cells that read one way
    std::vector<dates::Stated> either;         // whole dates written in text that may read both ways
    // What the numeric dates that read only one way say of the order of day and month.
    bool says_day_first = false;
    bool says_month_first = false;
    std::optional<dates::Stated> month;        // the first month with its year
    std::optional<dates::Stated> named;        // the tab's or the file's name, the first statement
    std::optional<dates::Stated> year;         // the first year alone in a title row
};

void heed_order(Found& f, const std::vector<dates::Stated>& stated) {
    for (const auto& s : stated)
        if (s.only_day_first) (*s.only_day_first ? f.says_day_first : f.says_month_first) = true;
}

void add(Found& f, const std::vector<dates::Stated>& stated) {
    heed_order(f, stated);
    for (const auto& s : stated) {
        if (s.precision == dates::Precision::Day && s.swapped) f.either.push_back(s);
        else if (s.precision == dates::Precision::Day) f.days.push_back(s.date);
        else if (s.precision == dates::Precision::Month && !f.month) f.month = s;
        else if (s.precision == dates::Precision::Year && !f.year) f.year = s;
    }
}

// The Monday of the week number a title or the tab's name writes without its year, in `year`.
std::optional<Date> numbered_in(const grid::Grid& g, int32_t year) {
    const Date mid = *calendar::make(year, 7, 2);
    auto of = [&](std::string_view t) -> std::optional<Date> {
        const auto n = dates::week_number(t, mid);
        if (!n || n->year) return std::nullopt;
        return dates::numbered_week(year, n->week);
    };
    if (g.named_tab)
        if (const auto d = of(g.name)) return d;
    for (std::size_t r = 0; r < std::min(g.rows(), kTitleRows); ++r)
        for (std::size_t c = 0; c < g.columns(); ++c)
            if (const auto d = of(g.text_or_empty(r, c))) return d;
    return std::nullopt;
}

}  // namespace

std::optional<Date> stated_day(const grid::Grid& g, std::string_view file_name) {
    const bool tokens_first = tokens_day_first(g);
    // Read month first until the file's own dates say otherwise: the names' dates count for that too.
    const bool day_first = false;
    const grid::DistinctCells& cells = *g.distinct;
    Found f;
    const std::string_view tab = g.named_tab ? std::string_view(g.name) : std::string_view();
    for (const std::string_view name : {tab, file_name})
        if (!name.empty() && may_state(name)) heed_order(f, dates::stated_in(name, false, true));
    for (std::size_t id = 1; id < cells.cells.size(); ++id) {
        const read::Cell& cell = cells.cells[id];
        if (const auto* d = std::get_if<read::value::Date>(&cell.value)) {
            f.days.push_back(d->date);
            continue;
        }
        if (const auto* d = std::get_if<read::value::DateTime>(&cell.value)) {
            f.days.push_back(d->date);
            continue;
        }
        if (const auto& tok = cells.day_tokens[id]) {
            // A plain number that could be a spreadsheet day is as often a job's number: only dates
            // written as dates count.
            if (!std::holds_alternative<dates::SerialDay>(*tok) && dates::writes_year(*tok))
                if (const auto d = dates::resolve(*tok, tokens_first, Date{})) {
                    f.days.push_back(*d);
                    continue;
                }
            // A token without its year may still stand in a text that writes one.
        }
        if (cell.text.size() <= 200 && may_state(cell.text)) add(f, dates::stated_in(cell.text, day_first, false));
    }
    // A text line parted at its commas («Date: Fri, Dec 27, 2024 3:40 PM») states its date across the
    // cells of its row: the top rows, where such a header line stands, are read whole as well.
    for (std::size_t r = 0; r < std::min(g.rows(), kSplitRows); ++r) {
        if (g.filled_counts[r] < 2) continue;
        std::string line;
        bool alone = false;
        for (std::size_t c = 0; c < g.columns(); ++c) {
            const std::string& t = g.text_or_empty(r, c);
            if (t.empty()) continue;
            if (may_state(t) && !dates::stated_in(t, day_first, false).empty()) alone = true;
            if (!line.empty()) line += ',';
            line += t;
        }
        if (!alone && line.size() <= 200 && may_state(line)) add(f, dates::stated_in(line, day_first, false));
    }
    // The order the file's dates follow: the cells' headers, else the dates that read only one way.
    const bool order = tokens_first || (f.says_day_first && !f.says_month_first);
    for (const auto& s : f.either) f.days.push_back(order != day_first && s.swapped ? *s.swapped : s.date);
    if (!f.days.empty()) {
        // The middle one: a stray date of another year (a note's, a template's) does not move it.
        const auto mid = f.days.begin() + static_cast<std::ptrdiff_t>(f.days.size() / 2);
        std::nth_element(f.days.begin(), mid, f.days.end());
        return *mid;
    }
    if (f.month) return f.month->date;

    // The names, then a year written alone in a title row.
    for (const std::string_view name : {tab, file_name}) {
        if (name.empty() || !may_state(name)) continue;
        const auto stated = dates::stated_in(name, order, true);
        if (stated.empty()) continue;
        const auto best = std::max_element(stated.begin(), stated.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.precision) < static_cast<int>(b.precision);
        });
        if (best->precision != dates::Precision::Year) return best->date;
        if (!f.named) f.named = *best;
    }
    for (std::size_t r = 0; r < std::min(g.rows(), kTitleRows) && !f.year; ++r)
        for (std::size_t c = 0; c < g.columns() && !f.year; ++c) {
            const std::string& t = g.text_or_empty(r, c);
            if (!t.empty() && may_state(t)) add(f, dates::stated_in(t, order, true));
        }
    const auto year = f.year ? f.year : f.named;
    if (!year) return std::nullopt;
    // A year alone and a week number without one («Semana 12» in «... 2025»): that week of that year.
    if (const auto monday = numbered_in(g, static_cast<int>(year->date.year()))) return *monday;
    return year->date;
}

}  // namespace crewlark::layout
