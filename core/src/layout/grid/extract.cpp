// Extraction: the sections' cells turned into work entries, status entries and open slots, with the
// weekday questions of the headers, the crew-name notes, the column readings and the arrangement.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "crewlark/cells.hpp"
#include "crewlark/calendar.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/dates.hpp"
#include "layout/choice.hpp"
#include "layout/crew_legend.hpp"
#include "layout/grid/grid.hpp"
#include "layout/joiners.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"
#include "layout/grid/internal.hpp"

namespace crewlark::layout_grid {

namespace {

using namespace std::string_view_literals;

// What a row says for one day outside its entry cells.
// A banner merged over several people of a day that sends them all to the firm's own place.
struct Gathering {
    std::size_t column, first, last;  // the day's column and the rows the banner covers
    std::string place;                // where it sends the crew, as written
};

struct DayFacts {
    std::optional<std::string> note;
    std::optional<times::Span> span;
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::optional<uint16_t> lone_start;  // a start time with no end beside it
};

std::optional<model::Part> part_of(SubRole r) {
    if (r == SubRole::Morning) return model::Part::Am;
    if (r == SubRole::Afternoon) return model::Part::Pm;
    return std::nullopt;
}

bool is_entry_role(SubRole r) { return r == SubRole::Morning || r == SubRole::Afternoon || r == SubRole::Entry; }

// Whether a cell holds a tick and nothing else («✓», «✔», «☑»): the person is there that day, at the
// place the row or the tab stands for.
bool is_tick(std::string_view t) {
    t = unicode::trim(t);
    return t == "\u2713" || t == "\u2714" || t == "\u2611" || t == "\u2705" || t == "\U0001F5F8";
}

// A row label such as «Shift» or «Hours» heads the times of the people below it; it is no person.
bool names_hours(std::string_view label) {
    using lexicon::HeaderRole;
    const auto role = lexicon::header_role(text::key(label));
    return role == HeaderRole::TimeRange || role == HeaderRole::Start || role == HeaderRole::End ||
           role == HeaderRole::Hours;
}

// A row label that is a column word («Start», «Hours», «Date», and beside people «Notes» or «Job»)
// heads the sheet's own figures for the rows around it: it is no person and no job.
bool names_figures(std::string_view key, bool jobs) {
    using lexicon::HeaderRole;
    const auto role = lexicon::header_role(key);
    if (!role) return false;
    switch (*role) {
        case HeaderRole::Start:
        case HeaderRole::End:
        case HeaderRole::TimeRange:
        case HeaderRole::Hours:
        case HeaderRole::Date:
        case HeaderRole::Weekday: return true;
        // A column or row headed «Notes» holds what is said of the day on any board, never a job.
        case HeaderRole::Note: return true;
        case HeaderRole::Job:
        case HeaderRole::JobNumber: return !jobs;
        default: return false;
    }
}

class Extraction {
public:
    Extraction(const layout::SheetCtx& ctx, bool jobs, detail::TextReadings& texts)
        : ctx_(ctx), g_(ctx.grid), jobs_(jobs), texts_(texts) {}

    void weekday_questions(const std::vector<Run>& runs) {
        week_notes(runs);
        // One note names every year the written weekdays chose («2025 and 2026» across New Year).
        std::set<int> years;
        for (const Run& run : runs) years.insert(run.weekday_years.begin(), run.weekday_years.end());
        for (const Run& run : runs) {
            if (!run.weekday_years.empty())
                sink_.note(fmt::format("The day headers name their weekdays as in {0}, so I read the dates as {0}.",
                                       layout::years_text(years)));
            for (std::size_t i = 0; i < run.tokens.size(); ++i) {
                if (!run.by_place.empty() && run.by_place[i])
                    sink_.note(fmt::format("The day header \u201c{}\u201d lies outside the week of the headers beside "
                                           "it; read it as {}.",
                                           text::clean(g_.text_or_empty(run.row, run.cols[i])),
                                           calendar::format(run.resolved[i], "%a %-m/%-d")));
                const auto written = dates::written_weekday(run.tokens[i]);
                if (!written || dates::number(*written) == calendar::weekday(run.resolved[i])) continue;
                model::push_question(sink_.questions,
                                     model::question::WeekdayMismatch{
                                         text::clean(g_.text_or_empty(run.row, run.cols[i])), run.resolved[i]});
            }
        }
    }

    // Weekday headers take their dates from a week title: a week number says so, with the days it
    // gave (all the runs it placed, a second week under it too); a week number not taken says why.
    void week_notes(const std::vector<Run>& runs) {
        layout::WeekNotes notes;
        for (const Run& run : runs)
            if (run.weekdays_only)
                for (const Date d : run.dates) notes.placed(run.placed_by, d);
        notes.write(sink_, ctx_);
    }

    // The labels of the sheet's people rows written with no bracket, by key: a person moved for some
    // days is often written again with a remark («Zac Bell (from service)») under another block.
    void plain_labels(const std::vector<Section>& sections) {
        if (jobs_) return;
        // Most sheets write no remark after a name: spare keying every label.
        const bool any_remark = std::any_of(sections.begin(), sections.end(), [&](const Section& s) {
            if (!s.label) return false;
            for (std::size_t r = s.first_row; r < s.end_row; ++r)
                if (const std::string& t = g_.text_or_empty(r, *s.label); !t.empty() && t.back() == ')') return true;
            return false;
        });
        if (!any_remark) return;
        for (const Section& s : sections) {
            if (!s.label) continue;
            for (std::size_t r = s.first_row; r < s.end_row; ++r) {
                const std::string& t = g_.text_or_empty(r, *s.label);
                if (!t.empty() && t.find('(') == std::string::npos) plain_labels_.emplace(text::key(t), t);
            }
        }
    }

    // The plain label a label with a bracketed remark after it stands for: the same person when
    // the sheet writes the name before the bracket as another row's whole label; a remark that says
    // the person is not on the staff stays with the name.
    std::optional<std::string> plain_label_before_remark(std::string_view label) const {
        if (plain_labels_.empty()) return std::nullopt;
        const std::string_view t = unicode::trim(label);
        const std::size_t open = t.find('(');
        if (open == std::string_view::npos || open == 0 || t.back() != ')') return std::nullopt;
        const std::string_view inside = t.substr(open + 1, t.size() - open - 2);
        if (lexicon::marks_outside_worker(text::key(inside))) return std::nullopt;
        const auto it = plain_labels_.find(text::key(unicode::trim(t.substr(0, open))));
        if (it == plain_labels_.end()) return std::nullopt;
        return it->second;
    }

    void section(const Section& s) {
        for (const Day& d : s.days) sink_.dates.insert(d.date);
        const std::string column_name = s.label ? text::clean(g_.text_or_empty(s.header_row, *s.label)) : std::string();

        std::vector<layout::LabelEntry> labels = label_entries(s);
        const uint32_t block_row = g_.columns() > 0 ? g_.cell_ref(s.header_row, 0).row : 0;
        layout::fill_down_labels(labels, column_name, sink_, block_row, ctx_.answers);
        if (!jobs_)
            for (layout::LabelEntry& entry : labels)
                if (const auto bare = plain_label_before_remark(entry.text)) entry.text = *bare;
        closed_ = closed_days(s, labels);
        // A board of jobs closed for a day (a holiday over every job) gives its whole crew the day off:
        // the people are those the rest of the board names.
        if (jobs_ && s.label)
            for (std::size_t i = 0; i < s.days.size(); ++i)
                if (closed_[i] && closed_text_[i] && !lexicon::says_weather(text::key(g_.texts()[*closed_text_[i]])) &&
                    !s.days[i].subs.empty())
                    sink_.everyone(s.days[i].date, model::Status::Holiday, {}, std::nullopt,
                                   g_.cell_ref(s.header_row, s.days[i].subs.front().column));
        section_ = &s;
        labels_ = &labels;
        find_places(s);
        resolve_repeats(s, labels);
        for (const layout::LabelEntry& entry : labels) {
            const std::vector<std::string> crew =
                    jobs_ || !lexicon::names_vehicle(text::key(entry.text)) ? std::vector<std::string>() : vehicle_crew(entry.text);
            if (crew.empty()) {
                row(s, entry);
                continue;
            }
            for (const std::string& member : crew) {
                layout::LabelEntry one = entry;
                one.text = member;
                row(s, one);
            }
        }
        split_days();
    }

    layout::Candidate finish(const std::vector<Run>& runs, const std::vector<Section>& sections, bool transposed) {
        // Every block the reader used, so that a second week below the first is listed too.
        settle_unrostered();
        sink_.give_everyone(ctx_.crews);
        for (std::size_t i = 0; i < sections.size(); ++i)
            column_readings(sections[i], i > 0 ? &sections[i - 1] : nullptr);
        layout::Candidate c;
        static_cast<layout::Gathered&>(c) = std::move(sink_);
        c.arrangement = arrangement(g_, runs);
        const int stored = 1 + (transposed ? 1 : 0) + (jobs_ ? 2 : 0);
        c.layout = static_cast<model::Layout>(stored);
        return c;
    }

private:
    // Where each row's shifts are worked, on a sheet whose legend names shifts by the time of day
    // alone («D = Day 0700-1530»): the row's own cell in a column headed as the job, site or team, else
    // the heading of the part of the block the row stands in (a row with a label and no day filled,
    // «WESTGATE TUNNEL - PKG 3»).
    void find_places(const Section& s) {
        places_.clear();
        if (s.place) {
            for (std::size_t r = s.first_row; r < s.end_row; ++r)
                if (const std::string& t = g_.text_or_empty(r, *s.place); !t.empty()) places_[r] = coded_place(t);
            return;
        }
        if (jobs_ || !s.label || s.days.empty() || s.days.front().subs.empty()) return;
        if (!ticks_)
            ticks_ = std::any_of(g_.texts().begin(), g_.texts().end(), [](const std::string& t) { return is_tick(t); });
        // Hours under the days of a site's tab are worked at the site, as ticks are.
        if (!*ticks_ && !site_tab() && !std::any_of(ctx_.codes.by_key.begin(), ctx_.codes.by_key.end(), [](const auto& c) {
                return c.second.kind == layout::CodeMeaning::Kind::Shift;
            }))
            return;
        // A tab of a workbook kept as a tab per site is the place of every row that names no other.
        const std::string tab = layout::tab_names_site(g_) ? g_.name : std::string();
        std::optional<std::size_t> job_column;
        for (std::size_t c = 0; c < s.days.front().subs.front().column && !job_column; ++c) {
            const auto role = lexicon::header_role(text::key(g_.text_or_empty(s.header_row, c)));
            if (c != *s.label && (role == lexicon::HeaderRole::Job || role == lexicon::HeaderRole::Crew)) job_column = c;
        }
        std::string heading;
        for (std::size_t r = s.first_row; r < s.end_row; ++r) {
            if (job_column) {
                if (const std::string& t = g_.text_or_empty(r, *job_column); !t.empty()) places_[r] = coded_place(t);
                continue;
            }
            const std::string& label = g_.text_or_empty(r, *s.label);
            if (!label.empty() && !ctx_.is_used(r, *s.label) && !has_data(s, r) &&
                !lexicon::is_total_label(text::key(label)))
                heading = heading_place(label);
            else if (!heading.empty())
                places_[r] = heading;
            else if (!tab.empty())
                places_[r] = tab;
        }
    }

    // The place a heading names: the legend's name for a code the heading writes («HH - HALCYON
    // HOUSE»), else its short code when it writes one in brackets («ST TEILO HOSPITAL (STH)»), so that
    // the shifts and the cells that write the code are one job; else the heading itself.
    std::string heading_place(std::string_view label) const {
        std::size_t i = 0;
        while (i < label.size()) {
            while (i < label.size() && (label[i] == ' ' || label[i] == '(' || label[i] == ')' || label[i] == ',')) ++i;
            std::size_t j = i;
            while (j < label.size() && label[j] != ' ' && label[j] != '(' && label[j] != ')' && label[j] != ',') ++j;
            const std::string_view word = label.substr(i, j - i);
            const bool bracketed = i > 0 && label[i - 1] == '(' && j < label.size() && label[j] == ')';
            if (layout::is_code_form(word) && word != "-") {
                if (const auto* m = ctx_.codes.find(text::key(word)); m && m->kind == layout::CodeMeaning::Kind::Work)
                    return m->job.empty() ? std::string(word) : m->job;
                if (bracketed) return std::string(word);
            }
            i = j;
        }
        return text::clean(label);
    }

    // The place the nearest heading above the row names within its section (a row with a label and
    // no day filled), or nothing.
    std::string heading_above(const Section& s, std::size_t r) {
        if (!s.label) return {};
        for (std::size_t above = r; above-- > s.first_row;) {
            const std::string& label = g_.text_or_empty(above, *s.label);
            if (label.empty() || ctx_.is_used(above, *s.label) || has_data(s, above)) continue;
            if (lexicon::is_total_label(text::key(label))) return {};
            return heading_place(label);
        }
        return {};
    }

    // A place written in a column of its own: what the legend calls it when it is a code the legend
    // gives a place, so that it and the cells that write the code are one job.
    std::string coded_place(std::string_view t) const {
        if (const auto* m = ctx_.codes.find(text::key(t)); m && m->kind == layout::CodeMeaning::Kind::Work && !m->job.empty())
            return m->job;
        return text::clean(t);
    }

    // Whether some cell of the row under the section's days is filled and not part of a crew list or
    // roster. Beside people, a bare figure («8», «7.5») is no job: a row of them holds no day's work.
    // A banner merged down a day («RAINED OUT» over every row) is no row's own data: a section's
    // heading row («MOW CREW A») it runs through stays a heading.
    bool has_data(const Section& s, std::size_t r) {
        // On a tab named by its site, a figure under a day is the hours the row's person works there.
        const bool figures_worked = s.place || (!jobs_ && site_tab());
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs)
                if (g_.filled_inside(r, sub.column) && !ctx_.is_used(r, sub.column) &&
                    (jobs_ || figures_worked || !is_bare_figure(g_.text_or_empty(r, sub.column))) && !in_banner(r, sub.column))
                    return true;
        return false;
    }

    // A label of many words whose days hold entries names its row, as a job headed with its customer
    // and address («Wash Park Remodel (Keller) – 1108 S Gaylord St»): only a remark's opening word or
    // a sentence's length makes such a row a remark.
    bool long_name_of_a_row(const Section& s, std::size_t r, std::string_view label) {
        if (label.size() >= 71 || !has_data(s, r)) return false;
        std::size_t words = 0, end = 0;
        while (end < label.size() && words < 8) {
            const std::size_t space = label.find(' ', end);
            end = space == std::string_view::npos ? label.size() : space + 1;
            ++words;
        }
        return !layout::is_footer_text(unicode::trim(label.substr(0, end)));
    }

    // A line of a key under a job board («LD - Lou DiMarco (service)», «RP = Raj Patel»): its first
    // word is a short code the board's cells write for a person, so it defines that code and is no job.
    bool defines_cell_code(const Section& s, std::string_view label) {
        std::size_t cut = std::string_view::npos;
        for (std::string_view sep : {" - "sv, " \u2013 "sv, " = "sv, "="sv, ": "sv})
            cut = std::min(cut, label.find(sep));
        if (cut == std::string_view::npos) return false;
        const std::string code = text::key(unicode::trim(label.substr(0, cut)));
        if (code.empty() || code.size() > 4 || code.find(' ') != std::string::npos) return false;
        return board_people(s).contains(code);
    }

    // A phone list typed beside or under the grid («Gord | 250-555-0164», «Ray cell 704-555-0177 / shop
    // 704-555-0100») says how to reach people, not where they work: a row whose texts hold a phone number
    // and whose days hold nothing else is no row of the schedule.
    bool contact_line(const Section& s, std::size_t r, std::string_view label) const {
        bool phone = !label.empty() && classify::holds_phone_number(label);
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs) {
                if (!is_entry_role(sub.role)) continue;
                const std::string& t = g_.text_or_empty(r, sub.column);
                if (t.empty() || ctx_.is_used(r, sub.column) || in_banner(r, sub.column)) continue;
                if (!classify::is_phone_number(t)) return false;
                phone = true;
            }
        return phone;
    }

    // A number too short or too odd for a job's number: hours, a count, a decimal.
    static bool is_bare_figure(std::string_view t) {
        bool digit = false;
        for (char c : t) {
            if (c >= '0' && c <= '9') digit = true;
            else if (c != '.' && c != ',' && c != ' ') return false;
        }
        return digit && !lexicon::is_job_number(text::key(t));
    }

    // Whether a row of a job board holds only figures under its days, two or more («Men on NC: 8 9 9»):
    // a count of heads, where a job's cells name people.
    bool counts_only(const Section& s, std::size_t r) const {
        std::size_t figures = 0;
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs) {
                if (!is_entry_role(sub.role)) continue;
                const std::string& t = g_.text_or_empty(r, sub.column);
                if (t.empty()) continue;
                if (!is_bare_figure(t)) return false;
                ++figures;
            }
        return figures >= 2;
    }

    // «Holiday» or «Closed» alone in a cell. Other words of no work («done», «x») say nothing of the
    // other rows.
    static bool says_holiday(const std::string& text, const cells::Parsed& cell) {
        if (!cell.items.empty()) return false;
        if (cell.status) return cell.status->status == model::Status::Holiday;
        if (!cell.inactive) return false;
        const std::string key = text::key(text);
        return key.find("closed") != std::string::npos || key.find("cerrado") != std::string::npos;
    }

    // Whether a cell under a job names someone who works it («Pierre (walkways, stat pay)»), whatever
    // its note says of the day.
    // Whether a cell says nobody works that day: its words do and it names no site, or one of its
    // pieces is itself the closure («SNOW DAY / NEVADA — no work, stay home»), whatever the rest names.
    bool closes_day(const std::string& t, const cells::Parsed& cell) {
        if (texts_.says_closure(t)) return true;
        return std::any_of(cell.items.begin(), cell.items.end(),
                           [](const cells::Item& item) { return lexicon::says_closure(text::key(item.text)); });
    }

    // A banner that writes its closure among its pieces («SNOW DAY / NEVADA — no work»: the same day in
    // two languages) names a worker only by a name the board writes in another cell too.
    bool names_worker(const cells::Parsed& cell, const Section& s) {
        if (!jobs_) return false;
        const bool banner = std::any_of(cell.items.begin(), cell.items.end(),
                                        [](const cells::Item& item) { return lexicon::says_closure(text::key(item.text)); });
        return std::any_of(cell.items.begin(), cell.items.end(), [&](const cells::Item& item) {
            if (texts_.person_score(item.text) < 0.5f) return false;
            const std::string key = text::key(item.text);
            if (lexicon::says_closure(key)) return false;
            return !banner || board_people(s)[key] > 1;
        });
    }

    // How many cells of the section's days name each person, by key; counted once per section's labels
    // and once per its days, when a key line or a banner first asks.
    std::unordered_map<std::string, std::size_t>& board_people(const Section& s) {
        if (board_people_) return *board_people_;
        board_people_.emplace();
        for (std::size_t r = s.first_row; r < s.end_row; ++r)
            for (const Day& d : s.days)
                for (const SubColumn& sub : d.subs) {
                    if (!is_entry_role(sub.role)) continue;
                    const std::string& t = g_.text_or_empty(r, sub.column);
                    if (t.empty() || ctx_.is_used(r, sub.column)) continue;
                    for (const cells::Item& item : texts_.parse(t, cells::Mode::People).items) ++(*board_people_)[text::key(item.text)];
                }
        return *board_people_;
    }

    // Whether a cell under a job names only people kept on call there («Rafa (guardia)»): on a day the
    // board marks as a holiday they are the exception, and they work the job.
    bool names_on_call(const cells::Parsed& cell) const {
        if (!jobs_ || cell.items.empty() || cell.status) return false;
        const bool whole = cell.note && lexicon::is_on_call(text::key(*cell.note));
        return std::all_of(cell.items.begin(), cell.items.end(), [&](const cells::Item& item) {
            return (whole || (item.note && lexicon::is_on_call(text::key(*item.note)))) &&
                   texts_.person_score(item.text) >= 0.5f;
        });
    }

    // Per day of the section: whether its only filled cells say nobody works: a holiday, a closure or
    // the weather («HOLIDAY», «RAINED OUT», «GOOD FRIDAY BANK HOL», written once down a day, as a
    // merged column exports, or in every cell), or one banner merged down the day that names no site
    // («DIA DE LA INDEPENDENCIA»). Such a day is a holiday for every row. Only the rows read as
    // entries count: a totals row, or a list of the crew with their trades beside the table, says
    // nothing of the day.
    std::vector<char> closed_days(const Section& s, const std::vector<layout::LabelEntry>& labels) {
        std::vector<char> out(s.days.size(), 0);
        closed_text_.assign(s.days.size(), std::nullopt);
        gathered_.assign(s.days.size(), std::nullopt);
        board_people_.reset();
        on_call_.assign(s.days.size(), 0);
        const cells::Mode mode = jobs_ ? cells::Mode::People : cells::Mode::Sites;
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            // The hours of one day's time slot close no day: a slot left blank is an hour free.
            if (s.days[i].span) continue;
            if (!jobs_ && !g_.down.empty())
                if (auto banner = gathering_banner(s.days[i], labels)) {
                    gathered_[i] = std::move(banner);
                    continue;
                }
            std::size_t holidays = 0, cells = 0, merged = 0, on_call = 0;
            std::optional<uint32_t> one_text;  // the text id of every filled cell, while they agree
            std::optional<uint32_t> merged_text;  // the text merged down the day, while there is one
            bool other = false, banner = true, one_merge = true;
            for (std::size_t e = 0; e < labels.size() && !(other && !banner && !one_merge); ++e) {
                const std::size_t r = labels[e].row;
                if (e > 0 && labels[e - 1].row == r) continue;
                for (const SubColumn& sub : s.days[i].subs) {
                    if (!is_entry_role(sub.role)) continue;
                    const std::string& t = g_.text_or_empty(r, sub.column);
                    if (t.empty() || ctx_.is_used(r, sub.column)) continue;
                    ++cells;
                    const uint32_t id = g_.text_id(r, sub.column);
                    banner = banner && (!one_text || *one_text == id);
                    one_text = id;
                    if (g_.is_merged(r, sub.column)) {
                        ++merged;
                        one_merge = one_merge && (!merged_text || *merged_text == id);
                        merged_text = id;
                    }
                    if (other) continue;
                    const cells::Parsed& cell = texts_.parse(t, mode);
                    if (says_holiday(t, cell) || (closes_day(t, cell) && !names_worker(cell, s))) ++holidays;
                    else if (names_on_call(cell)) ++on_call;
                    else other = true;
                }
            }
            if (!other && holidays > 0) {
                out[i] = 1;
                closed_text_[i] = one_text;
                on_call_[i] = on_call > 0;
            } else if (banner && merged > 0 && 2 * merged >= cells) {
                // A banner that names a holiday is one whatever else its words look like («EASTER
                // MONDAY - BANK HOLIDAY»: a bank is a place too).
                const std::string& t = g_.texts()[*one_text];
                const std::string key = text::key(t);
                out[i] = lexicon::says_closure(key) || (texts_.site_score(t) < 0.85f && !lexicon::is_own_place(key));
                closed_text_[i] = one_text;
            } else if (merged_text && one_merge && merged > 1 && texts_.says_closure(g_.texts()[*merged_text])) {
                // A closure merged down most of the day is the day's, though a row outside the merge
                // writes something of its own («STAT - shop closed» over every job, an on-call line
                // under it): whoever is on call is off with the rest.
                out[i] = 2 * cells_with_text(s.days[i], labels, *merged_text) > cells;
                closed_text_[i] = merged_text;
            }
        }
        return out;
    }

    // The place a banner merged over the crew's cells sends everyone when it gives the day's reason
    // and the firm's own premises («LLUVIA — todos al almacén», «RAIN - all to the yard»): the day is
    // worked there, not lost. The place as the banner writes it.
    std::optional<std::string> gathering_place(const std::string& banner) {
        if (!texts_.has_closure_words(banner)) return std::nullopt;
        const auto place = lexicon::everyone_sent_to_own_place(text::key(banner));
        if (!place) return std::nullopt;
        std::string written = *place;
        for (std::size_t at = 0; at < banner.size();) {
            const auto word_byte = [](char c) {
                return static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9');
            };
            while (at < banner.size() && !word_byte(banner[at])) ++at;
            std::size_t end = at;
            while (end < banner.size() && word_byte(banner[end])) ++end;
            if (end > at && text::key(std::string_view(banner).substr(at, end - at)) == *place) {
                written = banner.substr(at, end - at);
                break;
            }
            at = end;
        }
        if (!written.empty() && written.front() >= 'a' && written.front() <= 'z') written.front() = static_cast<char>(written.front() - 'a' + 'A');
        return written;
    }

    // A banner merged over several of the day's people, most of those the section lists, that sends
    // them to the firm's own place; the people outside it keep their own cells.
    std::optional<Gathering> gathering_banner(const Day& d, const std::vector<layout::LabelEntry>& labels) {
        for (const SubColumn& sub : d.subs) {
            if (!is_entry_role(sub.role) || sub.column >= g_.down.size() || g_.down[sub.column].empty()) continue;
            for (const auto& [first, last] : g_.down[sub.column]) {
                std::size_t rows = 0, covered = 0;
                for (std::size_t e = 0; e < labels.size(); ++e) {
                    const std::size_t r = labels[e].row;
                    if (e > 0 && labels[e - 1].row == r) continue;
                    ++rows;
                    if (first <= r && r <= last) ++covered;
                }
                if (covered < 2 || 2 * covered < rows) continue;
                if (auto place = gathering_place(g_.text_or_empty(first, sub.column)))
                    return Gathering{sub.column, first, last, std::move(*place)};
            }
        }
        return std::nullopt;
    }

    // A row's day under a banner that sends the crew to the firm's own place: the person works there.
    bool gathered_row(const Day& d, std::size_t i, const std::string& label, std::size_t r) {
        if (i >= gathered_.size() || !gathered_[i]) return false;
        const Gathering& banner = *gathered_[i];
        if (r < banner.first || r > banner.last) return false;
        for (const SubColumn& sub : d.subs) {
            if (sub.column != banner.column) continue;
            sink_.work(ctx_.crews, label, banner.place, d.date, cells::Item{banner.place, {}, std::nullopt, std::nullopt},
                       layout::EntryDefaults{}, g_.cell_ref(r, sub.column));
            ++sink_.cells_read;
            return true;
        }
        return false;
    }

    // The entry cells of a day, on the rows read as entries, that hold one text.
    std::size_t cells_with_text(const Day& d, const std::vector<layout::LabelEntry>& labels, uint32_t id) const {
        std::size_t n = 0;
        for (std::size_t e = 0; e < labels.size(); ++e) {
            const std::size_t r = labels[e].row;
            if (e > 0 && labels[e - 1].row == r) continue;
            for (const SubColumn& sub : d.subs)
                if (is_entry_role(sub.role) && !ctx_.is_used(r, sub.column) &&
                    !g_.text_or_empty(r, sub.column).empty() && g_.text_id(r, sub.column) == id)
                    ++n;
        }
        return n;
    }

    // The people a vehicle's label names after a dash or a colon («VAN 2 - Pete / Dom (app)»), each
    // as written without the bracket; none when a piece reads as no person.
    std::vector<std::string> vehicle_crew(std::string_view label) const {
        std::size_t cut = std::string_view::npos;
        for (std::string_view sep : {" - "sv, " \u2013 "sv, ": "sv})
            if (const std::size_t at = label.find(sep); at != std::string_view::npos && at < cut) {
                cut = at + sep.size();
            }
        if (cut == std::string_view::npos) return {};
        const cells::Parsed& names = texts_.parse(label.substr(cut), cells::Mode::People);
        if (names.items.empty() || names.status) return {};
        std::vector<std::string> out;
        for (const cells::Item& item : names.items) {
            if (texts_.person_score(item.text) < 0.5f) return {};
            out.push_back(item.text);
        }
        return out;
    }

    // The text a day cell stands for: what a ditto mark or a companion («w/ Greg») repeats, else its own.
    const std::string& entry_text(std::size_t r, std::size_t column) const {
        if (!repeated_.empty())
            if (const auto it = repeated_.find(layout::Pos{r, column}); it != repeated_.end()) return it->second;
        return g_.text_or_empty(r, column);
    }

    // The entry columns of the section's days, in order, less the days the whole sheet marks closed;
    // and per grid column whether a ditto mark looks past it (a time, a note, a closed day).
    std::vector<std::size_t> working_entry_columns(const Section& s, std::vector<char>& passed) const {
        std::vector<std::size_t> out;
        passed.assign(g_.columns(), 0);
        for (std::size_t i = 0; i < s.days.size(); ++i)
            for (const SubColumn& sub : s.days[i].subs) {
                if (closed_[i] || !is_entry_role(sub.role)) {
                    if (sub.column < passed.size()) passed[sub.column] = 1;
                    continue;
                }
                out.push_back(sub.column);
            }
        return out;
    }

    // Ditto marks repeat the cell before them in the row (the day before, or the morning of the same
    // day), skipping blank cells, times and notes, closed days and banners merged down the sheet; on a
    // sheet where some row's first day holds one, there is no day before it, and every mark of the
    // block repeats the row above instead (a crew's members under its lead). A companion («w/ Greg») under
    // a person takes the named person's work that day.
    void resolve_repeats(const Section& s, const std::vector<layout::LabelEntry>& labels) {
        repeated_.clear();
        bool dittos = false, companions = false, named_days = false;
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs) {
                if (!is_entry_role(sub.role)) continue;
                for (const layout::LabelEntry& entry : labels) {
                    if (g_.text_or_empty(entry.row, sub.column).empty()) continue;
                    const layout::TextFacts& f = ctx_.facts_at(entry.row, sub.column);
                    dittos = dittos || f.ditto;
                    companions = companions || (!jobs_ && lexicon::companion_of(f.key));
                    named_days = named_days || named_day_repeat(f.key);
                }
            }
        if (named_days) repeat_named_days(s, labels);
        if (!dittos && !companions) return;
        std::vector<char> passed;
        const std::vector<std::size_t> columns = working_entry_columns(s, passed);
        const std::size_t first = s.label ? *s.label + 1 : (columns.empty() ? 0 : columns.front());
        if (dittos) repeat_dittos(labels, columns, passed, first);
        if (companions) repeat_companions(s, labels, columns);
    }

    // The weekday a cell repeats by its name («AS MON», «same as Tuesday», «igual que el lunes»).
    static std::optional<dates::Day> named_day_repeat(std::string_view key) {
        // Every lead begins with one of these letters; most cells are turned away by the first.
        if (key.size() > 32 || key.size() < 4 || (key[0] != 's' && key[0] != 'a' && key[0] != 'i' && key[0] != 'c'))
            return std::nullopt;
        static constexpr std::string_view kLeads[] = {"same as ", "as per ", "as on ", "as ", "igual que el ",
                                                      "igual que ", "idem ", "comme "};
        for (std::string_view lead : kLeads)
            if (key.starts_with(lead)) return dates::weekday_word(unicode::trim(key.substr(lead.size())));
        return std::nullopt;
    }

    // Cells that repeat another day of the block by naming it stand for that day's cell of the row.
    void repeat_named_days(const Section& s, const std::vector<layout::LabelEntry>& labels) {
        for (std::size_t i = 0; i < s.days.size(); ++i)
            for (std::size_t j = 0; j < s.days[i].subs.size(); ++j) {
                const SubColumn& sub = s.days[i].subs[j];
                if (!is_entry_role(sub.role)) continue;
                for (const layout::LabelEntry& entry : labels) {
                    if (g_.text_or_empty(entry.row, sub.column).empty() || ctx_.is_used(entry.row, sub.column)) continue;
                    const auto named = named_day_repeat(ctx_.facts_at(entry.row, sub.column).key);
                    if (!named) continue;
                    for (std::size_t k = 0; k < s.days.size(); ++k) {
                        if (k == i || calendar::weekday(s.days[k].date) != dates::number(*named)) continue;
                        const auto& subs = s.days[k].subs;
                        if (subs.empty()) break;
                        const std::size_t column = subs[std::min(j, subs.size() - 1)].column;
                        const std::string& t = g_.text_or_empty(entry.row, column);
                        if (!t.empty() && !named_day_repeat(ctx_.facts_at(entry.row, column).key))
                            repeated_.insert_or_assign(layout::Pos{entry.row, sub.column}, t);
                        break;
                    }
                }
            }
    }

    // Whether a cell is part of a banner merged down several rows («HOLIDAY» over a whole day).
    bool in_banner(std::size_t r, std::size_t c) const {
        return g_.is_merged(r, c) || (g_.is_merged(r + 1, c) && g_.text_id(r + 1, c) == g_.text_id(r, c));
    }

    // The text the nearest cell before (r, c) in its row stands for, looking no further left than `first`.
    const std::string* text_before(std::size_t r, std::size_t c, const std::vector<char>& passed,
                                   std::size_t first) const {
        for (std::size_t k = c; k-- > first;) {
            if (passed[k] || ctx_.is_used(r, k)) continue;
            const std::string& t = entry_text(r, k);
            if (t.empty() || in_banner(r, k)) continue;
            return &t;
        }
        return nullptr;
    }

    // Whether a text is one person's own leave (vacation, sickness, personal time, time out): a day
    // off for the whole crew or a holiday is not, and a mark under it repeats it.
    static bool personal_leave(std::string_view text) {
        if (text.size() > 24) return false;
        const auto status = lexicon::status_word(text::key(text));
        return status && (*status == model::Status::Vacation || *status == model::Status::Sick ||
                          *status == model::Status::Pto || *status == model::Status::Out);
    }

    // What a mark repeating the rows above stands for: the crew's work in the nearest row above that
    // has some. A member's own leave is passed over («VAC» on one man, «same» under him means the
    // crew's job), unless nothing but leave is above.
    const std::string* crew_text_above(const std::vector<layout::LabelEntry>& labels, std::size_t i, std::size_t c) const {
        const std::string* nearest = nullptr;
        for (std::size_t j = i; j-- > 0;) {
            const std::string& t = entry_text(labels[j].row, c);
            if (t.empty()) continue;
            if (!personal_leave(t)) return &t;
            if (!nearest) nearest = &t;
        }
        return nearest;
    }

    void repeat_dittos(const std::vector<layout::LabelEntry>& labels, const std::vector<std::size_t>& columns,
                       const std::vector<char>& passed, std::size_t first) {
        const auto is_mark = [&](std::size_t r, std::size_t c) {
            return !g_.text_or_empty(r, c).empty() && !ctx_.is_used(r, c) && ctx_.facts_at(r, c).ditto;
        };
        // A mark on the block's first day with nothing before it can only mean the row above.
        bool upward = false;
        if (!columns.empty())
            for (const layout::LabelEntry& entry : labels)
                upward = upward || (is_mark(entry.row, columns.front()) &&
                                    !text_before(entry.row, columns.front(), passed, first));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::size_t r = labels[i].row;
            for (std::size_t c : columns) {
                if (!is_mark(r, c)) continue;
                const std::string* from = nullptr;
                if (upward) {
                    from = crew_text_above(labels, i, c);
                } else {
                    from = text_before(r, c, passed, first);
                }
                // A mark with nothing before it repeats nothing: it is read as a blank cell.
                std::string text = from ? *from : std::string();
                repeated_.insert_or_assign(layout::Pos{r, c}, std::move(text));
            }
        }
    }

    // The row of the section's person a companion names: the one label whose words begin with the
    // name, or whose first or last word is the name.
    std::optional<std::size_t> named_row(const std::vector<layout::LabelEntry>& labels, std::string_view name,
                                         std::size_t own_row) const {
        const std::vector<std::string> want = text::tokens(name);
        if (want.empty()) return std::nullopt;
        std::optional<std::size_t> found;
        for (const layout::LabelEntry& entry : labels) {
            if (entry.row == own_row) continue;
            const std::vector<std::string> have = text::tokens(entry.text);
            if (have.empty()) continue;
            const bool prefix = have.size() >= want.size() && std::equal(want.begin(), want.end(), have.begin());
            const bool one_word = want.size() == 1 && (have.front() == want.front() || have.back() == want.front());
            if (!prefix && !one_word) continue;
            if (found && *found != entry.row) return std::nullopt;  // two people answer to the name
            found = entry.row;
        }
        return found;
    }

    void repeat_companions(const Section& s, const std::vector<layout::LabelEntry>& labels,
                           const std::vector<std::size_t>& columns) {
        // Companions may follow a ditto mark and point at a row below: each is read after every mark.
        for (const layout::LabelEntry& entry : labels) {
            const std::size_t r = entry.row;
            for (std::size_t c : columns) {
                const std::string& t = entry_text(r, c);
                if (t.empty() || ctx_.is_used(r, c)) continue;
                const std::string key = text::key(t);
                const auto name = lexicon::companion_of(key);
                if (!name) continue;
                const auto other = named_row(labels, *name, r);
                if (!other) continue;
                const std::vector<std::size_t> slots = companion_slots(s, r, c);
                for (std::size_t slot : slots) {
                    const std::string& theirs = entry_text(*other, slot);
                    if (theirs.empty() || lexicon::companion_of(text::key(theirs))) continue;
                    std::string copy = theirs;
                    repeated_.insert_or_assign(layout::Pos{r, slot}, std::move(copy));
                }
            }
        }
    }

    // The cells a companion written at (r, c) speaks for: its own, or, when it is the only thing the
    // person has that day among the day's time slots, every slot of the day (an apprentice riding along
    // is on each of the named person's calls, not only the first).
    std::vector<std::size_t> companion_slots(const Section& s, std::size_t r, std::size_t c) const {
        // A day split into time slots may be written as one day per slot, each under the same date.
        std::optional<Date> date;
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs)
                if (sub.column == c && is_entry_role(sub.role)) date = d.date;
        if (!date) return {c};
        std::vector<std::size_t> out;
        for (const Day& d : s.days) {
            if (d.date != *date) continue;
            for (const SubColumn& sub : d.subs) {
                if (!is_entry_role(sub.role) || sub.column == c) continue;
                if (!entry_text(r, sub.column).empty()) return {c};
                if (!ctx_.is_used(r, sub.column)) out.push_back(sub.column);
            }
        }
        out.push_back(c);
        return out;
    }

    // The rows of the block that are entry rows, with their labels, top to bottom.
    std::vector<layout::LabelEntry> label_entries(const Section& s) {
        std::vector<layout::LabelEntry> out;
        headings_.clear();
        board_people_.reset();
        for (std::size_t r = s.first_row; r < s.end_row; ++r) {
            const std::string& label = s.label ? row_label(s, r) : kEmpty;
            const std::string key = text::key(label);
            if (layout::is_title_text(label, ctx_.today)) continue;
            if (lexicon::is_total_label(key)) continue;
            // A timesheet's sum of a person's rows is written in its job column.
            if (s.place && lexicon::is_total_label(text::key(g_.text_or_empty(r, *s.place)))) continue;
            // A roster or crew list below the entries ends the block.
            if (lexicon::is_roster_title(key) || lexicon::is_crew_roster_title(key)) break;
            if (layout::is_footer_text(label) && !long_name_of_a_row(s, r, label)) continue;
            if (names_figures(key, jobs_)) continue;
            if (s.label && ctx_.is_used(r, *s.label)) {
                // A row headed by a crew and its people («Crew 1 - Carlos, Ben») books each of them
                // in its day cells, through the crew's name.
                if (!jobs_ && has_data(s, r))
                    if (auto crew = crew_heading(label)) out.push_back(layout::LabelEntry{std::move(*crew), r, true});
                continue;
            }
            // Who is on call after hours, and the vehicles and machines, are neither people nor jobs;
            // a vehicle that names its crew («VAN 2 - Pete / Dom») stands for them (section()).
            if (lexicon::is_on_call(key)) continue;
            if (lexicon::names_vehicle(key) && vehicle_crew(label).empty()) continue;
            if (jobs_ && counts_only(s, r)) continue;

            if (contact_line(s, r, label)) continue;

            const bool data = has_data(s, r);
            if (!data) {
                if (unicode::is_blank(label)) continue;
                // A heading over the rows below it: «AGENCY (NRL)», «Subcontractors» say their people
                // are from outside the staff, any other heading ends what such a heading said.
                headings_.emplace_back(r, lexicon::marks_outside_worker(key) ? text::clean(label) : std::string());
                // A crew's name over its people's rows («INSTALL CREW») heads a section.
                if (!jobs_ && lexicon::crew_name(key)) continue;
                const bool looks_right = jobs_ ? (texts_.site_score(label) >= 0.45f || label_status(label).has_value())
                                               : texts_.person_score(label) >= 0.45f;
                // «Lalo – vacaciones viernes 7» under the rows states an absence; the sheet's
                // absences give it to its person, and it is no job nor person of its own.
                if (!looks_right || is_note_sentence(label) || states_absence(r, *s.label)) continue;
                if (jobs_ && defines_cell_code(s, label)) continue;
            }
            if (lexicon::header_role(key) && is_repeated_header(s, r, ctx_)) continue;

            // A row whose only text is a title («Week of 3/10») heads what follows; it is no entry.
            std::size_t texts = 0;
            const std::string* only = nullptr;
            if (s.label && !label.empty()) {
                ++texts;
                only = &label;
            }
            for (const Day& d : s.days)
                for (const SubColumn& sub : d.subs) {
                    const std::string& t = g_.text_or_empty(r, sub.column);
                    if (t.empty()) continue;
                    ++texts;
                    only = &t;
                }
            if (texts == 1 && layout::is_title_text(*only, ctx_.today)) continue;

            out.push_back(layout::LabelEntry{text::clean(label), r, data});
        }
        return out;
    }

    // The name of the crew a row label defines with its people, when the sheet knows that crew.
    std::optional<std::string> crew_heading(std::string_view label) const {
        const auto crews = layout::legend_crews(label, ctx_.surname_first, true, true);
        if (crews.size() != 1 || !ctx_.crews.by_key.contains(text::key(crews.front().label))) return std::nullopt;
        return crews.front().label;
    }

    // The label of a row of a job board: its cell in the label column; when that is blank, a status
    // or on-call word written in another column before the days («OFF / VAC» under «Job #» beside a
    // blank «Customer / Site»), which heads the row as it would in the label column.
    const std::string& row_label(const Section& s, std::size_t r) const {
        const std::string& own = g_.text_or_empty(r, *s.label);
        if (!jobs_ || !own.empty() || s.days.empty() || s.days.front().subs.empty()) return own;
        const std::size_t first_day = s.days.front().subs.front().column;
        for (std::size_t c = 0; c < first_day; ++c) {
            if (c == *s.label) continue;
            const std::string& t = g_.text_or_empty(r, c);
            if (t.empty()) continue;
            if (label_status(t) || lexicon::is_on_call(text::key(t))) return t;
        }
        return own;
    }

    // Whether the cell is one the sheet's context read as stating absences in words.
    bool states_absence(std::size_t r, std::size_t c) const {
        return std::any_of(ctx_.absences.begin(), ctx_.absences.end(),
                           [&](const layout::AbsenceCell& a) { return a.row == r && a.column == c; });
    }

    void row(const Section& s, const layout::LabelEntry& entry) {
        const std::string& label = entry.text;
        const std::size_t r = entry.row;
        if (label.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        const std::string key = text::key(label);
        bool open_slot_row = false;
        std::string own_job;
        std::optional<model::Status> row_status;
        if (!jobs_) {
            if (lexicon::crew_name(key) && ctx_.crews.empty())
                sink_.note(fmt::format("No crew list found for \u201c{}\u201d; read it as one name.", label));
            open_slot_row = lexicon::is_unstaffed_marker(key) || counted_open_place_label(label);
            if (open_slot_row) own_job = bracketed_job_of_open_place(label);
        } else {
            row_status = label_status(label);
            if (!row_status) {
                if (const auto owner = row_owner(s, label, r)) {
                    owned_row(s, *owner, label, r);
                    return;
                }
                sink_.grid_job(label);
            }
        }
        if (s.days.empty()) return;

        if (open_slot_row) {
            open_slots(s, r, own_job);
            return;
        }
        if (jobs_ && !row_status)
            for (const Date d : resting_days(s, r, label)) sink_.inactive_days.emplace_back(label, d);
        outside_ = jobs_ ? std::nullopt : outside_firm(s, r);
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            // A job's own «Holiday» is the day the whole board marks: the job is not worked. A person's
            // own holiday status is read from the cell, with its part of the day.
            if (gathered_row(s.days[i], i, label, r)) continue;
            if (closed_[i] && (jobs_ || !has_holiday_status(s.days[i], r)) && !kept_on_call(s.days[i], i, r)) {
                holiday(s.days[i], label, row_status, r);
                continue;
            }
            day(s.days[i], label, row_status, r);
        }
    }

    // A row's label that is an open place with how many are wanted after it and its job or why in
    // brackets («VACANT x3 (B4 start-up clean)», «TBC ×2 (new contract)»): nobody's row. Without the
    // bracket («Vacant x2») the row is a post nobody holds yet, read as such elsewhere.
    static bool counted_open_place_label(const std::string& label) {
        const std::string bare = text::without_brackets(label);
        if (bare.size() == label.size()) return false;
        std::string key = text::key(bare);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        const std::size_t space = key.rfind(' ');
        if (space == std::string::npos) return false;
        std::string_view count = std::string_view(key).substr(space + 1);
        if (count.starts_with("x")) count.remove_prefix(1);
        else if (count.starts_with("\u00d7")) count.remove_prefix(2);
        else return false;
        if (count.empty() || count.size() > 2 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        return lexicon::is_unstaffed_marker(key.substr(0, space));
    }

    // The person a row of a job board stands for when its label names one in brackets after what
    // they do («WAGON (Jim)», «INSPECTIONS (Ray)») and its cells name where they go: the board's
    // other jobs by their first words («Hythe», «St Mary's»), the yard, the office; never a person
    // the other rows name, nor the person themself.
    std::optional<std::string> row_owner(const Section& s, const std::string& label, std::size_t r) {
        const std::optional<std::string> inner = bracketed_person(label);
        if (!inner) return std::nullopt;
        const std::string owner_key = text::key(*inner);
        std::size_t naming_jobs = 0;
        for (const Day& d : s.days)
            for (const SubColumn& sub : d.subs) {
                if (!is_entry_role(sub.role)) continue;
                const std::string& t = g_.text_or_empty(r, sub.column);
                if (t.empty() || ctx_.is_used(r, sub.column)) continue;
                for (const cells::Item& item : texts_.parse(t, cells::Mode::People).items) {
                    const std::string key = text::key(item.text);
                    if (key == owner_key) return std::nullopt;
                    if (other_job(key, r)) ++naming_jobs;
                    else if (named_in_other_rows(s, key, r)) return std::nullopt;
                }
            }
        if (naming_jobs == 0) return std::nullopt;
        return inner;
    }

    // The person a label names in brackets at its end, after other words («WAGON (Jim)»).
    std::optional<std::string> bracketed_person(std::string_view label) {
        const std::string_view trimmed = unicode::trim(label);
        if (trimmed.empty() || trimmed.back() != ')') return std::nullopt;
        const std::size_t open = trimmed.rfind('(');
        if (open == std::string_view::npos || open == 0) return std::nullopt;
        std::string inner(unicode::trim(trimmed.substr(open + 1, trimmed.size() - open - 2)));
        if (inner.empty() || inner.size() > 40 || unicode::trim(trimmed.substr(0, open)).empty()) return std::nullopt;
        if (std::any_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        if (texts_.person_score(inner) < 0.5f || texts_.site_score(inner) >= 0.5f) return std::nullopt;
        return inner;
    }

    // The other job of the block a cell's words name by its first words: the whole
    // of the job's name up to a word's end, or its first word when that is a name of some length.
    std::optional<std::string> other_job(std::string_view key, std::size_t r) const {
        if (key.size() < 3) return std::nullopt;
        const std::string_view first = key.substr(0, key.find(' '));
        for (const layout::LabelEntry& e : *labels_) {
            if (e.row == r) continue;
            const std::string job = text::key(e.text);
            if (job.size() > key.size() && job.starts_with(key) && !std::isalnum(static_cast<unsigned char>(job[key.size()])))
                return e.text;
            if (first.size() >= 4 && job.size() > first.size() && job.starts_with(first) &&
                !std::isalnum(static_cast<unsigned char>(job[first.size()])))
                return e.text;
        }
        return std::nullopt;
    }

    // Whether another row of the block, one that is no person's own, names `key` as one of the
    // people in its cells.
    bool named_in_other_rows(const Section& s, std::string_view key, std::size_t r) {
        for (const layout::LabelEntry& e : *labels_) {
            if (e.row == r || bracketed_person(e.text)) continue;
            for (const Day& d : s.days)
                for (const SubColumn& sub : d.subs) {
                    if (!is_entry_role(sub.role)) continue;
                    const std::string& t = g_.text_or_empty(e.row, sub.column);
                    if (t.empty()) continue;
                    for (const cells::Item& item : texts_.parse(t, cells::Mode::People).items)
                        if (text::key(item.text) == key) return true;
                }
        }
        return false;
    }

    // «OV + St Mary's» on the row of one person's inspections or deliveries: the places of a day are
    // the stops of their round, each a part of the day, never a double booking. Only when nothing in
    // the cell says when: a time or a part written for a stop is read as written.
    static bool stops_of_a_round(const cells::Parsed& cell, const layout::EntryDefaults& defaults) {
        if (cell.items.size() < 2 || defaults.span || defaults.part || defaults.start) return false;
        return std::none_of(cell.items.begin(), cell.items.end(),
                            [](const cells::Item& item) { return item.span || item.part || item.start; });
    }

    // A row of a job board that is one person's: each cell is where they work that day.
    void owned_row(const Section& s, const std::string& person, const std::string& label, std::size_t r) {
        owned_row_ = r;
        owned_round_ = lexicon::names_a_round_of_visits(text::key(label.substr(0, label.rfind('('))));
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            if (closed_[i]) continue;
            for (const SubColumn& sub : s.days[i].subs) {
                if (!is_entry_role(sub.role)) continue;
                const std::string& t = entry_text(r, sub.column);
                if (t.empty() || ctx_.is_used(r, sub.column)) continue;
                const layout::EntryDefaults start{std::nullopt, std::nullopt, part_of(sub.role), std::nullopt};
                person_cell(t, s.days[i], person, start, g_.cell_ref(r, sub.column), r);
            }
        }
        owned_row_.reset();
        owned_round_ = false;
    }

    // The days a job row is not worked by what the board writes of the job's life: a mark in a day's
    // cell (on hold or finished there and from then on, starting a later day, only some days), or
    // beside the row (a notes column, the job's own label after its name) for the whole week.
    std::vector<Date> resting_days(const Section& s, std::size_t r, const std::string& label) const {
        std::vector<bool> resting(s.days.size(), false);
        bool any = false;
        auto apply = [&](const lexicon::JobLife& life, std::optional<std::size_t> at) {
            std::optional<std::size_t> named;
            if (life.kind == lexicon::JobLife::Kind::Until || life.kind == lexicon::JobLife::Kind::From) {
                for (std::size_t i = 0; i < s.days.size() && !named; ++i)
                    if (life.days & (1u << calendar::weekday(s.days[i].date))) named = i;
                if (!named) return;
            }
            for (std::size_t i = 0; i < s.days.size(); ++i) {
                bool rest = false;
                switch (life.kind) {
                    // The day of the mark itself is read from its own cell.
                    case lexicon::JobLife::Kind::Halted: rest = !at || i > *at; break;
                    case lexicon::JobLife::Kind::Until: rest = i > *named; break;
                    case lexicon::JobLife::Kind::From: rest = i < *named; break;
                    case lexicon::JobLife::Kind::Only:
                        rest = !(life.days & (1u << calendar::weekday(s.days[i].date)));
                        break;
                }
                if (rest) resting[i] = any = true;
            }
        };
        auto read = [&](std::string_view t, std::optional<std::size_t> at) {
            if (t.empty()) return;
            if (auto life = lexicon::job_life(text::key(t))) apply(*life, at);
        };

        std::vector<bool> day_column(g_.columns(), false);
        std::size_t last = 0;
        for (std::size_t i = 0; i < s.days.size(); ++i)
            for (const SubColumn& sub : s.days[i].subs) {
                if (sub.column < day_column.size()) day_column[sub.column] = true;
                last = std::max(last, sub.column);
                if (sub.role == SubRole::Time || sub.role == SubRole::Start || sub.role == SubRole::End) continue;
                read(g_.text_or_empty(r, sub.column), i);
            }
        // The job's own label after its name («Bulwell School - ON HOLD», «Oak St (done)»).
        std::size_t cut = label.find_first_of("-(");
        for (const std::string_view dash : {"\u2013"sv, "\u2014"sv}) cut = std::min(cut, label.find(dash));
        if (cut != std::string::npos && cut > 0) read(std::string_view(label).substr(cut), std::nullopt);
        // The columns beside the days on the row's side of the sheet, up to the next block's days.
        const std::size_t from = s.label ? std::min(*s.label, last) : 0;
        for (std::size_t c = from; c < g_.columns() && c <= last + 3; ++c) {
            if (day_column[c] || (s.label && c == *s.label) || ctx_.is_used(r, c)) continue;
            if (c > last && dates::parse(g_.text_or_empty(s.header_row, c))) break;
            read(g_.text_or_empty(r, c), std::nullopt);
        }
        std::vector<Date> out;
        if (!any) return out;
        for (std::size_t i = 0; i < s.days.size(); ++i)
            if (resting[i]) out.push_back(s.days[i].date);
        return out;
    }

    // A job written once in a cell merged across several days («Oak St» over Tue and Wed) is the
    // entry of each day it covers: for a blank entry cell under such a merge, the column of the
    // merge's first cell, when that is an entry column of an earlier day of the section.
    std::optional<std::size_t> spanned_from(std::size_t r, std::size_t column) const {
        const auto from = g_.merged_across_from(r, column);
        if (!from || !g_.text_or_empty(r, column).empty()) return std::nullopt;
        for (const Day& d : section_->days)
            for (const SubColumn& sub : d.subs)
                if (sub.column == *from && is_entry_role(sub.role)) return from;
        return std::nullopt;
    }

    // Whether the row's cell names the people kept on call on a day the board marks as a holiday.
    bool kept_on_call(const Day& d, std::size_t i, std::size_t r) {
        if (!on_call_[i]) return false;
        for (const SubColumn& sub : d.subs) {
            if (!is_entry_role(sub.role)) continue;
            const std::string& t = g_.text_or_empty(r, sub.column);
            if (!t.empty() && !ctx_.is_used(r, sub.column) && names_on_call(texts_.parse(t, cells::Mode::People))) return true;
        }
        return false;
    }

    // Whether the row's own cell gives it a holiday status that day; a blank cell, a «Closed» or a
    // banner merged down the day over every row («EASTER MONDAY - PUBLIC HOLIDAY») gives none.
    bool has_holiday_status(const Day& d, std::size_t r) {
        for (const SubColumn& sub : d.subs) {
            if (!is_entry_role(sub.role)) continue;
            const std::string& t = g_.text_or_empty(r, sub.column);
            if (t.empty() || merged_down(r, sub.column)) continue;
            const cells::Parsed& cell = texts_.parse(t, jobs_ ? cells::Mode::People : cells::Mode::Sites);
            if (cell.status && cell.status->status == model::Status::Holiday) return true;
        }
        return false;
    }

    // What a person's row says beside its days when it says the name is an outside firm («Subcontrato»,
    // «Agency» in a trade or category column): its entries carry it, so the firm is not expected daily.
    std::optional<std::string> outside_firm(const Section& s, std::size_t r) const {
        if (s.days.empty() || s.days.front().subs.empty()) return std::nullopt;
        // The section's headings, recorded top to bottom when its rows were listed: the nearest above the row.
        auto above = std::lower_bound(headings_.begin(), headings_.end(), r,
                                      [](const auto& h, std::size_t row) { return h.first < row; });
        if (above != headings_.begin() && std::prev(above)->first >= s.first_row && !std::prev(above)->second.empty())
            return std::prev(above)->second;
        const std::size_t first = s.days.front().subs.front().column;
        for (std::size_t c = 0; c < first; ++c) {
            if (s.label && c == *s.label) continue;
            const std::string& t = g_.text_or_empty(r, c);
            if (!t.empty() && t.size() <= 40 && lexicon::marks_outside_worker(text::key(t))) return text::clean(t);
        }
        return std::nullopt;
    }

    // Whether a cell is one piece of a text merged down the rows (the cell above or below holds it too).
    bool merged_down(std::size_t r, std::size_t c) const {
        const uint32_t id = g_.text_id(r, c);
        for (const std::size_t other : {r - 1, r + 1})
            if (g_.contains(other, c) && g_.text_id(other, c) == id &&
                (g_.is_merged(r, c) || g_.is_merged(other, c)))
                return true;
        return false;
    }

    // A row on a day the sheet marks as a holiday: left blank, the person is on holiday; the job is not
    // worked, whether its cell is blank or says so itself.
    void holiday(const Day& d, const std::string& label, std::optional<model::Status> row_status, std::size_t r) {
        if (d.subs.empty()) return;
        if (!jobs_) {
            sink_.status(ctx_.crews, label, d.date, model::Status::Holiday, std::nullopt, std::nullopt,
                         g_.cell_ref(r, d.subs.front().column));
            return;
        }
        if (!row_status) sink_.inactive_days.emplace_back(label, d.date);
        for (const SubColumn& sub : d.subs)
            if (is_entry_role(sub.role) && !g_.text_or_empty(r, sub.column).empty() && !ctx_.is_used(r, sub.column))
                ++sink_.cells_read;
    }

    // A row labelled as needing someone («TBD»): every site in it is an open slot.
    // The job an open place's label names in brackets as its own («VACANT x3 (B4 start-up clean, new
    // contract)»): the bracket's first part, when it has a letter and is no open place or status itself.
    static std::string bracketed_job_of_open_place(const std::string& label) {
        const std::size_t open = label.find('(');
        const std::size_t close = label.find(')', open == std::string::npos ? 0 : open);
        if (open == std::string::npos || close == std::string::npos) return {};
        std::string_view inner = std::string_view(label).substr(open + 1, close - open - 1);
        inner = text::strip(inner.substr(0, inner.find(',')), " ");
        const std::string key = text::key(inner);
        if (key.size() < 4 || key.find(' ') == std::string::npos || lexicon::is_unstaffed_marker(key) ||
            lexicon::status_word(key))
            return {};
        return std::string(inner);
    }

    void open_slots(const Section& s, std::size_t r, const std::string& own_job) {
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            // On a day the sheet marks closed, a banner down the day that runs over the row is the
            // holiday, and no work is wanted.
            if (i < closed_.size() && closed_[i]) continue;
            const Day& d = s.days[i];
            for (const SubColumn& sub : d.subs) {
                const std::string& t = g_.text_or_empty(r, sub.column);
                if (t.empty() || ctx_.is_used(r, sub.column)) continue;
                const cells::Parsed& parsed = texts_.parse(t, cells::Mode::Sites);
                const auto place = places_.find(r);
                // A cell that only says how many are wanted («NEED 1») names no job: the slot is open
                // where the row's shifts are worked, the heading of its block («PLB — Pasadena Law
                // Building»).
                // A cell that names its own job keeps it; one that only gives the shift («D») is
                // the bracket's job's.
                const bool only_shifts = !parsed.items.empty() &&
                                         std::all_of(parsed.items.begin(), parsed.items.end(), [&](const cells::Item& item) {
                                             return layout::shift_code(ctx_.codes, item.text) != nullptr;
                                         });
                if (!own_job.empty() && only_shifts) {
                    sink_.open_slot(own_job, d.date, g_.cell_ref(r, sub.column));
                    ++sink_.cells_read;
                    continue;
                }
                if (parsed.items.empty() && parsed.open_slot) {
                    const std::string where = place != places_.end() ? place->second : heading_above(s, r);
                    if (!where.empty()) sink_.open_slot(where, d.date, g_.cell_ref(r, sub.column));
                }
                for (const cells::Item& item : parsed.items) {
                    // An open shift the legend names by its time of day is open at the row's place.
                    const bool at_place = place != places_.end() && layout::shift_code(ctx_.codes, item.text);
                    sink_.open_slot(at_place ? std::string_view(place->second) : std::string_view(item.text), d.date,
                                    g_.cell_ref(r, sub.column));
                }
                ++sink_.cells_read;
            }
        }
    }

    void day(const Day& d, const std::string& label, std::optional<model::Status> row_status, std::size_t r) {
        DayFacts facts;
        for (const SubColumn& sub : d.subs) {
            const std::string& t = g_.text_or_empty(r, sub.column);
            if (t.empty()) continue;
            switch (sub.role) {
                case SubRole::Time:
                    if (auto span = times::parse_range(t)) facts.span = span;
                    ++sink_.cells_read;
                    break;
                case SubRole::Start: facts.start = t; break;
                case SubRole::End: facts.end = t; break;
                case SubRole::Note:
                    facts.note = text::clean(t);
                    ++sink_.cells_read;
                    break;
                default: break;
            }
        }
        if (facts.start && facts.end) {
            if (auto span = times::from_pair(*facts.start, *facts.end)) facts.span = span;
            ++sink_.cells_read;
        } else if (facts.start) {
            facts.lone_start = times::parse_single(*facts.start);
        }
        if (!facts.span) facts.span = d.span;

        for (const SubColumn& sub : d.subs) {
            if (!is_entry_role(sub.role)) continue;
            const std::size_t column = spanned_from(r, sub.column).value_or(sub.column);
            const std::string& t = entry_text(r, column);
            if (t.empty() || ctx_.is_used(r, column)) continue;
            const layout::EntryDefaults start{facts.note, facts.span, part_of(sub.role), facts.lone_start};
            const model::CellRef ref = g_.cell_ref(r, column);
            if (!jobs_)
                person_cell(t, d, label, start, ref, r);
            else
                job_row_cell(t, d.date, label, row_status, start, ref);
        }
        if (jobs_ && !row_status) lead_cell(d, label, facts, r);
    }

    // The foreman of a job row runs the job on every day of the row, beside the crew the day names.
    void lead_cell(const Day& d, const std::string& label, const DayFacts& facts, std::size_t r) {
        if (!section_->lead || section_->lead_in_crew || d.subs.empty()) return;
        const std::size_t column = *section_->lead;
        const std::string& t = g_.text_or_empty(r, column);
        if (t.empty() || ctx_.is_used(r, column)) return;
        const cells::Parsed& cell = texts_.parse(t, cells::Mode::People);
        if (cell.items.empty() || cell.status) return;
        const layout::EntryDefaults defaults{facts.note, facts.span, std::nullopt, facts.lone_start};
        for (const cells::Item& item : cell.items)
            sink_.work(ctx_.crews, item.text, label, d.date, item, defaults, g_.cell_ref(r, column));
        ++sink_.cells_read;
    }

    // A cell under a person: the jobs the person works that day, or the person's status.
    void person_cell(const std::string& t, const Day& d, const std::string& label,
                     const layout::EntryDefaults& start, model::CellRef ref, std::size_t r) {
        if (!ctx_.codes.empty())
            if (const auto* code = ctx_.codes.find(text::key(t));
                code && code->kind == layout::CodeMeaning::Kind::Unrostered) {
                unrostered_.push_back({label, d.date, ref});
                ++sink_.cells_read;
                return;
            }
        if ((section_->place || site_tab()) && is_bare_figure(t)) {
            hours_cell(t, d, label, start, ref, r);
            return;
        }
        const auto place = places_.find(r);
        if (is_tick(t) && !(ctx_.codes.find(text::key(t)))) {
            layout::EntryDefaults ticked = start;
            ticked.note = layout::join_notes(start.note, outside_);
            if (place != places_.end())
                sink_.work(ctx_.crews, label, place->second, d.date, cells::Item{place->second, {}, {}, {}}, ticked, ref);
            else
                sink_.booked(ctx_.crews, label, d.date, ticked, ref);
            ++sink_.cells_read;
            return;
        }
        cells::Parsed cell = texts_.parse(t, cells::Mode::Sites);  // a copy: the assistant may change it
        ask_assistant(cell, t, d, r);
        layout::EntryDefaults defaults;
        defaults.span = cell.span ? cell.span : start.span;
        defaults.part = cell.part ? cell.part : start.part;
        defaults.note = layout::join_notes(layout::join_notes(cell.note, start.note), outside_);
        defaults.start = start.start;
        if (owned_row_ == r && owned_round_ && stops_of_a_round(cell, defaults)) defaults.part = model::Part::HalfDay;
        for (const cells::Item& item : cell.items) {
            // A shift the legend names by its time of day alone is worked at the row's place, and so is a
            // tick beside another job («✓ / PLL»).
            const bool at_place = place != places_.end() && (layout::shift_code(ctx_.codes, item.text) || is_tick(item.text));
            std::string_view job = at_place ? std::string_view(place->second) : std::string_view(item.text);
            // On a person's own row of a job board, a job named by its first words is that job.
            std::optional<std::string> named;
            if (owned_row_ == r && (named = other_job(text::key(item.text), r))) job = *named;
            sink_.work(ctx_.crews, label, job, d.date, item, defaults, ref);
            send_joiners(item, cell, label, job, d.date, defaults, ref);
        }
        if (cell.status) {
            const bool items = !cell.items.empty();
            const std::optional<model::Part> part =
                cell.status->part ? cell.status->part : (items ? std::nullopt : defaults.part);
            sink_.status(ctx_.crews, label, d.date, cell.status->status, part,
                         items ? std::optional<std::string>() : defaults.note, ref);
            ++sink_.cells_read;
        } else if (!cell.items.empty() || cell.open_slot) {
            ++sink_.cells_read;
        } else if (cell.span && !cell.inactive && !names_hours(label)) {
            // Hours with no job («7-3:30»): the person works that day, at the row's place when the
            // sheet gives one (a heading over the row, a site column), else at a job it leaves open.
            if (place != places_.end())
                sink_.work(ctx_.crews, label, place->second, d.date, cells::Item{place->second, {}, {}, {}}, defaults, ref);
            else
                sink_.booked(ctx_.crews, label, d.date, defaults, ref);
            ++sink_.cells_read;
        } else if (cell.span || cell.inactive) {
            ++sink_.cells_unplaced;
        }
    }

    // «Zilker Dental - bed refresh (+ Sam)» on a crew's row: the people the job's note adds go there too.
    void send_joiners(const cells::Item& item, const cells::Parsed& cell, const std::string& label, std::string_view job,
                      Date date, const layout::EntryDefaults& defaults, model::CellRef ref) {
        std::vector<std::string> joining = layout::people_joining(item.note.value_or(""));
        if (joining.empty() && cell.items.size() == 1 && cell.note) joining = layout::people_joining(*cell.note);
        const std::string row_key = text::key(label);
        for (const std::string& person : joining)
            if (text::key(person) != row_key)
                sink_.work(ctx_.crews, person, job, date, cells::Item{std::string(job), {}, item.span, item.part}, defaults, ref);
    }

    // The leave a timesheet's job cell names as its pay code: a leave word («PTO», «Vacation»), or a
    // code the sheet's key gives a leave, alone or before the row's own words («TRN - OSHA 30»).
    std::optional<model::Status> pay_code_status(std::string_view job) const {
        if (const auto status = label_status(job)) return status;
        if (ctx_.codes.empty()) return std::nullopt;
        const std::string key = text::key(job);
        std::string_view code = key;
        if (const auto cut = code.find_first_of(" -(,:"); cut != std::string_view::npos) code = code.substr(0, cut);
        const auto* m = ctx_.codes.find(code);
        if (!m) return std::nullopt;
        if (m->kind == layout::CodeMeaning::Kind::Status) return m->status;
        return std::nullopt;
    }

    // A timesheet's hours under a person: worked at the job the row names, or taken as the leave its
    // pay code names («HOL», «PTO»). No hours («0») is no work.
    void hours_cell(const std::string& t, const Day& d, const std::string& label, const layout::EntryDefaults& start,
                    model::CellRef ref, std::size_t r) {
        ++sink_.cells_read;
        if (t.find_first_of("123456789") == std::string::npos) return;
        const auto place = places_.find(r);
        if (place == places_.end()) {
            sink_.booked(ctx_.crews, label, d.date, start, ref);
            return;
        }
        if (const auto status = pay_code_status(g_.text_or_empty(r, *section_->place))) {
            sink_.status(ctx_.crews, label, d.date, *status, std::nullopt, std::nullopt, ref);
            return;
        }
        cells::Item item;
        item.text = place->second;
        const std::size_t before = sink_.assignments.size();
        sink_.work(ctx_.crews, label, place->second, d.date, item, start, ref);
        if (sink_.assignments.size() == before + 1) worked_.push_back({before, figure(t)});
    }

    // A timesheet's figure of hours («4.5», «7,5»), read whatever the locale.
    static double figure(std::string_view t) {
        std::string s(unicode::trim(t));
        std::replace(s.begin(), s.end(), ',', '.');
        double v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    }

    // A person's hours at two jobs on one day that add up to no more than the sheet's usual day (its
    // commonest figure) are one day split between them, not two days' work at once: each is part of
    // the day. Which part is not written, so neither is said to be the morning's. Hours beyond a day
    // stay a double booking.
    void split_days() {
        if (worked_.empty()) return;
        std::map<double, std::size_t> counts;
        for (const Worked& w : worked_) ++counts[w.hours];
        double usual = 0;
        std::size_t most = 0;
        for (const auto& [hours, n] : counts)
            if (n > most) {
                most = n;
                usual = hours;
            }
        std::map<std::pair<std::string, Date>, std::vector<const Worked*>> days;
        for (const Worked& w : worked_) {
            const model::Assignment& a = sink_.assignments[w.index];
            if (a.person) days[{text::key(*a.person), a.date}].push_back(&w);
        }
        for (const auto& entry : days) {
            const std::vector<const Worked*>& rows = entry.second;
            if (rows.size() != 2 || rows[0]->hours + rows[1]->hours > usual + 0.01) continue;
            model::Assignment& first = sink_.assignments[rows[0]->index];
            model::Assignment& second = sink_.assignments[rows[1]->index];
            if (first.part || second.part || first.start || second.start) continue;
            first.part = model::Part::HalfDay;
            second.part = model::Part::HalfDay;
        }
        worked_.clear();
    }

    // A cell under a job: the people on it (through the job-cell reading), or, in a status row, the
    // people with that status.
    void job_row_cell(const std::string& written, Date date, const std::string& label, std::optional<model::Status> row_status,
                      const layout::EntryDefaults& start, model::CellRef ref) {
        std::string kept;
        const bool late = row_status && drop_late_starts(written, kept);
        const std::string& t = late ? kept : written;
        if (late && unicode::is_blank(t)) {
            ++sink_.cells_read;
            return;
        }
        const cells::Parsed& cell = texts_.parse(t, cells::Mode::People);
        // «Hospital open day - NO ACCESS», «site closed» under a job: nobody works there that day,
        // unless the cell names someone the board writes in another cell too.
        if (!row_status && !cell.status && texts_.has_closure_words(t) &&
            std::none_of(cell.items.begin(), cell.items.end(), [&](const cells::Item& item) {
                return board_people(*section_)[text::key(item.text)] > 1;
            })) {
            sink_.inactive_days.emplace_back(text::clean(label), date);
            ++sink_.cells_read;
            return;
        }
        if (!row_status && says_nobody(t, cell)) {
            sink_.nobody_on(label, date, ref);
            ++sink_.cells_read;
            return;
        }
        if (!row_status) {
            layout::job_cell(sink_, ctx_.crews, label, date, cell, start, ref);
            return;
        }
        // «everyone except Pierre» in the row of those off: the whole crew but those it leaves out.
        if (const auto group = lexicon::names_everyone(text::key(t))) {
            sink_.everyone(date, *row_status, group->except, std::nullopt, ref);
            ++sink_.cells_read;
            return;
        }
        if (cell.items.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        for (const cells::Item& item : cell.items) {
            // «Jenn (dr appt AM)»: an appointment for a morning or an afternoon is a late start or an
            // early finish, as one with its hours is; the person works the rest of the day.
            if (appointment_in_part(item)) continue;
            const auto [name, status] = name_and_status(item.text);
            const model::Status own = status.value_or(cell.status ? cell.status->status : *row_status);
            // «ALL - holiday» among the others off: the whole crew has the status written beside it.
            if (const auto group = lexicon::names_everyone(text::key(name))) {
                sink_.everyone(date, own, group->except, item.note, ref);
                continue;
            }
            sink_.status(ctx_.crews, std::string(name), date, own,
                         item.part ? item.part : start.part, item.note, ref);
        }
        ++sink_.cells_read;
    }

    // «Kim - dr appt 8-10, in after» in the row of those off: an appointment with its hours is a late
    // start or an early finish, and the person works the rest of the day; what follows on its line
    // («in after», «then Hilldale») names nobody. Whether the cell holds such lines; `kept` gets the
    // others.
    static bool drop_late_starts(std::string_view text, std::string& kept) {
        if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        bool dropped = false;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            if (late_start_line(line)) {
                dropped = true;
                continue;
            }
            if (!kept.empty()) kept += '\n';
            kept += line;
        }
        return dropped;
    }

    static bool appointment_in_part(const cells::Item& item) {
        return item.note && (item.part == model::Part::Am || item.part == model::Part::Pm) &&
               lexicon::is_appointment(text::key(*item.note));
    }

    static bool late_start_line(std::string_view line) {
        for (const std::string_view dash : text::kSpacedDashes) {
            const std::size_t at = line.find(dash);
            if (at == std::string_view::npos || at == 0) continue;
            const std::string_view rest = line.substr(at + dash.size());
            if (layout::status_in_words(text::key(rest))) return false;
            return std::any_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
        return false;
    }

    // «Greene - PTO» in the row of those off: the person, and the status their own words give.
    static std::pair<std::string_view, std::optional<model::Status>> name_and_status(std::string_view item) {
        for (const std::string_view dash : text::kSpacedDashes) {
            const std::size_t at = item.rfind(dash);
            if (at == std::string_view::npos || at == 0) continue;
            const std::string_view name = unicode::trim(item.substr(0, at));
            if (const auto status = layout::status_first(text::key(item.substr(at + dash.size()))); status && !name.empty())
                return {name, status};
        }
        return {item, std::nullopt};
    }

    // A job's cell filled with marks and no word («***», «---», «—»): the office wrote that nobody is
    // on the job that day. A lone dash says no work is done there, and is read so by the cell reader.
    static bool says_nobody(std::string_view t, const cells::Parsed& cell) {
        if (cell.status || cell.open_slot || cell.inactive) return false;
        bool mark = false;
        for (std::size_t i = 0; i < t.size();) {
            const auto d = unicode::decode_at(t, i);
            if (unicode::is_word_char(d.cp)) return false;
            mark = mark || !unicode::is_blank(t.substr(i, d.len));
            i += d.len;
        }
        return mark;
    }

    // A cell that looks like neither a job nor a person may be a status or a note; the assistant,
    // when there is one, says which.
    void ask_assistant(cells::Parsed& cell, const std::string& t, const Day& d, std::size_t r) {
        if (!ctx_.tiebreaker.available()) return;
        if (cell.items.size() != 1 || cell.status) return;
        const std::string& item = cell.items.front().text;
        if (!(texts_.site_score(item) < 0.3f && texts_.person_score(item) < 0.5f)) return;

        std::vector<std::string> neighbours;
        for (std::size_t c = 0; c < g_.columns() && neighbours.size() < 3; ++c) {
            bool in_day = false;
            for (const SubColumn& sub : d.subs) in_day = in_day || sub.column == c;
            if (in_day) continue;
            const std::string& n = g_.text_or_empty(r, c);
            if (!n.empty()) neighbours.push_back(n);
        }
        const auto meaning = ctx_.tiebreaker.cell_meaning(t, "day", neighbours);
        if (!meaning) return;
        if (*meaning == "status") {
            cell.items.clear();
            cell.status = cells::StatusPart{model::Status::Out, std::nullopt};
        } else if (*meaning == "note" || *meaning == "empty") {
            cell.note = std::move(cell.items.front().text);
            cell.items.clear();
        }
    }

    void column_readings(const Section& s, const Section* before) {
        // Blocks side by side share their label column: it is listed once.
        const bool shared_label = before && before->header_row == s.header_row && before->label == s.label;
        if (s.label && !shared_label) {
            // With the days down the side the labels are a row of the sheet, the names across the top;
            // the cell above them in this orientation is the corner, which heads the days.
            const uint32_t at = g_.own_column(*s.label);
            std::string header = g_.is_transposed ? fmt::format("Row {}, across the top", at + 1)
                                                  : text::clean(g_.text_or_empty(s.header_row, *s.label));
            sink_.columns.push_back({std::move(header), jobs_ ? "Job" : "Person", at});
        }
        for (const Day& d : s.days) {
            if (d.subs.empty()) continue;
            const std::size_t c = d.subs.front().column;
            sink_.columns.push_back({text::clean(g_.text_or_empty(s.header_row, c)),
                                     "Day " + calendar::format(d.date, "%a %-m/%-d"), g_.own_column(c)});
        }
    }

    static inline const std::string kEmpty;

    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    bool jobs_;
    detail::TextReadings& texts_;
    layout::Sink sink_;
    std::vector<char> closed_;  // per day of the section being read: a holiday for every row
    const std::vector<layout::LabelEntry>* labels_ = nullptr;  // the entry rows of the section being read
    std::unordered_map<std::string, std::string> plain_labels_;  // see plain_labels
    std::optional<std::size_t> owned_row_;  // the person's own row of a job board being read
    bool owned_round_ = false;  // and whether its label names work done going round places
    std::vector<std::optional<uint32_t>> closed_text_;  // per day: the text that closes it
    std::vector<std::optional<Gathering>> gathered_;  // per day: the banner that sends everyone to the firm's place
    std::vector<char> on_call_;  // per closed day: whether some job keeps people on call
    // The texts the section's ditto marks and companions stand for, by cell.
    std::unordered_map<layout::Pos, std::string, layout::PosHash> repeated_;
    const Section* section_ = nullptr;  // the section being read
    std::unordered_map<std::size_t, std::string> places_;  // per row of the section: where its shifts are worked
    std::optional<bool> ticks_;  // whether some cell of the sheet is a tick, worked out once
    // Whether the sheet is a tab of a workbook kept a tab per site, named by its site; worked out once.
    std::optional<bool> site_tab_;
    bool site_tab() {
        if (!site_tab_) site_tab_ = layout::tab_names_site(g_);
        return *site_tab_;
    }
    std::optional<std::string> outside_;  // the row's word that its person is an outside firm
    // The rows of the section's headings over people (label, no day filled), with the words when the
    // heading says its people are from outside the staff, else empty.
    std::vector<std::pair<std::size_t, std::string>> headings_;
    // The short codes (initials) the day cells of the section being read write as people, once asked.
    std::optional<std::unordered_map<std::string, std::size_t>> board_people_;  // see board_people()
    // A timesheet section's work read from hours: the entry and its hours.
    struct Worked {
        std::size_t index = 0;
        double hours = 0;
    };
    std::vector<Worked> worked_;
    // Cells whose code says the row's person is not rostered there that day.
    struct Unrostered {
        std::string person;
        Date date;
        model::CellRef cell;
    };
    std::vector<Unrostered> unrostered_;

    // A person not rostered on one row is off that day only when none of their rows books them.
    void settle_unrostered() {
        if (unrostered_.empty()) return;
        const auto who = [](std::string_view name) { return text::key(name); };
        std::set<std::pair<std::string, Date>> booked;
        for (const model::Assignment& a : sink_.assignments)
            if (a.person) booked.emplace(who(*a.person), a.date);
        std::set<std::pair<std::string, Date>> given;
        for (const Unrostered& u : unrostered_) {
            const std::string person = who(u.person);
            if (booked.contains({person, u.date}) || !given.emplace(person, u.date).second) continue;
            sink_.status(ctx_.crews, u.person, u.date, model::Status::Off, std::nullopt, std::nullopt, u.cell);
        }
    }
};

}  // namespace

layout::Candidate extract(const layout::SheetCtx& ctx, const std::vector<Run>& runs,
                          const std::vector<Section>& sections, bool jobs, bool transposed) {
    detail::TextReadings texts(ctx);
    return detail::extract(ctx, runs, sections, jobs, transposed, texts);
}

layout::Candidate detail::extract(const layout::SheetCtx& ctx, const std::vector<Run>& runs,
                                  const std::vector<Section>& sections, bool jobs, bool transposed,
                                  TextReadings& texts) {
    Extraction x(ctx, jobs, texts);
    x.weekday_questions(runs);
    x.plain_labels(sections);
    for (const Section& s : sections) x.section(s);
    return x.finish(runs, sections, transposed);
}

model::Arrangement arrangement(const grid::Grid& grid, const std::vector<Run>& runs) {
    std::set<std::size_t> header_rows;
    bool two_weeks = false;
    for (const Run& run : runs) {
        header_rows.insert(run.row);
        for (std::size_t i = 0; i + 1 < run.cols.size() && !two_weeks; ++i) {
            // Side by side as the sheet is shown: a hidden column between two days parts nothing.
            const auto shown = [&](std::size_t c) {
                return grid.is_transposed ? grid.row_numbers[run.row] : grid.column_numbers[c];
            };
            const auto left = shown(run.cols[i]);
            const auto right = shown(run.cols[i + 1]);
            // Dates in different Monday-to-Sunday weeks are in different ISO weeks.
            two_weeks = right > left + 1 && calendar::monday_of(run.dates[i]) != calendar::monday_of(run.dates[i + 1]);
        }
    }
    if (two_weeks || runs.size() > header_rows.size()) return model::Arrangement::SideBySide;
    if (header_rows.size() >= 2) return model::Arrangement::Stacked;
    return model::Arrangement::Single;
}

}  // namespace crewlark::layout_grid
