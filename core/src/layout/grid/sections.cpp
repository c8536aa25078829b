// Sections: one block of the sheet under each run of day headers, with its rows, its label column
// and the sub-columns under each day.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "layout/grid/grid.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"
#include "layout/grid/internal.hpp"

namespace crewlark::layout_grid {

namespace {

constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();

// The least header row laid over each column, for the bottom of every block: a range of columns
// takes the least of the rows laid over it, and a query gives the least row over a range. Runs are
// laid from the bottom of the sheet up, so each block finds the nearest header below it over its
// columns in logarithmic time, however many blocks the sheet has.
class LeastRow {
public:
    explicit LeastRow(std::size_t width) : n_(std::max<std::size_t>(width, 1)), tag_(4 * n_, kNoRow), sub_(4 * n_, kNoRow) {}
    void lay(std::size_t lo, std::size_t hi, std::size_t row) { lay(1, 0, n_ - 1, lo, std::min(hi, n_ - 1), row); }
    std::size_t least(std::size_t lo, std::size_t hi) const { return least(1, 0, n_ - 1, lo, std::min(hi, n_ - 1)); }

private:
    void lay(std::size_t node, std::size_t l, std::size_t r, std::size_t lo, std::size_t hi, std::size_t row) {
        if (hi < l || r < lo || lo > hi) return;
        sub_[node] = std::min(sub_[node], row);
        if (lo <= l && r <= hi) {
            tag_[node] = std::min(tag_[node], row);
            return;
        }
        const std::size_t m = l + (r - l) / 2;
        lay(2 * node, l, m, lo, hi, row);
        lay(2 * node + 1, m + 1, r, lo, hi, row);
    }
    std::size_t least(std::size_t node, std::size_t l, std::size_t r, std::size_t lo, std::size_t hi) const {
        if (hi < l || r < lo || lo > hi) return kNoRow;
        if (lo <= l && r <= hi) return sub_[node];
        const std::size_t m = l + (r - l) / 2;
        return std::min({tag_[node], least(2 * node, l, m, lo, hi), least(2 * node + 1, m + 1, r, lo, hi)});
    }

    std::size_t n_;
    std::vector<std::size_t> tag_;  // the least row laid over the whole of a node's columns
    std::vector<std::size_t> sub_;  // the least row laid over any of a node's columns
};

// For each run, the header row of the nearest run below it whose columns overlap [left, right).
std::vector<std::size_t> bottoms(const std::vector<Run>& runs, const std::vector<std::pair<std::size_t, std::size_t>>& bands,
                                 std::size_t width) {
    std::vector<std::size_t> out(runs.size(), kNoRow);
    LeastRow laid(width);
    // Runs stand by row; take one row of runs at a time from the bottom, querying before laying, so
    // a run never finds a run of its own row.
    std::size_t end = runs.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && runs[begin - 1].row == runs[end - 1].row) --begin;
        for (std::size_t i = begin; i < end; ++i) {
            const auto [left, right] = bands[i];
            if (left < right) out[i] = laid.least(left, right - 1);
        }
        for (std::size_t i = begin; i < end; ++i) laid.lay(runs[i].cols.front(), runs[i].cols.back(), runs[i].row);
        end = begin;
    }
    return out;
}

// Whether the row under the header names the sub-columns («AM | PM», «Job | Hrs»).
bool is_sub_header_row(const grid::Grid& g, std::size_t row, std::size_t first, std::size_t right) {
    std::size_t known = 0;
    for (std::size_t c = first; c < right; ++c) {
        const std::string& t = g.text_or_empty(row, c);
        if (t.empty()) continue;
        if (!sub_header_word(text::key(t))) return false;
        ++known;
    }
    return known >= 2;
}

// A number of one or two digits alone in a cell: a count or a row's number, too short for a job's.
bool is_row_number(std::string_view t) {
    t = unicode::trim(t);
    return !t.empty() && t.size() <= 2 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The column left of the run whose texts look most like names or sites, leaning to the right.
std::optional<std::size_t> best_label_column(const layout::SheetCtx& ctx, detail::TextReadings& texts, std::size_t left,
                                             std::size_t first_col, std::size_t first_row, std::size_t end_row,
                                             const std::vector<std::size_t>& passed_over = {}) {
    const grid::Grid& g = ctx.grid;
    std::optional<std::size_t> best;
    float best_score = 0;
    for (std::size_t c = left; c < first_col; ++c) {
        if (std::find(passed_over.begin(), passed_over.end(), c) != passed_over.end()) continue;
        float sum = 0;
        std::size_t n = 0;
        for (std::size_t r = first_row; r < end_row; ++r) {
            const std::string& t = g.text_or_empty(r, c);
            if (t.empty() || ctx.is_used(r, c) || lexicon::is_total_label(text::key(t))) continue;
            // A row's number («1», «12» under «Nº») names nobody and no job.
            if (is_row_number(t)) continue;
            const float person = texts.person_score(t);
            const float site = texts.site_score(t);
            sum += std::isnan(site) ? person : std::max(person, site);
            ++n;
        }
        if (n == 0) continue;
        const float count = static_cast<float>(n);
        const float mean = sum / count;
        const float score = 0.001f * static_cast<float>(c) + mean * count;
        if (!best || score > best_score) {
            best = c;
            best_score = score;
        }
    }
    return best;
}

// «Foreman», «Lead», «Super»: a header over the one person who runs a job all week.
bool is_lead_header(std::string_view key) {
    static constexpr std::string_view kWords[] = {
        "foreman",   "foremen",       "lead",           "leads",       "crew lead",  "crew leader", "lead man",
        "leadman",   "lead carpenter", "team lead",     "super",       "supt",       "supervisor",  "superintendent",
        "capataz",   "encargado",     "mayordomo",      "foreman/lead", "lead/foreman"};
    const std::string_view k = unicode::trim(text::strip_back(key, " #.:"));
    return std::find(std::begin(kWords), std::end(kWords), k) != std::end(kWords);
}

// A job board with a foreman column («Job # | Job | Foreman | Mon …»): the column headed as the job
// names the rows, whatever the foreman column's names score, and the foreman column is the lead.
// Without a job header, the rows are named by the likeliest other column, never the foreman's or a
// job-number column. A board whose header names no foreman column is left as it was.
void job_and_lead(const layout::SheetCtx& ctx, detail::TextReadings& texts, std::size_t header_row, std::size_t left,
                  std::size_t first_col, Section& s) {
    const grid::Grid& g = ctx.grid;
    std::optional<std::size_t> job, lead;
    std::vector<std::size_t> not_label;
    for (std::size_t c = left; c < first_col; ++c) {
        const std::string& t = g.text_or_empty(header_row, c);
        if (t.empty()) continue;
        const std::string k = text::key(t);
        const auto role = lexicon::header_role(k);
        if (is_lead_header(k)) {
            if (!lead) lead = c;
            not_label.push_back(c);
        } else if (role == lexicon::HeaderRole::Job) {
            if (!job) job = c;
        } else if (role) {
            not_label.push_back(c);  // a job number, hours, notes: no name of the row
        }
    }
    if (!lead) return;
    if (!job) job = best_label_column(ctx, texts, left, first_col, s.first_row, s.end_row, not_label);
    if (!job) return;
    s.label = job;
    s.lead = lead;
}

// Whether the lead column's names stand among the crew in the day cells of most of its rows: the
// office writes the whole crew in the days, lead included, and the column only says who is in charge.
bool lead_among_crew(const layout::SheetCtx& ctx, detail::TextReadings& texts, const Run& run, const Section& s) {
    const grid::Grid& g = ctx.grid;
    std::size_t rows = 0, listed = 0;
    for (std::size_t r = s.first_row; r < s.end_row; ++r) {
        const std::string& t = g.text_or_empty(r, *s.lead);
        if (t.empty() || ctx.is_used(r, *s.lead)) continue;
        const cells::Parsed& lead = texts.parse(t, cells::Mode::People);
        if (lead.items.empty() || lead.status) continue;
        ++rows;
        const std::string key = text::key(lead.items.front().text);
        const bool found = std::any_of(run.cols.begin(), run.cols.end(), [&](std::size_t c) {
            const std::string& day = g.text_or_empty(r, c);
            if (day.empty()) return false;
            const cells::Parsed& crew = texts.parse(day, cells::Mode::People);
            return std::any_of(crew.items.begin(), crew.items.end(),
                               [&](const cells::Item& item) { return text::key(item.text) == key; });
        });
        if (found) ++listed;
    }
    return rows >= 2 && 2 * listed > rows;
}

// A roster whose key defines the codes in its cells, with a column headed as the people («Employee»,
// «Name») and the rows named by one headed as the place («Location», «Team»): the codes are never
// people, so the rows are the people's, and the place column only says where their shifts are.
void people_beside_places(const layout::SheetCtx& ctx, std::size_t header_row, std::size_t left,
                          std::size_t first_col, Section& s) {
    if (ctx.codes.empty() || !s.label || s.lead) return;
    const auto role_of = [&](std::size_t c) { return lexicon::header_role(text::key(ctx.grid.text_or_empty(header_row, c))); };
    const auto label_role = role_of(*s.label);
    if (label_role != lexicon::HeaderRole::Job && label_role != lexicon::HeaderRole::Crew) return;
    for (std::size_t c = left; c < first_col; ++c)
        if (role_of(c) == lexicon::HeaderRole::Person) {
            s.label = c;
            return;
        }
}

// A figure of hours alone in a cell («8», «4.5», «7,5»): a day's at most, so that job numbers
// («2231») written in the days are never taken for hours.
bool is_hours_figure(std::string_view t) {
    t = unicode::trim(t);
    if (t.empty() || t.size() > 5) return false;
    double whole = 0, scale = 0;
    for (char ch : t) {
        if (ch >= '0' && ch <= '9') {
            if (scale == 0) whole = whole * 10 + (ch - '0');
            else scale *= 10;
        } else if ((ch == '.' || ch == ',') && scale == 0) {
            scale = 1;
        } else {
            return false;
        }
    }
    return std::isdigit(static_cast<unsigned char>(t.front())) && whole <= 24;
}

// A timesheet: a column headed as the people and one headed as the job or site left of the days,
// and the day cells holding mostly figures of hours. The figures name nobody and no job, so the rows
// are the people's, and the job column says where each row's hours were worked; the person's name
// is often written only on the first of their rows.
void people_beside_jobs(const layout::SheetCtx& ctx, const Run& run, std::size_t left, Section& s) {
    if (s.lead) return;
    const grid::Grid& g = ctx.grid;
    std::optional<std::size_t> person, job;
    for (std::size_t c = left; c < run.cols.front(); ++c) {
        const auto role = lexicon::header_role(text::key(g.text_or_empty(run.row, c)));
        if (role == lexicon::HeaderRole::Person && !person) person = c;
        if (role == lexicon::HeaderRole::Job && !job) job = c;
    }
    if (!person || !job) return;
    std::size_t filled = 0, figures = 0;
    for (std::size_t r = s.first_row; r < s.end_row; ++r)
        for (std::size_t c : run.cols) {
            const std::string& t = g.text_or_empty(r, c);
            if (t.empty() || ctx.is_used(r, c)) continue;
            ++filled;
            if (is_hours_figure(t)) ++figures;
        }
    if (figures < 4 || 10 * figures < 6 * filled) return;
    s.label = person;
    s.place = job;
}

// Whether most of a column's texts in the block read as time spans.
bool is_time_column(const grid::Grid& g, std::size_t c, std::size_t first_row, std::size_t end_row) {
    std::size_t texts = 0, spans = 0;
    for (std::size_t r = first_row; r < end_row; ++r) {
        const std::string& t = g.text_or_empty(r, c);
        if (t.empty()) continue;
        ++texts;
        if (times::parse_range(t)) ++spans;
    }
    return texts > 0 && 10 * spans >= 6 * texts;
}

}  // namespace

std::vector<Section> build_sections(const layout::SheetCtx& ctx, const std::vector<Run>& runs) {
    detail::TextReadings texts(ctx);
    return detail::build_sections(ctx, runs, texts);
}

std::vector<Section> detail::build_sections(const layout::SheetCtx& ctx, const std::vector<Run>& runs,
                                            TextReadings& texts) {
    const grid::Grid& g = ctx.grid;
    const std::size_t rows = g.rows();
    const std::size_t width = g.columns();

    std::vector<std::pair<std::size_t, std::size_t>> bands(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool before_same = i > 0 && runs[i - 1].row == runs[i].row;
        const bool after_same = i + 1 < runs.size() && runs[i + 1].row == runs[i].row;
        bands[i] = {before_same ? runs[i - 1].cols.back() + 1 : 0, after_same ? runs[i + 1].cols.front() : width};
    }
    const std::vector<std::size_t> below = bottoms(runs, bands, width);

    std::vector<Section> sections;
    sections.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const auto [left, right] = bands[i];
        Section s;
        s.header_row = run.row;
        s.end_row = below[i] == kNoRow ? rows : below[i];

        const std::size_t next = run.row + 1;
        const bool sub_header = next < s.end_row && next < rows && is_sub_header_row(g, next, run.cols.front(), right);
        s.first_row = sub_header ? run.row + 2 : run.row + 1;

        if (left < run.cols.front() && s.first_row < s.end_row) {
            s.label = best_label_column(ctx, texts, left, run.cols.front(), s.first_row, s.end_row);
            job_and_lead(ctx, texts, run.row, left, run.cols.front(), s);
            if (s.lead) s.lead_in_crew = lead_among_crew(ctx, texts, run, s);
            people_beside_places(ctx, run.row, left, run.cols.front(), s);
            people_beside_jobs(ctx, run, left, s);
        }
        // A block beside another without names of its own shares the names of the block before it.
        // Sections stand in row order, so the latest one of this header row is the one just made.
        if (!s.label && !sections.empty() && sections.back().header_row == run.row) s.label = sections.back().label;

        std::size_t stride = 1;
        if (run.cols.size() > 1) {
            std::vector<std::size_t> gaps;
            for (std::size_t k = 1; k < run.cols.size(); ++k) gaps.push_back(run.cols[k] - run.cols[k - 1]);
            std::sort(gaps.begin(), gaps.end());
            stride = gaps[gaps.size() / 2];
        }

        for (std::size_t k = 0; k < run.cols.size(); ++k) {
            const std::size_t c = run.cols[k];
            std::size_t end;
            if (k + 1 < run.cols.size()) {
                end = run.cols[k + 1];
            } else {
                end = std::min(c + stride, right);
                for (std::size_t x = c + 1; x < end; ++x)
                    if (g.filled_inside(run.row, x) && !g.merged_copy_of_left(run.row, x)) {
                        end = x;
                        break;
                    }
            }
            Day day;
            day.date = run.dates[k];
            if (k < run.spans.size()) day.span = run.spans[k];
            std::size_t number = 0;
            for (std::size_t x = c; x < end; ++x) {
                if (s.label && *s.label == x) continue;
                std::optional<SubRole> role;
                if (sub_header) role = sub_header_word(text::key(g.text_or_empty(next, x)));
                if (!role) {
                    if (number == 0 || s.first_row >= s.end_row)
                        role = SubRole::Entry;
                    else
                        role = is_time_column(g, x, s.first_row, s.end_row) ? SubRole::Time : SubRole::Entry;
                }
                day.subs.push_back({x, *role});
                ++number;
            }
            s.days.push_back(std::move(day));
        }
        sections.push_back(std::move(s));
    }
    return sections;
}

}  // namespace crewlark::layout_grid
