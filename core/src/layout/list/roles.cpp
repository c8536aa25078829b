// What each column of a one-row-per-assignment sheet holds. The user's answer for a column comes
// first, then its header word, then what its cells read as, and for people and job columns the
// likeness scores; a column too close to call on a sheet without headers goes to the assistant
// and, failing an answer, to the user.

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "crewlark/lexicon.hpp"
#include "layout/list/list.hpp"
#include "crewlark/text.hpp"
#include "layout/list/roles.hpp"

namespace crewlark::layout_list {

namespace {

using lexicon::HeaderRole;

float share(std::size_t count, const ColumnStats& s) {
    return static_cast<float>(count) / static_cast<float>(s.counted);
}

// The role the user picked for a column: a role label, or "site" for the job column.
std::optional<Role> answered_role(const layout::SheetCtx& ctx, const std::string& title) {
    const model::Question q = model::question::ColumnRole{title, {}, {}};
    const auto* answer = ctx.answers.get(q);
    if (!answer || answer->kind != model::Answer::Kind::Pick) return std::nullopt;
    const std::string picked = text::key(answer->picked);
    for (Role r : kAllRoles)
        if (text::key(role_label(r)) == picked) return r;
    if (picked == "site") return Role::Job;
    return std::nullopt;
}

// Step 3: the role a header word gives a column that is still free, from what its cells read as.
// `evidence` gives the column's counts with its time counts; it is asked only where the header
// leaves the role to the cells, as the time counts are costly.
template <typename Evidence>
Role role_by_header(std::optional<HeaderRole> header, const Evidence& evidence) {
    if (!header) {
        const ColumnStats& s = evidence();
        if (share(s.ranges, s) >= 0.6f) return Role::Time;
        if (share(s.statuses, s) >= 0.9f) return Role::Status;
        return Role::Ignore;
    }
    switch (*header) {
        case HeaderRole::TimeRange: return share(evidence().ranges, evidence()) >= 0.3f ? Role::Time : Role::Ignore;
        case HeaderRole::Start: return share(evidence().times, evidence()) >= 0.5f ? Role::StartTime : Role::Ignore;
        case HeaderRole::End: return share(evidence().times, evidence()) >= 0.5f ? Role::EndTime : Role::Ignore;
        case HeaderRole::Status: return Role::Status;
        case HeaderRole::Note: return Role::Note;
        case HeaderRole::Hours: return share(evidence().ranges, evidence()) >= 0.5f ? Role::Time : Role::Ignore;
        default: return Role::Ignore;  // people, jobs and dates are decided by their own steps
    }
}

struct JobCandidate {
    std::size_t column;
    float score;
};

}  // namespace

std::string_view role_label(Role role) {
    switch (role) {
        case Role::Date: return "Date";
        case Role::Day: return "Day";
        case Role::Person: return "Person";
        case Role::Job: return "Job";
        case Role::Time: return "Time";
        case Role::StartTime: return "Start time";
        case Role::EndTime: return "End time";
        case Role::Status: return "Status";
        case Role::Note: return "Note";
        case Role::Ignore: return "Ignore";
    }
    return "Ignore";
}

std::string column_title(const grid::Grid& grid, std::optional<std::size_t> header_row, std::size_t column) {
    if (header_row && column < grid.columns()) {
        std::string t = text::clean(grid.cell(*header_row, column).text);
        if (!t.empty()) return t;
    }
    return fmt::format("Column {}", grid.cell_ref(0, column).column + 1);
}

std::vector<ColumnStats> count_cells(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows,
                                     CellTexts& texts) {
    const grid::DistinctCells& distinct = *ctx.grid.distinct;
    std::vector<ColumnStats> stats(ctx.grid.columns());
    for (std::size_t c = 0; c < stats.size(); ++c) {
        ColumnStats& s = stats[c];
        for (const auto& [id, n] : texts.counted_cells(rows, c)) {
            const read::Cell& cell = distinct.cells[id];
            s.counted += n;
            const auto& tok = distinct.day_tokens[id];
            if (tok) {
                if (std::holds_alternative<dates::Calendar>(*tok) || std::holds_alternative<dates::NumericPair>(*tok))
                    s.dates += n;
                else if (std::holds_alternative<dates::SerialDay>(*tok) &&
                         (std::holds_alternative<read::value::Text>(cell.value) ||
                          std::holds_alternative<read::value::Number>(cell.value)))
                    s.dates += n;
                else if (dates::is_weekday_kind(*tok))
                    s.weekdays += n;
            }
            const WordFacts& w = texts.words(distinct.text_ids[id]);
            if (w.status_word) s.statuses += n;
            if (!w.status_word && !w.unstaffed && !tok) s.scored += n;
        }
    }
    return stats;
}

void add_times(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows, std::size_t c, ColumnStats& s,
               CellTexts& texts) {
    s.ranges = 0;
    s.times = 0;
    s.clock_times = 0;
    for (const auto& [id, n] : texts.counted_cells(rows, c)) {
        const TimeFacts& t = texts.times(ctx.grid.distinct->text_ids[id]);
        if (t.range) s.ranges += n;
        if (t.time) s.times += n;
        if (t.clock) s.clock_times += n;
    }
}

void add_likeness(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows, std::size_t c, ColumnStats& s,
                  CellTexts& texts) {
    const grid::DistinctCells& cells = *ctx.grid.distinct;
    const grid::Table<uint32_t> by_column = ctx.grid.cell_ids.transposed();
    const auto cells_down = by_column[c];
    s.person_sum = 0;
    s.site_sum = 0;
    // Summed row by row, in order: a sum of floats per distinct cell could round otherwise. A cell
    // counts as in counted_cells, and only without a date.
    for (std::size_t r : rows) {
        const uint32_t id = cells_down[r];
        const uint32_t text = cells.text_ids[id];
        if (text == CellTexts::kEmpty || ctx.is_used(r, c) || cells.day_tokens[id]) continue;
        const auto& likeness = texts.likeness(text);
        if (!likeness) continue;
        s.person_sum += likeness->first;
        s.site_sum += likeness->second;
    }
}

std::vector<ColumnStats> column_stats(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows) {
    CellTexts texts(ctx);
    auto stats = count_cells(ctx, rows, texts);
    for (std::size_t c = 0; c < stats.size(); ++c) {
        add_times(ctx, rows, c, stats[c], texts);
        add_likeness(ctx, rows, c, stats[c], texts);
    }
    return stats;
}

std::optional<std::vector<Role>> assign_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows, layout::Sink& sink) {
    CellTexts texts(ctx);
    auto stats = count_cells(ctx, rows, texts);
    return decide_roles(ctx, header_row, rows, stats, false, texts, sink);
}

std::optional<std::vector<Role>> assign_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows,
                                              const std::vector<ColumnStats>& stats, layout::Sink& sink) {
    auto copy = stats;
    CellTexts texts(ctx);
    return decide_roles(ctx, header_row, rows, copy, true, texts, sink);
}

std::optional<std::vector<Role>> decide_roles(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                              const std::vector<std::size_t>& rows, std::vector<ColumnStats>& stats,
                                              bool evidence_known, CellTexts& texts, layout::Sink& sink) {
    const grid::Grid& g = ctx.grid;
    // The likeness sums are the costly part of the evidence; they are worked out only for the
    // columns that come to need them.
    std::vector<char> have_likeness(stats.size(), evidence_known ? 1 : 0);
    const auto likeness = [&](std::size_t c) -> const ColumnStats& {
        if (!have_likeness[c]) {
            add_likeness(ctx, rows, c, stats[c], texts);
            have_likeness[c] = 1;
        }
        return stats[c];
    };
    // So are the time counts: only columns that no earlier step decided need them.
    std::vector<char> have_times(stats.size(), evidence_known ? 1 : 0);
    const auto timed = [&](std::size_t c) -> const ColumnStats& {
        if (!have_times[c]) {
            add_times(ctx, rows, c, stats[c], texts);
            have_times[c] = 1;
        }
        return stats[c];
    };
    const std::size_t width = g.columns();
    std::vector<Role> roles(width, Role::Ignore);
    std::vector<std::string> titles(width);
    std::vector<std::optional<Role>> answers(width);
    std::vector<std::optional<HeaderRole>> headers(width);
    for (std::size_t c = 0; c < width; ++c) {
        titles[c] = column_title(g, header_row, c);
        answers[c] = answered_role(ctx, titles[c]);
        if (header_row) headers[c] = lexicon::header_role(text::key(g.cell(*header_row, c).text));
    }
    const auto header_is = [&](std::size_t c, HeaderRole h) { return headers[c] == h; };

    // 1. The date column.
    std::optional<std::size_t> date_col;
    for (std::size_t c = 0; c < width && !date_col; ++c)
        if (answers[c] == Role::Date) date_col = c;
    if (!date_col) {
        float best = -1;
        for (std::size_t c = 0; c < width; ++c) {
            const ColumnStats& s = stats[c];
            if (answers[c] || s.counted == 0) continue;
            const bool headed = header_is(c, HeaderRole::Date);
            const float sh = share(s.dates, s);
            if (!(s.dates >= 2 || (s.dates == 1 && headed))) continue;
            if (!(sh >= 0.5f || (sh >= 0.3f && headed))) continue;
            const float score = sh + (headed ? 1.0f : 0.0f);
            if (score >= best) {  // the rightmost wins a tie
                best = score;
                date_col = c;
            }
        }
    }
    if (date_col) roles[*date_col] = Role::Date;

    // 2. The day column; beside a date column it only repeats the dates and is set aside.
    std::optional<std::size_t> redundant_day;
    bool day_answered = false;
    for (std::size_t c = 0; c < width; ++c)
        if (answers[c] == Role::Day) {
            roles[c] = Role::Day;
            day_answered = true;
            break;
        }
    if (!day_answered) {
        float best = -1;
        std::optional<std::size_t> day_col;
        for (std::size_t c = 0; c < width; ++c) {
            const ColumnStats& s = stats[c];
            if (roles[c] != Role::Ignore || answers[c] || s.counted == 0) continue;
            const float sh = share(s.weekdays, s);
            if (sh >= 0.5f && sh >= best) {
                best = sh;
                day_col = c;
            }
        }
        if (day_col) {
            if (date_col)
                redundant_day = day_col;
            else
                roles[*day_col] = Role::Day;
        }
    }

    // 3. Roles that a header word or the cells alone decide.
    for (std::size_t c = 0; c < width; ++c) {
        if (roles[c] != Role::Ignore || c == redundant_day) continue;
        if (answers[c]) {
            const Role a = *answers[c];
            if (a != Role::Date && a != Role::Day && a != Role::Person && a != Role::Job) roles[c] = a;
            continue;
        }
        if (stats[c].counted == 0) continue;
        roles[c] = role_by_header(headers[c], [&]() -> const ColumnStats& { return timed(c); });
    }

    // 4. Two unheaded neighbours of clock times are a start and an end.
    const auto pair_free = [&](std::size_t c) {
        return !headers[c] && !answers[c] && roles[c] == Role::Ignore && stats[c].counted != 0 &&
               share(timed(c).clock_times, stats[c]) >= 0.8f;
    };
    for (std::size_t c = 0; c + 1 < width; ++c)
        if (pair_free(c) && pair_free(c + 1)) {
            roles[c] = Role::StartTime;
            roles[c + 1] = Role::EndTime;
            ++c;
        }

    // 5. People and the job.
    std::vector<std::size_t> person_cols;
    std::vector<std::size_t> roster_cols;
    std::vector<JobCandidate> job_candidates;
    for (std::size_t c = 0; c < width; ++c) {
        if (roles[c] != Role::Ignore || c == redundant_day) continue;
        const ColumnStats& s = stats[c];
        const auto answer = answers[c];
        if ((!answer && s.scored == 0) || answer == Role::Ignore) continue;
        if (!answer) {
            if (header_is(c, HeaderRole::Hours) || header_is(c, HeaderRole::JobNumber)) continue;
            if (header_row && lexicon::is_roster_title(text::key(g.cell(*header_row, c).text))) {
                roster_cols.push_back(c);
                continue;
            }
        }
        const float scored = static_cast<float>(s.scored == 0 ? 1 : s.scored);
        float p = likeness(c).person_sum / scored;
        float site = s.site_sum / scored;
        if (header_is(c, HeaderRole::Person) || header_is(c, HeaderRole::Crew)) p += 0.5f;
        if (header_is(c, HeaderRole::Job)) site += 0.5f;
        if (answer == Role::Person) p = 9.0f;
        if (answer == Role::Job) {
            p = 0.0f;
            site = 9.0f;
        }
        if (!answer && !header_row && p > 0.3f && std::fabs(p - site) < 0.08f) {
            // Too close to call: the assistant may know; otherwise the user is asked.
            std::vector<std::string> samples;
            for (std::size_t r : rows) {
                if (samples.size() == 8) break;
                if (!g.cell(r, c).text.empty()) samples.push_back(g.cell(r, c).text);
            }
            const auto said = ctx.tiebreaker.column_role(titles[c], samples);
            if (said == "person") {
                p = 9.0f;
            } else if (said == "site") {
                p = 0.0f;
                site = 9.0f;
            } else {
                model::push_question(sink.questions,
                                     model::question::ColumnRole{titles[c], {"Person", "Job"}, p > site ? "Person" : "Job"});
            }
        }
        if (p > site && p >= 0.45f)
            person_cols.push_back(c);
        else if (site >= 0.35f)
            job_candidates.push_back({c, site - p});
    }

    // 6. A column headed like a roster holds the people only when nothing else does.
    if (person_cols.empty())
        for (std::size_t c : roster_cols)
            if (stats[c].scored != 0 && likeness(c).person_sum / static_cast<float>(stats[c].scored) >= 0.45f) {
                person_cols.push_back(c);
                break;
            }
    if (person_cols.empty()) return std::nullopt;

    // 7 and 8.
    for (std::size_t c : person_cols) roles[c] = Role::Person;
    std::stable_sort(job_candidates.begin(), job_candidates.end(),
                     [](const JobCandidate& a, const JobCandidate& b) { return a.score > b.score; });
    if (!job_candidates.empty()) {
        roles[job_candidates.front().column] = Role::Job;
    } else {
        for (std::size_t c = 0; c < width; ++c)
            if (header_is(c, HeaderRole::JobNumber)) {
                roles[c] = Role::Job;
                break;
            }
    }
    return roles;
}

}  // namespace crewlark::layout_list
