// What each column of a one-row-per-assignment sheet holds. The user's answer for a column comes
// first, then its header word, then what its cells read as, and for people and job columns the
// likeness scores; a column too close to call on a sheet without headers goes to the assistant
// and, failing an answer, to the user.

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "crewlark/lexicon.hpp"
#include "layout/choice.hpp"
#include "layout/list/list.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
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

// What a column's cells must mostly read as for the cells alone to give it a role: shares of its
// counted cells.
constexpr float kDateShare = 0.5f;            // dates, for the date column
constexpr float kHeadedDateShare = 0.3f;      // dates, under a date header
constexpr float kHeadedDateBonus = 1.0f;      // a date header outweighs any share of dates
constexpr float kWeekdayShare = 0.5f;         // weekday words, for the day column
constexpr float kRangeShare = 0.6f;           // time ranges, for an unheaded time column
constexpr float kStatusShare = 0.9f;          // status words, for an unheaded status column
constexpr float kHeadedRangeShare = 0.3f;     // time ranges, under a time header
constexpr float kHeadedTimeShare = 0.5f;      // times of day, under a start or end header
constexpr float kHoursRangeShare = 0.5f;      // time ranges, under an hours header
constexpr float kClockPairShare = 0.8f;       // clock times, in each of two unheaded neighbours
// People and job columns, by their mean likeness per scored cell.
constexpr float kHeaderBonus = 0.5f;     // a people or job header word adds this much
constexpr float kPersonLikeness = 0.45f;  // a people column reaches this and beats the site likeness
constexpr float kSiteLikeness = 0.35f;    // a job column reaches this
constexpr float kCloseCallFloor = 0.3f;   // on a sheet without headers, a person likeness above this...
constexpr float kCloseCallGap = 0.08f;    // ...this near the site likeness is too close to call

// Step 3: the role a header word gives a column that is still free, from what its cells read as.
// `evidence` gives the column's counts with its time counts; it is asked only where the header
// leaves the role to the cells, as the time counts are costly.
template <typename Evidence>
Role role_by_header(std::optional<HeaderRole> header, const Evidence& evidence) {
    if (!header) {
        const ColumnStats& s = evidence();
        if (share(s.ranges, s) >= kRangeShare) return Role::Time;
        if (share(s.statuses, s) >= kStatusShare) return Role::Status;
        return Role::Ignore;
    }
    switch (*header) {
        case HeaderRole::TimeRange:
            // Under a time header a shift written by its name and hours is as good as the bare hours;
            // a column of single times of day («7:00», «13:00») says when each row's work starts.
            if (share(evidence().ranges + evidence().worded_ranges, evidence()) >= kHeadedRangeShare) return Role::Time;
            return share(evidence().times, evidence()) >= kHeadedTimeShare ? Role::StartTime : Role::Ignore;
        case HeaderRole::Start:
            return share(evidence().times, evidence()) >= kHeadedTimeShare ? Role::StartTime : Role::Ignore;
        case HeaderRole::End:
            return share(evidence().times, evidence()) >= kHeadedTimeShare ? Role::EndTime : Role::Ignore;
        case HeaderRole::Status: return Role::Status;
        case HeaderRole::Note: return Role::Note;
        case HeaderRole::Hours:
            return share(evidence().ranges + evidence().worded_ranges, evidence()) >= kHoursRangeShare ? Role::Time
                                                                                                       : Role::Ignore;
        default: return Role::Ignore;  // people, jobs and dates are decided by their own steps
    }
}

// A heading that numbers one of a series of like columns («1st», «2nd», «Job 1», «Call #2», «2º
// servicio»): the words around the number, and the number. One number only, of one or two digits,
// with at most an ordinal ending after it or a «#» before it.
struct Numbered {
    std::string words;
    int number = 0;
};

std::optional<Numbered> numbered_heading(std::string_view key) {
    std::optional<Numbered> out;
    std::string words;
    std::size_t i = 0;
    while (i < key.size()) {
        const std::size_t end = std::min(key.find(' ', i), key.size());
        std::string_view word = key.substr(i, end - i);
        i = end + 1;
        if (word.empty()) continue;
        std::string_view rest = word;
        if (rest.front() == '#') rest.remove_prefix(1);
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        const std::string_view ending = rest.substr(digits);
        // «st», «nd», «er», «º» (two bytes), «.»: a short ending, no more digits after it.
        const bool ordinal_ending = ending.size() <= 3 && std::none_of(ending.begin(), ending.end(), [](char ch) {
            return (ch >= '0' && ch <= '9') || ch == ':' || ch == '/' || ch == '-';
        });
        if (digits >= 1 && digits <= 2 && ordinal_ending) {
            if (out) return std::nullopt;  // two numbers: no one place in a series
            out = Numbered{{}, std::stoi(std::string(rest.substr(0, digits)))};
            continue;
        }
        if (!words.empty()) words += ' ';
        words += word;
    }
    if (out) out->words = std::move(words);
    return out;
}

// A column that may hold the job: its lead of site likeness over person likeness, or settled as
// the job by the user or the assistant, which puts it before every other.
struct JobColumn {
    std::size_t column;
    float lead;
    bool settled = false;
    bool named = false;  // headed by the job, the client or the subject, not by where it is
};

// How a column leans between people and jobs: its two likenesses, or a side settled outright.
struct Lean {
    float person = 0;
    float site = 0;
    std::optional<Role> settled;  // Person or Job, when the user or the assistant said so
};

// The role decision over one sheet, step by step; each step leaves the columns it gives a role to
// out of the later ones. The evidence that costs most (likeness sums, time counts) is worked out
// only for the columns that come to need it.
class RoleDecision {
public:
    RoleDecision(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                 const std::vector<std::size_t>& rows, std::vector<ColumnStats>& stats, bool evidence_known,
                 CellTexts& texts, layout::Sink& sink, bool people_above)
        : people_above_(people_above),
          ctx_(ctx),
          g_(ctx.grid),
          header_row_(header_row),
          rows_(rows),
          stats_(stats),
          texts_(texts),
          sink_(sink),
          width_(ctx.grid.columns()),
          have_likeness_(stats.size(), evidence_known ? 1 : 0),
          have_times_(stats.size(), evidence_known ? 1 : 0),
          roles_(width_, Role::Ignore),
          titles_(width_),
          answers_(width_),
          headers_(width_) {
        for (std::size_t c = 0; c < width_; ++c) {
            titles_[c] = column_title(g_, header_row_, c);
            answers_[c] = answered_role(ctx_, titles_[c]);
            if (header_row_) headers_[c] = lexicon::header_role(text::key(g_.cell(*header_row_, c).text));
        }
    }

    std::optional<std::vector<Role>> run() {
        date_column();
        day_column();
        roles_by_header_or_cells();
        start_and_end_pairs();
        in_and_out_pairs();
        people_and_job_columns();
        roster_as_people();
        // A tab of its own may name the one person its table is about (a timesheet per engineer); rows
        // may be headed by the person of each block.
        if (person_cols_.empty() && !people_above_ && !(header_row_ && layout::tab_names_site(g_))) return std::nullopt;
        settle_people_and_job();
        return std::move(roles_);
    }

private:
    bool header_is(std::size_t c, HeaderRole h) const { return headers_[c] == h; }
    // A column no step has given a role and that is no weekday column beside the dates.
    bool free(std::size_t c) const { return roles_[c] == Role::Ignore && c != redundant_day_; }

    const ColumnStats& likeness(std::size_t c) {
        if (!have_likeness_[c]) {
            add_likeness(ctx_, rows_, c, stats_[c], texts_);
            have_likeness_[c] = 1;
        }
        return stats_[c];
    }
    const ColumnStats& timed(std::size_t c) {
        if (!have_times_[c]) {
            add_times(ctx_, rows_, c, stats_[c], texts_);
            have_times_[c] = 1;
        }
        return stats_[c];
    }

    // Whether most of a column's cells are a date with its time of day.
    bool stamped(std::size_t c) {
        std::size_t n = 0;
        for (const auto& [id, rows] : texts_.counted_cells(rows_, c))
            if (texts_.times(g_.distinct->text_ids[id]).dated) n += rows;
        return stats_[c].counted > 0 && 2 * n > stats_[c].counted;
    }

    // 1. The date column: the answered one, else the one most made of dates (a header helps; the
    // rightmost wins a tie).
    void date_column() {
        for (std::size_t c = 0; c < width_ && !date_col_; ++c)
            if (answers_[c] == Role::Date) date_col_ = c;
        if (!date_col_) {
            float best = -1;
            for (std::size_t c = 0; c < width_; ++c) {
                const ColumnStats& s = stats_[c];
                if (answers_[c] || s.counted == 0) continue;
                const bool headed = header_is(c, HeaderRole::Date);
                const float sh = share(s.dates, s);
                if (!(s.dates >= 2 || (s.dates == 1 && headed))) continue;
                if (!(sh >= kDateShare || (sh >= kHeadedDateShare && headed))) continue;
                const float score = sh + (headed ? kHeadedDateBonus : 0.0f);
                // Of two equal columns of time stamps (clock in, clock out) the first gives the date:
                // a shift that ends after midnight belongs to the day it started.
                if (score == best && stamped(*date_col_) && stamped(c)) continue;
                if (score >= best) {
                    best = score;
                    date_col_ = c;
                }
            }
        }
        if (date_col_) roles_[*date_col_] = Role::Date;
    }

    // 2. The day column; beside a date column it only repeats the dates and is set aside.
    void day_column() {
        for (std::size_t c = 0; c < width_; ++c)
            if (answers_[c] == Role::Day) {
                roles_[c] = Role::Day;
                return;
            }
        float best = -1;
        std::optional<std::size_t> day_col;
        for (std::size_t c = 0; c < width_; ++c) {
            const ColumnStats& s = stats_[c];
            if (roles_[c] != Role::Ignore || answers_[c] || s.counted == 0) continue;
            const float sh = share(s.weekdays, s);
            if (sh >= kWeekdayShare && sh >= best) {
                best = sh;
                day_col = c;
            }
        }
        if (!day_col) return;
        if (date_col_)
            redundant_day_ = day_col;
        else
            roles_[*day_col] = Role::Day;
    }

    // 3. Roles that an answer, a header word or the cells alone decide.
    void roles_by_header_or_cells() {
        for (std::size_t c = 0; c < width_; ++c) {
            if (!free(c)) continue;
            if (answers_[c]) {
                const Role a = *answers_[c];
                if (a != Role::Date && a != Role::Day && a != Role::Person && a != Role::Job) roles_[c] = a;
                continue;
            }
            if (stats_[c].counted == 0) continue;
            roles_[c] = role_by_header(headers_[c], [&]() -> const ColumnStats& { return timed(c); });
        }
    }

    // 4. Two unheaded neighbours of clock times are a start and an end.
    void start_and_end_pairs() {
        const auto pair_free = [&](std::size_t c) {
            return !headers_[c] && !answers_[c] && roles_[c] == Role::Ignore && stats_[c].counted != 0 &&
                   share(timed(c).clock_times, stats_[c]) >= kClockPairShare;
        };
        for (std::size_t c = 0; c + 1 < width_; ++c)
            if (pair_free(c) && pair_free(c + 1)) {
                roles_[c] = Role::StartTime;
                roles_[c + 1] = Role::EndTime;
                ++c;
            }
    }

    // 4b. «In» and «Out» side by side are a start and an end, as on a time card. «Out» alone is no
    // time header («out» is a status word), so the pair is read here rather than by its header word.
    void in_and_out_pairs() {
        if (!header_row_) return;
        const auto key_at = [&](std::size_t c) { return text::key(g_.cell(*header_row_, c).text); };
        const auto is_in = [](std::string_view k) { return k == "in" || k == "time in" || k == "clock in"; };
        const auto is_out = [](std::string_view k) { return k == "out" || k == "time out" || k == "clock out"; };
        for (std::size_t c = 0; c + 1 < width_; ++c) {
            if (answers_[c] || answers_[c + 1] || !is_in(key_at(c)) || !is_out(key_at(c + 1))) continue;
            if (roles_[c] != Role::StartTime && roles_[c] != Role::Ignore) continue;
            if (roles_[c + 1] != Role::EndTime && roles_[c + 1] != Role::Ignore) continue;
            if (stats_[c + 1].counted == 0 || share(timed(c + 1).times, stats_[c + 1]) < kHeadedTimeShare) continue;
            roles_[c] = Role::StartTime;
            roles_[c + 1] = Role::EndTime;
        }
    }

    // 5. People and the job: each free column by its likenesses, a header word and any answer.
    void people_and_job_columns() {
        for (std::size_t c = 0; c < width_; ++c) {
            if (!free(c)) continue;
            const ColumnStats& s = stats_[c];
            const auto answer = answers_[c];
            if ((!answer && s.scored == 0) || answer == Role::Ignore) continue;
            if (!answer) {
                if (header_is(c, HeaderRole::Hours) || header_is(c, HeaderRole::JobNumber)) continue;
                if (header_row_ && lexicon::is_roster_title(text::key(g_.cell(*header_row_, c).text))) {
                    roster_cols_.push_back(c);
                    continue;
                }
            }
            Lean lean = lean_of(c);
            if (!answer && !header_row_ && lean.person > kCloseCallFloor &&
                std::fabs(lean.person - lean.site) < kCloseCallGap)
                lean.settled = close_call(c, lean);
            if (lean.settled == Role::Person)
                person_cols_.push_back(c);
            else if (lean.settled == Role::Job)
                job_cols_.push_back({c, lean.site - lean.person, true});
            else if (lean.person > lean.site && lean.person >= kPersonLikeness)
                person_cols_.push_back(c);
            else if (lean.site >= kSiteLikeness)
                job_cols_.push_back({c, lean.site - lean.person, false, names_the_job(c)});
        }
    }

    // A column headed by the job, the client or the subject («Job», «Customer», «Obra / Cliente»)
    // rather than by where the job is («Address», «Location»).
    bool names_the_job(std::size_t c) const {
        return header_row_ && header_is(c, HeaderRole::Job) &&
               !lexicon::is_place_header(text::key(g_.cell(*header_row_, c).text));
    }

    Lean lean_of(std::size_t c) {
        const ColumnStats& s = stats_[c];
        const float scored = static_cast<float>(s.scored == 0 ? 1 : s.scored);
        Lean lean;
        lean.person = likeness(c).person_sum / scored;
        lean.site = s.site_sum / scored;
        if (header_is(c, HeaderRole::Person) || header_is(c, HeaderRole::Crew)) lean.person += kHeaderBonus;
        if (header_is(c, HeaderRole::Job)) lean.site += kHeaderBonus;
        if (answers_[c] == Role::Person || answers_[c] == Role::Job) lean.settled = answers_[c];
        return lean;
    }

    // Too close to call: the assistant may know; otherwise the user is asked, and the column is
    // read by its likenesses meanwhile.
    std::optional<Role> close_call(std::size_t c, const Lean& lean) {
        std::vector<std::string> samples;
        for (std::size_t r : rows_) {
            if (samples.size() == 8) break;
            if (!g_.cell(r, c).text.empty()) samples.push_back(g_.cell(r, c).text);
        }
        const auto said = ctx_.tiebreaker.column_role(titles_[c], samples);
        if (said == "person") return Role::Person;
        if (said == "site") return Role::Job;
        model::push_question(sink_.questions, model::question::ColumnRole{titles_[c], {"Person", "Job"},
                                                                          lean.person > lean.site ? "Person" : "Job"});
        return std::nullopt;
    }

    // 6. A column headed like a roster holds the people only when nothing else does.
    void roster_as_people() {
        if (!person_cols_.empty()) return;
        for (std::size_t c : roster_cols_)
            if (stats_[c].scored != 0 &&
                likeness(c).person_sum / static_cast<float>(stats_[c].scored) >= kPersonLikeness) {
                person_cols_.push_back(c);
                return;
            }
    }

    // Beside a column of names, a column whose cells are mostly trade or role titles («Carpenter», «Labourer»,
    // «Superintendent») says what each person does, and one of bare numbers («1045», an employee
    // number) keys the person beside it: neither names anybody.
    void drop_role_columns() {
        if (person_cols_.size() < 2) return;
        std::vector<std::size_t> kept;
        for (std::size_t c : person_cols_) {
            std::size_t filled = 0, roles = 0;
            for (std::size_t r : rows_) {
                const std::string& t = g_.cell(r, c).text;
                if (t.empty()) continue;
                ++filled;
                const std::string_view bare = unicode::trim(t);
                const bool number = !bare.empty() && std::all_of(bare.begin(), bare.end(), [](char ch) {
                    return ch >= '0' && ch <= '9';
                });
                if (number || lexicon::is_placeholder(text::key(t))) ++roles;
            }
            if (filled == 0 || 2 * roles <= filled) kept.push_back(c);
        }
        if (!kept.empty()) person_cols_ = std::move(kept);
    }

    // Whether a column's text is the same on every row of one job: «Area», «Region», «Suburb» beside
    // the job say where it is. Each job must come up on two rows on average to tell.
    bool follows_the_job(std::size_t job, std::size_t c) const {
        std::unordered_map<uint32_t, uint32_t> seen;
        std::size_t both = 0;
        for (std::size_t r : rows_) {
            const uint32_t j = texts_.id(r, job), v = texts_.id(r, c);
            if (j == CellTexts::kEmpty || v == CellTexts::kEmpty) continue;
            ++both;
            const auto [it, fresh] = seen.emplace(j, v);
            if (!fresh && it->second != v) return false;
        }
        return seen.size() >= 2 && both >= 2 * seen.size();
    }

    // Whether a column writes two different texts on rows of one job: several people on one job.
    bool changes_within_a_job(std::size_t job, std::size_t c) const {
        std::unordered_map<uint32_t, uint32_t> seen;
        for (std::size_t r : rows_) {
            const uint32_t j = texts_.id(r, job), v = texts_.id(r, c);
            if (j == CellTexts::kEmpty || v == CellTexts::kEmpty) continue;
            const auto [it, fresh] = seen.emplace(j, v);
            if (!fresh && it->second != v) return true;
        }
        return false;
    }

    // Of several people columns, one whose text follows the job while another's does not names no
    // people: several people work one job, so a people column changes within a job's rows.
    void drop_job_detail_columns(std::size_t job) {
        if (person_cols_.size() < 2) return;
        std::vector<std::size_t> kept, dropped;
        for (std::size_t c : person_cols_) {
            if (answers_[c] == Role::Person || !follows_the_job(job, c))
                kept.push_back(c);
            else
                dropped.push_back(c);
        }
        if (kept.empty() || dropped.empty() ||
            std::none_of(kept.begin(), kept.end(), [&](std::size_t c) { return changes_within_a_job(job, c); }))
            return;
        for (std::size_t c : dropped) roles_[c] = Role::Ignore;
        person_cols_ = std::move(kept);
    }

    // A job column headed by a number of a series («1st | 2nd | 3rd», «Job 1 | Job 2») is one slot of
    // several: each row writes its jobs of the day one to a slot, so every free column of the series
    // holds jobs as well. The series runs without a gap and the job column is in it.
    void numbered_job_columns(std::size_t job) {
        if (!header_row_) return;
        const auto heading = [&](std::size_t c) { return numbered_heading(text::key(g_.cell(*header_row_, c).text)); };
        const auto mine = heading(job);
        if (!mine) return;
        std::vector<std::size_t> series;
        std::vector<int> numbers{mine->number};
        for (std::size_t c = 0; c < width_; ++c) {
            if (c == job || !free(c) || answers_[c]) continue;
            const auto other = heading(c);
            if (!other || other->words != mine->words) continue;
            if (std::find(numbers.begin(), numbers.end(), other->number) != numbers.end()) return;
            series.push_back(c);
            numbers.push_back(other->number);
        }
        if (series.empty()) return;
        std::sort(numbers.begin(), numbers.end());
        if (numbers.back() - numbers.front() + 1 != static_cast<int>(numbers.size())) return;
        for (std::size_t c : series) roles_[c] = Role::Job;
    }

    // 7 and 8. The people columns take their role; the job is the settled column first, else the
    // first headed by the job or its client (an address beside it only says where that job is, and
    // reads more like a site; a later «Job» beside a «Customer» is the kind of work), else the one
    // leaning most to sites (the leftmost of equals), else the first job-number column.
    void settle_people_and_job() {
        drop_role_columns();
        // On a tab that names its site, columns of names under headings that name no job (a trade, a
        // role) are more of its people: the tab is the job.
        if (header_row_ && !person_cols_.empty() && layout::tab_names_site(g_)) {
            std::erase_if(job_cols_, [&](const JobColumn& j) {
                if (j.settled || header_is(j.column, HeaderRole::Job)) return false;
                person_cols_.push_back(j.column);
                return true;
            });
            std::sort(person_cols_.begin(), person_cols_.end());
        }
        for (std::size_t c : person_cols_) roles_[c] = Role::Person;
        std::stable_sort(job_cols_.begin(), job_cols_.end(), [](const JobColumn& a, const JobColumn& b) {
            if (a.settled != b.settled) return a.settled;
            if (a.settled) return false;
            if (a.named != b.named) return a.named;
            if (a.named) return a.column < b.column;
            return a.lead > b.lead;
        });
        if (!job_cols_.empty()) {
            roles_[job_cols_.front().column] = Role::Job;
            drop_job_detail_columns(job_cols_.front().column);
            numbered_job_columns(job_cols_.front().column);
            return;
        }
        for (std::size_t c = 0; c < width_; ++c)
            if (header_is(c, HeaderRole::JobNumber)) {
                roles_[c] = Role::Job;
                return;
            }
    }

    bool people_above_;
    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    std::optional<std::size_t> header_row_;
    const std::vector<std::size_t>& rows_;
    std::vector<ColumnStats>& stats_;
    CellTexts& texts_;
    layout::Sink& sink_;
    std::size_t width_;
    std::vector<char> have_likeness_, have_times_;
    std::vector<Role> roles_;
    std::vector<std::string> titles_;
    std::vector<std::optional<Role>> answers_;
    std::vector<std::optional<HeaderRole>> headers_;
    std::optional<std::size_t> date_col_;
    std::optional<std::size_t> redundant_day_;
    std::vector<std::size_t> person_cols_, roster_cols_;
    std::vector<JobColumn> job_cols_;
};

}  // namespace

std::string_view role_label(Role role) {
    switch (role) {
        case Role::Date: return "Date";
        case Role::EndDate: return "End date";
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
            // «M-W», «Th-F»: the days of a job in a week, a day column's cell like one weekday.
            const bool days = !tok && !w.status_word && texts.day_range(distinct.text_ids[id]);
            if (days) s.weekdays += n;
            if (!w.status_word && !w.unstaffed && !tok && !days) s.scored += n;
        }
    }
    return stats;
}

void add_times(const layout::SheetCtx& ctx, const std::vector<std::size_t>& rows, std::size_t c, ColumnStats& s,
               CellTexts& texts) {
    s.ranges = 0;
    s.times = 0;
    s.clock_times = 0;
    s.worded_ranges = 0;
    for (const auto& [id, n] : texts.counted_cells(rows, c)) {
        const TimeFacts& t = texts.times(ctx.grid.distinct->text_ids[id]);
        if (t.range) s.ranges += n;
        if (t.worded_range) s.worded_ranges += n;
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
                                              bool evidence_known, CellTexts& texts, layout::Sink& sink,
                                              bool people_above) {
    return RoleDecision(ctx, header_row, rows, stats, evidence_known, texts, sink, people_above).run();
}

}  // namespace crewlark::layout_list
