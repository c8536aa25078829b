// Second jobs and jobs asked for, written in the notes under a schedule's table.

#include "layout/noted_jobs.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/text.hpp"
#include "layout/absence.hpp"
#include "layout/headings/internal.hpp"
#include "layout/internal.hpp"
#include "crewlark/lexicon.hpp"

namespace crewlark::layout {

namespace {

// Words that put a person on a job besides the one he has: «también», «also», «as well», «aussi».
bool says_besides(const std::vector<std::string>& words) {
    static constexpr std::string_view kBesides[] = {"tambien", "also", "aussi", "ademas"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (std::find(std::begin(kBesides), std::end(kBesides), words[i]) != std::end(kBesides)) return true;
        if (words[i] == "as" && i + 1 < words.size() && words[i + 1] == "well") return true;
    }
    return false;
}

// The parts of a note between its commas, semicolons, colons, dashes between spaces and long dashes,
// each without its outer spaces.
std::vector<std::string_view> note_parts(std::string_view note) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= note.size(); ++i) {
        std::size_t cut = 0;
        if (i == note.size() || note[i] == ',' || note[i] == ';' || note[i] == ':') cut = 1;
        else if (note[i] == '-' && i > 0 && i + 1 < note.size() && note[i - 1] == ' ' && note[i + 1] == ' ') cut = 1;
        else if (note.substr(i).starts_with("\u2014") || note.substr(i).starts_with("\u2013")) cut = 3;
        if (cut == 0) continue;
        if (const auto part = text::strip(note.substr(from, i - from), " "); !part.empty()) out.push_back(part);
        from = i + cut;
        i = from - 1;
    }
    return out;
}

// Whether a part of a note is an open place as a cell would write it («TBC», «sin cuadrilla»,
// «unassigned»), the words that only say so again trimmed from its end («SIN GENTE ASIGNADA»,
// «nobody yet»); or asks for someone («who's free?», «¿quién puede?»).
bool part_says_nobody_yet(std::string_view part) {
    if (layout_headings::detail::asks_for_someone(part)) return true;
    static constexpr std::string_view kAgain[] = {"asignada", "asignado", "asignadas", "asignados", "assigned",
                                                  "allocated", "yet", "still", "todavia", "aun", "encore"};
    std::string key = text::key(part);
    for (;;) {
        const std::size_t space = key.rfind(' ');
        if (space == std::string::npos) break;
        const std::string_view last = std::string_view(key).substr(space + 1);
        if (std::find(std::begin(kAgain), std::end(kAgain), last) == std::end(kAgain)) break;
        key.resize(space);
    }
    return !key.empty() && (lexicon::is_unstaffed_marker(key) || lexicon::says_hands_wanted(key));
}

// Whether a note says its job has nobody yet, in any of its parts.
bool says_nobody_yet(std::string_view note) {
    if (layout_headings::detail::asks_for_someone(note)) return true;
    const auto parts = note_parts(note);
    return std::any_of(parts.begin(), parts.end(), part_says_nobody_yet);
}

// A note written as a line of the table's own form, a job first and then only its day and nobody on
// it («Cirencester Rd front door & windows - Thu 31st - TBC, who's free?», «Nave 3 cubierta — sábado
// 24 — sin gente»): the job it names, though no cell writes it. Free text, whose parts say more than
// a day and an open place, names none.
std::optional<std::string> job_leading_a_nobody_note(std::string_view note, bool day_first) {
    const auto parts = note_parts(note);
    if (parts.size() < 3 || parts.front().size() > 80) return std::nullopt;
    const std::string_view job = parts.front();
    if (!days_in_words(job, day_first).empty() || part_says_nobody_yet(job)) return std::nullopt;
    if (std::none_of(job.begin(), job.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    bool day = false;
    bool nobody = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // A day part is short: a weekday, a date, the two together.
        if (parts[i].size() <= 24 && !days_in_words(parts[i], day_first).empty()) day = true;
        else if (part_says_nobody_yet(parts[i])) nobody = true;
        else return std::nullopt;
    }
    if (!day || !nobody) return std::nullopt;
    return std::string(job);
}

// The jobs of a reading by the key of the short text its cells write for them alone («BLM», «Oak»):
// the words a note names them by. A text the reading gave two jobs names neither.
std::map<std::string, std::string> jobs_by_written_word(const Candidate& reading, const grid::Grid& g,
                                                         const std::map<uint32_t, std::size_t>& grid_row) {
    std::map<std::string, std::string> out;
    std::set<std::string> twice;
    for (const auto& a : reading.assignments) {
        if (a.status || !a.job || a.job->empty()) continue;
        const auto row = grid_row.find(a.cell.row);
        if (row == grid_row.end()) continue;
        // A cell ref's column is the sheet's; find the grid column that holds it.
        std::string key;
        for (std::size_t c = 0; c < g.columns(); ++c)
            if (g.cell_ref(row->second, c).column == a.cell.column) {
                key = text::key(g.text_or_empty(row->second, c));
                break;
            }
        if (key.empty() || key.find(' ') != std::string::npos) continue;
        const auto [it, added] = out.try_emplace(key, *a.job);
        if (!added && it->second != *a.job) twice.insert(key);
    }
    for (const auto& k : twice) out.erase(k);
    return out;
}

}  // namespace

void add_noted_jobs(Candidate& reading, const SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    if (reading.assignments.empty() || g.is_transposed) return;
    // The table's last row, its dates and its people, from the work entries it read.
    uint32_t last_row = 0;
    uint16_t sheet = 0;
    bool any_work = false;
    std::set<Date> dates;
    std::vector<std::string> people;
    for (const auto& a : reading.assignments) {
        if (a.status || a.unstaffed || !a.job) continue;
        if (any_work && a.cell.sheet != sheet) return;  // the notes of several tabs are no one table's
        sheet = a.cell.sheet;
        any_work = true;
        last_row = std::max(last_row, a.cell.row);
        dates.insert(a.date);
        if (a.person && std::find(people.begin(), people.end(), *a.person) == people.end()) people.push_back(*a.person);
    }
    if (!any_work || dates.empty()) return;
    // A weekday alone names a day only in a table of one week; over longer ones the note must give
    // the date («Thu 31st»), its weekday, where written, agreeing.
    const bool one_week = calendar::monday_of(*dates.begin()) == calendar::monday_of(*dates.rbegin());
    // Notes under a table are a few lines; where many rows follow the work this reading found, they
    // are more of a table it did not read (a long list read in part), not notes about it.
    constexpr std::size_t kMostNoteRows = 40;
    if (g.columns() == 0) return;
    std::size_t first_note_row = g.rows();
    while (first_note_row > 0 && g.cell_ref(first_note_row - 1, 0).row > last_row)
        if (g.rows() - --first_note_row > kMostNoteRows) return;
    std::map<uint32_t, std::size_t> grid_row;  // sheet row -> grid row
    for (std::size_t r = 0; r < g.rows(); ++r)
        if (g.columns() > 0) grid_row.emplace(g.cell_ref(r, 0).row, r);
    const auto jobs = jobs_by_written_word(reading, g, grid_row);
    const std::vector<Date> all(dates.begin(), dates.end());
    const auto days_of = [&](std::string_view t) -> std::vector<Date> {
        const NamedDays named = days_in_words(t, ctx.day_first);
        if (one_week) return dates_named(named, all, all);
        if (named.runs.empty()) return {};
        auto out = dates_named(named, {}, all);
        if (!named.weekdays.empty())
            std::erase_if(out, [&](Date d) {
                return std::none_of(named.weekdays.begin(), named.weekdays.end(),
                                    [&](dates::Day w) { return calendar::weekday(d) == dates::number(w); });
            });
        return out;
    };

    std::vector<model::Assignment> added;
    for (std::size_t r = first_note_row; r < g.rows(); ++r)
        for (std::size_t c = 0; c < g.columns(); ++c) {
            const model::CellRef ref = g.cell_ref(r, c);
            if (ref.row <= last_row) break;
            const std::string& t = g.text_or_empty(r, c);
            if (t.size() < 8 || t.size() > 300) continue;
            auto words = text::tokens(t);
            std::vector<std::string> named_jobs;
            for (const auto& w : words)
                if (const auto it = jobs.find(w); it != jobs.end() &&
                                                  std::find(named_jobs.begin(), named_jobs.end(), it->second) == named_jobs.end())
                    named_jobs.push_back(it->second);
            if (named_jobs.empty())
                if (auto job = job_leading_a_nobody_note(t, ctx.day_first)) named_jobs.push_back(std::move(*job));
            if (named_jobs.size() != 1) continue;
            const auto days = days_of(t);
            if (days.empty()) continue;
            std::sort(words.begin(), words.end());
            std::vector<const std::string*> named_people;
            for (const auto& p : people) {
                const auto own = text::tokens(p);
                if (!own.empty() && std::all_of(own.begin(), own.end(), [&](const std::string& w) {
                        return std::binary_search(words.begin(), words.end(), w);
                    }))
                    named_people.push_back(&p);
            }
            const std::string& job = named_jobs.front();
            if (named_people.size() == 1 && says_besides(text::tokens(t))) {
                for (const Date d : days) {
                    const bool already = std::any_of(reading.assignments.begin(), reading.assignments.end(), [&](const model::Assignment& a) {
                        return a.date == d && a.person == *named_people.front() && a.job == job;
                    });
                    if (already) continue;
                    model::Assignment a;
                    a.person = *named_people.front();
                    a.job = job;
                    a.date = d;
                    a.cell = ref;
                    added.push_back(std::move(a));
                }
            } else if (named_people.empty() && says_nobody_yet(t)) {
                // Asked for with nobody named: the job has nobody yet that day, unless the table
                // already books someone there.
                for (const Date d : days) {
                    const bool staffed = std::any_of(reading.assignments.begin(), reading.assignments.end(), [&](const model::Assignment& a) {
                        return a.date == d && a.person && !a.status && a.job == job;
                    });
                    if (staffed) continue;
                    model::Assignment a;
                    a.job = job;
                    a.date = d;
                    a.cell = ref;
                    a.unstaffed = true;
                    added.push_back(std::move(a));
                }
            }
        }
    for (auto& a : added) reading.assignments.push_back(std::move(a));
}

}  // namespace crewlark::layout
