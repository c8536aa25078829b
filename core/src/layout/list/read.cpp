// Reading a sheet with one row per assignment: header row, data rows, dates, fill-downs, the
// four-week limit of very long files, and the entries of each row.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "layout/choice.hpp"
#include "layout/list/list.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "layout/list/roles.hpp"
#include "layout/list/texts.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout_list {

namespace {

// How much a name above a table, or a tab's name, must look like a person's to be the person of its rows.
constexpr float kTabPersonLikeness = 0.6f;
// The header row is sought this far down only.
constexpr std::size_t kHeaderSearchRows = 25;
// Files longer than this are read for four of their weeks only.
constexpr std::size_t kLongFileRows = 20000;
constexpr std::size_t kLongFileWeeks = 4;
// The most words a title may write before the one day it names, and the most cells of its row.
constexpr int kTitleWords = 4;
constexpr std::size_t kTitleCells = 3;
// A row's notes are joined as written, equal ones too: each came from a cell of its own.
constexpr layout::EqualNotes kRowNotes = layout::EqualNotes::Twice;
// A row that runs from one date to another runs at most this long; a longer one is a slip of the
// pen, and its first date alone is read.
constexpr long kMaxRunDays = 92;
// Of the rows with a first date, this share must also write a last date for a column to hold them;
// the same share of a people column's cells must write one name surname first for it to hold such.
constexpr std::size_t kRunRowsPercent = 80;
// A column of names is one of overseers when its names stand on rows of several jobs of one day on at
// least this many days, and on more than half of the days they stand on.
constexpr std::size_t kOverseerDays = 2;

// One data row after dating.
struct Row {
    std::size_t row = 0;
    std::optional<Date> date;
    bool has_person = false;
    bool inside_run = false;  // a day between a run's first and last dates, which the row does not write
    std::optional<std::size_t> heading;  // in a list of blocks, the grid row of the block's person heading
    std::optional<uint32_t> person_above;  // in a sparse sheet, the text filled into its first people cell
};

// A person (or crew) read from one of the row's people cells, with that cell's column.
struct PeopleItem {
    cells::Item item;
    std::size_t column = 0;
};

std::optional<std::size_t> first_with(const std::vector<Role>& roles, Role role) {
    for (std::size_t c = 0; c < roles.size(); ++c)
        if (roles[c] == role) return c;
    return std::nullopt;
}

std::optional<std::size_t> only_filled(const grid::Grid& g, std::size_t r) {
    for (std::size_t c = 0; c < g.columns(); ++c)
        if (g.is_filled_at(r, c)) return c;
    return std::nullopt;
}

std::vector<std::size_t> data_rows(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row,
                                   CellTexts& texts) {
    const grid::Grid& g = ctx.grid;
    const grid::DistinctCells& cells = *g.distinct;
    std::vector<std::size_t> out;
    out.reserve(g.rows());
    for (std::size_t r = header_row ? *header_row + 1 : 0; r < g.rows(); ++r) {
        const std::size_t filled = g.filled_counts[r];
        if (filled == 0 || (filled == 1 && g.columns() > 1)) continue;
        const auto ids = g.cell_ids[r];
        if (header_row) {
            // A header row repeated inside the data.
            std::size_t header_words = 0;
            for (const uint32_t id : ids)
                if (const uint32_t text = cells.text_ids[id]; text != CellTexts::kEmpty && texts.words(text).header_word)
                    ++header_words;
            // A row that writes a calendar date is an entry, whatever header words its cells hold
            // («2026-08-05 | Hunter Bear | Carpenter | … | leave»): a repeated header dates nothing.
            if (header_words > 1 && std::none_of(ids.begin(), ids.end(), [&](uint32_t id) {
                    const auto& tok = cells.day_tokens[id];
                    return tok && std::holds_alternative<dates::Calendar>(*tok);
                }))
                continue;
        }
        std::size_t first = 0;  // the first filled cell: the row has one
        while (!cells.filled[ids[first]]) ++first;
        const uint32_t first_text = cells.text_ids[ids[first]];
        if (texts.words(first_text).total_or_roster) continue;
        if (filled <= 2 && layout::is_footer_text(texts.text(first_text))) continue;
        // A row of cells that all belong to a crew list or the roster block holds no entries; on a
        // sheet without either, every filled cell is free.
        bool free = ctx.used.empty();
        for (std::size_t c = 0; c < ids.size() && !free; ++c) free = cells.filled[ids[c]] && !ctx.is_used(r, c);
        if (free) out.push_back(r);
    }
    return out;
}

// Everything one call of the reader works with.
class ListReader {
public:
    ListReader(const layout::SheetCtx& ctx) : ctx_(ctx), g_(ctx.grid), texts_(ctx) {}

    std::vector<layout::Candidate> run() {
        if (g_.columns() == 0 || g_.rows() == 0) return {};
        header_ = find_header_row(g_);
        data_ = data_rows(ctx_, header_, texts_);
        if (data_.empty()) return {};
        stats_ = count_cells(ctx_, data_, texts_);
        auto roles = decide_roles(ctx_, header_, data_, stats_, false, texts_, sink_);
        if (!roles) {
            // No column holds people: they may head blocks of rows, one block each.
            if (!header_) return {};
            roles = decide_roles(ctx_, header_, data_, stats_, false, texts_, sink_, true);
            if (!roles || !first_with(*roles, Role::Job) || !first_with(*roles, Role::Date)) return {};
            find_person_headings();
            if (heading_rows_.empty()) return {};
        }
        roles_ = std::move(*roles);
        date_col_ = first_with(roles_, Role::Date);
        day_col_ = first_with(roles_, Role::Day);
        job_col_ = first_with(roles_, Role::Job);
        for (std::size_t c = job_col_ ? *job_col_ + 1 : roles_.size(); c < roles_.size(); ++c)
            if (roles_[c] == Role::Job) more_job_cols_.push_back(c);
        for (std::size_t c = 0; c < roles_.size(); ++c)
            if (roles_[c] == Role::Person) person_cols_.push_back(c);
        if (!date_col_ && !day_col_ && !has_heading_date()) return {};
        if (!job_col_ && layout::tab_names_site(g_)) tab_job_ = g_.name;
        if (person_cols_.empty() && heading_rows_.empty()) {
            tab_person_ = person_above_table();
            if (!tab_person_ || !job_col_) return {};
        }
        find_surname_first_columns();

        decide_day_first();
        find_date_runs();
        decide_weekday_years();
        date_rows();
        fill_dates();
        fill_jobs();
        find_whole_job_labels();
        number_jobs_sharing_a_name();
        drop_overseer_columns();
        fill_people();
        find_identity_column();
        limit_long_file();
        find_closed_days();
        for (std::size_t i = 0; i < rows_.size(); ++i) read_row(i);
        finish();
        open_places_in_lines();
        list_the_crew_of_one_day();
        layout::Candidate candidate{std::move(sink_), model::Arrangement::Single, model::Layout::LongList};
        std::vector<layout::Candidate> out;
        out.push_back(std::move(candidate));
        return out;
    }

private:
    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    layout::Sink sink_;
    CellTexts texts_;
    std::vector<std::string> unbooked_;  // the names of rows that had nothing else, as written
    std::optional<std::size_t> header_;
    std::vector<std::size_t> data_;
    std::vector<ColumnStats> stats_;
    std::vector<Role> roles_;
    std::optional<std::size_t> date_col_, day_col_, job_col_;
    std::optional<std::size_t> end_col_;     // the last date of rows that run over several days
    std::array<bool, 7> weekend_worked_{};   // per weekday, whether a row of the list is dated on it
    std::set<Date> closed_days_;             // days a row for the whole crew gives everyone off
    std::vector<char> surname_first_cols_;   // per column, whether it writes one name a cell, surname first
    std::vector<char> heading_rows_;         // per grid row, whether it heads a block of one person's rows
    std::map<std::size_t, cells::Parsed> heading_people_;  // per heading row, the people it names
    std::vector<std::size_t> person_cols_;
    std::vector<std::size_t> more_job_cols_;  // the job column's further slots («2nd», «3rd»)
    // The job of every row of a tab whose table names no job: the tab itself is the site.
    std::optional<std::string> tab_job_;
    // The person of every row of a tab whose table names nobody (a timesheet of one engineer).
    std::optional<std::string> tab_person_;

    // The person a tab's table is about: a name given after a label above the header («Engineer: Sanjay
    // Mistry»), else the tab's own name when it is a person's name. None when neither names one.
    std::optional<std::string> person_above_table() const {
        for (std::size_t r = 0; header_ && r < *header_; ++r)
            for (std::size_t c = 0; c < g_.columns(); ++c) {
                const std::string_view t = g_.cell(r, c).text;
                const auto colon = t.find(':');
                if (colon == std::string_view::npos) continue;
                const std::string_view value = unicode::trim(t.substr(colon + 1));
                if (!value.empty() && classify::person_score(value) >= kTabPersonLikeness) return std::string(value);
            }
        if (classify::person_score(g_.name) >= kTabPersonLikeness) return g_.name;
        return std::nullopt;
    }
    bool day_first_ = false;
    std::vector<Row> rows_;
    std::vector<uint32_t> job_labels_;  // per Row, the text of its job label, when there is a job column
    std::map<uint32_t, cells::Parsed> whole_labels_;  // job labels read whole, slashes and all
    std::map<std::size_t, cells::Parsed> numbered_labels_;  // per Row, a job named with its number
    // Per text id, whether the text calls a row's work off: 0 not yet judged, 1 no, 2 in a status or
    // note column, 3 in any column (a word alone, such as «Cancelled»).
    std::vector<uint8_t> called_off_;
    std::vector<Date> allowed_weeks_;   // Mondays; empty when every week is read
    // The start and end texts of the rows read, and the span they make.
    std::map<std::pair<uint32_t, uint32_t>, std::optional<times::Span>> spans_;
    // How yearless dates are read: nearest `reference`, moved on by `years` (dates::resolve_moved).
    struct Reading {
        Date reference;
        int years = 0;
        bool operator==(const Reading&) const = default;
    };
    // The last date cell that raised no question, and its date: the rows of one day repeat it, most
    // often as the same distinct cell of the grid, whose token is then the very same.
    struct PlainDate {
        const dates::DayTok* tok;  // the grid's token, which outlives the reader
        Date anchor;
        Reading reading;
        std::optional<Date> date;
    };
    layout::WeekNotes week_notes_;  // how the list's weekdays were placed in their weeks
    int weekday_years_ = 0;  // see decide_weekday_years
    Date weekday_pivot_;     // the day the years are counted from
    std::set<int> weekday_note_years_;            // the years yearless dates were read in by their weekdays
    std::optional<std::size_t> weekday_note_at_;  // where the note that names them stands among the notes

    // Keeps the year a yearless date was read in by its written weekdays; the note that names them
    // all («as in 2025 and 2026» for a list across New Year) stands where the first was read.
    void note_weekday_year(const dates::DayTok& tok, int years, std::optional<Date> date) {
        if (!date || years == 0 || dates::writes_year(tok) || !dates::is_dated(tok)) return;
        weekday_note_years_.insert(static_cast<int>(date->year()));
        if (!weekday_note_at_) {
            weekday_note_at_ = sink_.notes.size();
            sink_.notes.emplace_back();
        }
    }
    void write_weekday_year_note() {
        if (!weekday_note_at_) return;
        const std::string years = layout::years_text(weekday_note_years_);
        sink_.notes[*weekday_note_at_] =
            fmt::format("The dates name their weekdays as in {0}, so I read them as {0}.", years);
    }
    std::optional<PlainDate> last_date_;
    std::optional<Date> last_day_;  // the day monday_of last saw, and its Monday
    Date last_monday_;

    const std::string& text(std::size_t r, std::size_t c) const { return g_.cell(r, c).text; }
    bool filled(std::size_t r, std::size_t c) const { return g_.is_filled_at(r, c); }
    uint32_t sheet_row(std::size_t r) const { return g_.cell_ref(r, 0).row; }

    // A row whose only filled cell is a date can date the rows below it.
    bool has_heading_date() const {
        // A tab of a workbook kept a tab per day heads its rows with its day.
        if (g_.tab_day) return true;
        std::size_t weekday_headings = 0;
        for (std::size_t r = 0; r < g_.rows(); ++r) {
            if (heading_day(r)) return true;
            // Days headed «Monday 8th», «Tuesday 9th»: two such headings alone in their rows date the
            // rows under them in the week the sheet names.
            if (g_.filled_counts[r] == 1 && dates::weekday_and_day(text(r, *only_filled(g_, r))) &&
                ++weekday_headings == 2)
                return true;
        }
        return false;
    }

    // The day a heading row names for the rows below it: a date alone in its row, a title that
    // labels one («Date: Wed 3/12/25», as a dispatch sheet for one day writes it), or a label cell
    // with the date in the next cell («Date:» | 3/12/2025). The weekday of a week title is no
    // heading; nor is a row of more cells.
    std::optional<dates::DayTok> heading_day(std::size_t r) const {
        const std::size_t filled = g_.filled_counts[r];
        if (filled == 0 || filled > kTitleCells) return std::nullopt;
        if (filled == 1)
            if (const auto& tok = g_.day_token(r, *only_filled(g_, r))) return *tok;
        // A title may stand beside the firm's name or a page number: each of its few cells is tried.
        bool after_label = false;
        for (std::size_t c = 0; c < g_.columns(); ++c) {
            if (!g_.is_filled_at(r, c)) continue;
            // A week title names a week, not the day of every row.
            if (dates::week_title(text(r, c), ctx_.today)) return std::nullopt;
            const auto& tok = g_.day_token(r, c);
            if (after_label && tok && dates::is_dated(*tok)) return *tok;
            if (auto titled = titled_day(text(r, c))) return titled;
            const std::string label = text::key(text(r, c));
            after_label = label.ends_with(':') || label == "date" || label == "fecha";
        }
        return std::nullopt;
    }

    // The day a title names after a few words of its own: the words before the date («Date:»,
    // «Dispatch for») are dropped one by one.
    static std::optional<dates::DayTok> titled_day(std::string_view t) {
        for (int dropped = 0; dropped < kTitleWords; ++dropped) {
            const auto cut = t.find_first_of(" :");
            if (cut == std::string_view::npos) break;
            t = unicode::trim(t.substr(cut + 1));
            if (auto tok = dates::parse(t); tok && dates::is_dated(*tok)) return tok;
        }
        return std::nullopt;
    }

    // The columns whose cells are mostly dates: the date column and any other beside it, such as
    // the last day of a row that runs over several.
    std::vector<std::size_t> date_columns() const {
        std::vector<std::size_t> out;
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            const ColumnStats& s = stats_[c];
            if (roles_[c] == Role::Date || roles_[c] == Role::EndDate ||
                (roles_[c] == Role::Ignore && s.counted != 0 && 2 * s.dates >= s.counted))
                out.push_back(c);
        }
        return out;
    }

    // One order of day and month holds for every date column of a sheet.
    void decide_day_first() {
        if (!date_col_) return;
        bool first_over = false;
        bool second_over = false;
        bool pairs = false;
        for (const std::size_t c : date_columns())
            for (std::size_t r : data_)
                if (const auto& tok = g_.day_token(r, c))
                    if (const auto* pair = std::get_if<dates::NumericPair>(&*tok)) {
                        pairs = true;
                        first_over = first_over || pair->first > 12;
                        second_over = second_over || pair->second > 12;
                    }
        day_first_ = first_over && !second_over;
        if (pairs && !first_over && !second_over) day_first_ = closer_day_first();
    }

    // The date of a row's date cell alone, nearest today: enough to tell which of two dates comes first.
    std::optional<Date> plain_date(std::size_t r, std::size_t c) const {
        const auto& tok = g_.day_token(r, c);
        if (!tok || dates::is_weekday_kind(*tok)) return std::nullopt;
        return resolve_tok(ctx_.today, *tok, day_first_, std::nullopt);
    }

    // Two date columns whose second date is after the first on some rows and, but for a slip or two,
    // never before it are a run of days: «From | To», «Start | Finish». The left one is the first day. A weekend day
    // inside a run is worked only where some row of the list is dated on that weekday.
    void find_date_runs() {
        const std::vector<std::size_t> columns = date_columns();
        for (std::size_t i = 0; i < columns.size() && !end_col_; ++i)
            for (std::size_t j = i + 1; j < columns.size() && !end_col_; ++j)
                if (runs_between(columns[i], columns[j])) {
                    roles_[*date_col_] = Role::Ignore;
                    date_col_ = columns[i];
                    end_col_ = columns[j];
                    roles_[*date_col_] = Role::Date;
                    roles_[*end_col_] = Role::EndDate;
                }
        if (!end_col_) return;
        for (std::size_t r : data_)
            for (const std::size_t c : {*date_col_, *end_col_})
                if (const auto d = plain_date(r, c)) weekend_worked_[static_cast<std::size_t>(calendar::weekday(*d))] = true;
    }

    bool runs_between(std::size_t first, std::size_t last) const {
        std::size_t starts = 0, both = 0, ordered = 0, longer = 0;
        for (std::size_t r : data_) {
            const auto from = plain_date(r, first);
            if (!from) continue;
            ++starts;
            const auto to = plain_date(r, last);
            if (!to) continue;
            ++both;
            const long days = calendar::days_between(*from, *to);
            if (days < 0 || days > kMaxRunDays) continue;
            ++ordered;
            if (days > 0) ++longer;
        }
        // Most rows write both dates: a row of dates across the top is a grid's header, no run.
        return longer > 0 && ordered >= 2 && 2 * both >= data_.size() && 100 * both >= kRunRowsPercent * starts &&
               100 * ordered >= kRunRowsPercent * both;
    }

    // Whether a row's end time, the end-time column's or the one written just after its last date,
    // is midnight.
    bool ends_at_midnight(std::size_t r) {
        std::optional<std::size_t> column = first_with(roles_, Role::EndTime);
        if (!column && *end_col_ + 1 < g_.columns()) column = *end_col_ + 1;
        if (!column) return false;
        const uint32_t id = texts_.id(r, *column);
        if (const TimeFacts& t = texts_.times(id); t.time) return t.single == 0;
        // Calendar exports write the seconds too («12:00:00 AM»).
        std::string_view text = unicode::trim(texts_.text(id));
        const auto colon = text.find(':');
        if (colon == std::string_view::npos || text.substr(colon + 3, 3) != ":00") return false;
        const std::string minutes = std::string(text.substr(0, colon + 3)) + std::string(text.substr(colon + 6));
        return times::parse_single(minutes) == 0;
    }

    // The days a row runs over from its first date: through its last date when it writes one, the
    // weekend days between only where the list works them.
    std::vector<Date> run_days(std::size_t r, Date first, Reading reading, Date week) {
        std::vector<Date> out{first};
        if (!end_col_) return out;
        const auto& tok = g_.day_token(r, *end_col_);
        if (!tok || dates::is_weekday_kind(*tok)) return out;
        const auto last = resolve_tok(reading.reference, *tok, day_first_, week, reading.years);
        if (!last) return out;
        long days = calendar::days_between(first, *last);
        // A run that ends at midnight («End Date 6/30, End Time 12:00 AM», as a calendar writes an
        // all-day event) is over before its last date begins.
        if (days > 0 && ends_at_midnight(r)) --days;
        if (days <= 0 || days > kMaxRunDays) return out;
        for (long d = 1; d <= days; ++d) {
            const Date day = calendar::add_days(first, d);
            const int weekday = calendar::weekday(day);
            if (d == days || weekday < dates::number(dates::Day::Saturday) ||
                weekend_worked_[static_cast<std::size_t>(weekday)])
                out.push_back(day);
        }
        return out;
    }

    // When no number over 12 decides, a column of «03/03/2025 … 07/03/2025» is five days of March day
    // first and five months month first: the order under which its dates lie closer together wins.
    bool closer_day_first() const {
        std::optional<Date> lo[2], hi[2];
        const dates::DayTok* last = nullptr;
        for (std::size_t r : data_) {
            const auto& tok = g_.day_token(r, *date_col_);
            if (!tok || &*tok == last || !std::holds_alternative<dates::NumericPair>(*tok)) continue;
            last = &*tok;
            for (int order = 0; order < 2; ++order) {
                const auto d = dates::resolve(*tok, order == 1, ctx_.today);
                if (!d) continue;
                if (!lo[order] || *d < *lo[order]) lo[order] = d;
                if (!hi[order] || *hi[order] < *d) hi[order] = d;
            }
        }
        if (!lo[1]) return false;
        if (!lo[0]) return true;
        return dates::closer_order(calendar::days_between(*lo[0], *hi[0]), calendar::days_between(*lo[1], *hi[1]), false);
    }

    // The whole years by which yearless dates of the date column (and of date headings) move when
    // their written weekdays fall in another year than the one nearest today; one note says so.
    void decide_weekday_years() {
        std::vector<dates::DayTok> written;
        std::unordered_set<const dates::DayTok*> seen;
        // A few hundred distinct dates are years of a list: enough to vote, and the vote stays cheap.
        constexpr std::size_t kMaxVoters = 400;
        auto consider = [&](const std::optional<dates::DayTok>& tok) {
            if (!tok || written.size() >= kMaxVoters || !dates::written_weekday(*tok) || dates::writes_year(*tok)) return;
            if (seen.insert(&*tok).second) written.push_back(*tok);
        };
        for (std::size_t r = 0; r < g_.rows(); ++r) {
            if (date_col_) consider(g_.day_token(r, *date_col_));
            if (g_.filled_counts[r] == 1) consider(g_.day_token(r, *only_filled(g_, r)));
        }
        if (written.empty()) return;
        // Read each date alone nearest today and a column that lies half a year off splits across two
        // years; read nearest its first date, the column stays together while its year is chosen.
        weekday_pivot_ = dates::resolve(written.front(), day_first_, ctx_.today).value_or(ctx_.today);
        weekday_years_ = dates::weekday_years(written, day_first_, weekday_pivot_, false);
    }

    // How a row's yearless dates are read: nearest its week title's date when the title writes its
    // year, else nearest today moved on by the years the written weekdays chose.
    Reading reading_for(std::optional<Date> titled) const {
        if (titled) return Reading{*titled, 0};
        return weekday_years_ != 0 ? Reading{weekday_pivot_, weekday_years_} : Reading{ctx_.today, 0};
    }

    // The date of a date cell, with its written weekday checked against it.
    std::optional<Date> date_cell(std::size_t r, const dates::DayTok& tok, Date anchor, Reading reading) {
        if (last_date_ && (last_date_->tok == &tok || *last_date_->tok == tok) && last_date_->anchor == anchor &&
            last_date_->reading == reading)
            return last_date_->date;
        std::optional<Date> date = resolve_tok(reading.reference, tok, day_first_, anchor, reading.years);
        note_weekday_year(tok, reading.years, date);
        const auto written = dates::written_weekday(tok);
        if (!date || !written || calendar::weekday(*date) == dates::number(*written)) {
            last_date_ = PlainDate{&tok, anchor, reading, date};
            return date;
        }
        model::Question q = model::question::WeekdayMismatch{text::clean(text(r, *date_col_)), *date};
        if (const auto* a = ctx_.answers.get(q); a && a->kind == model::Answer::Kind::No)
            date = calendar::add_days(calendar::monday_of(*date), dates::number(*written));
        model::push_question(sink_.questions, std::move(q));
        return date;
    }

    // The weekdays the list's days fall on, in week order: a title without its year over them is read
    // in the year that puts its date on the first of them (SheetCtx::week_for).
    std::vector<dates::Day> list_weekdays() {
        std::array<bool, 7> seen{};
        auto add = [&](const std::optional<dates::DayTok>& tok) {
            if (!tok || !dates::is_weekday_kind(*tok)) return;
            if (const auto days = dates::weekday_sequence(std::span<const dates::DayTok>(&*tok, 1)))
                seen[static_cast<std::size_t>(dates::number(days->front()))] = true;
        };
        for (std::size_t r = 0; r < g_.rows(); ++r) {
            if (day_col_) {
                add(g_.day_token(r, *day_col_));
                if (const auto& range = texts_.day_range(texts_.id(r, *day_col_)))
                    for (const dates::Day d : *range) seen[static_cast<std::size_t>(dates::number(d))] = true;
            }
            if (g_.filled_counts[r] == 1) add(g_.day_token(r, *only_filled(g_, r)));
        }
        std::vector<dates::Day> out;
        for (int d = 0; d < 7; ++d)
            if (seen[static_cast<std::size_t>(d)]) out.push_back(dates::day_of_number(d));
        return out;
    }

    void date_rows() {
        std::vector<char> is_data(g_.rows(), 0);
        for (std::size_t r : data_) is_data[r] = 1;
        const std::size_t width = g_.columns();
        const std::vector<dates::Day> weekdays = list_weekdays();
        std::optional<layout::Anchor> title_row;  // the current week title written in a row of its own
        std::optional<Date> heading = g_.tab_day;  // the current heading date: at first, the tab's day
        // The title that governs row r: the title row above it, else the sheet's titles.
        auto governing = [&](std::size_t r) -> const layout::Anchor* {
            return title_row ? &*title_row : ctx_.governing(r, 0, width);
        };
        auto titled_at = [&](std::size_t r) {
            const layout::Anchor* a = governing(r);
            return a ? a->titled : std::nullopt;
        };
        // The week of a row's weekdays; the rows under one title share it, so the last is kept.
        std::optional<std::pair<const layout::Anchor*, Date>> last_week;
        auto week_at = [&](std::size_t r) {
            const layout::Anchor* a = governing(r);
            if (!last_week || last_week->first != a) last_week.emplace(a, ctx_.week_for(a, weekdays));
            return last_week->second;
        };
        auto placed = [&](std::size_t r, const dates::DayTok& tok, std::optional<Date> date) {
            if (date && dates::is_weekday_kind(tok)) week_notes_.placed(governing(r), *date);
            return date;
        };
        rows_.reserve(data_.size());
        std::optional<std::size_t> block;  // the person heading above the rows, in a list of blocks
        for (std::size_t r = 0; r < g_.rows(); ++r) {
            if (!heading_rows_.empty() && heading_rows_[r]) {
                block = r;
                continue;
            }
            if (g_.filled_counts[r] == 1) {
                const std::size_t c = *only_filled(g_, r);
                if (auto title = dates::week_title(text(r, c), ctx_.today)) {
                    if (day_first_ && title->day_first) title->named = *title->day_first;
                    title_row = layout::Anchor{r,
                                               c,
                                               dates::week_start(*title),
                                               title->year_stated ? std::optional<Date>(title->named) : std::nullopt,
                                               title,
                                               false};
                    last_week.reset();
                    continue;
                }
                if (const auto& tok = g_.day_token(r, c)) {
                    const Reading reading = reading_for(titled_at(r));
                    heading =
                        placed(r, *tok, resolve_tok(reading.reference, *tok, day_first_, week_at(r), reading.years));
                    note_weekday_year(*tok, reading.years, heading);
                    continue;
                }
                // «Monday 8th» under a title that names the week: that week's Monday when it is the 8th.
                if (const auto named = dates::weekday_and_day(text(r, c))) {
                    const dates::DayTok weekday = dates::Weekday{named->first};
                    heading = placed(r, weekday, dates::weekday_and_day_near(named->first, named->second, week_at(r)));
                    continue;
                }
            }
            if (g_.filled_counts[r] <= kTitleCells && !is_data[r])
                if (const auto tok = heading_day(r)) {
                    heading = placed(r, *tok, resolve_tok(ctx_.today, *tok, day_first_, week_at(r)));
                    continue;
                }
            if (!is_data[r]) continue;
            Row row;
            row.row = r;
            row.heading = block;
            if (date_col_) {
                if (const auto& tok = g_.day_token(r, *date_col_))
                    row.date = placed(r, *tok, date_cell(r, *tok, week_at(r), reading_for(titled_at(r))));
                if (end_col_ && row.date) {
                    for (std::size_t c : person_cols_) row.has_person = row.has_person || filled(r, c);
                    const std::vector<Date> days = run_days(r, *row.date, reading_for(titled_at(r)), week_at(r));
                    for (std::size_t k = 0; k < days.size(); ++k) {
                        row.date = days[k];
                        row.inside_run = k != 0 && k + 1 != days.size();
                        rows_.push_back(row);
                    }
                    continue;
                }
            } else if (day_col_) {
                if (const auto& tok = g_.day_token(r, *day_col_)) {
                    row.date = placed(r, *tok, resolve_tok(ctx_.today, *tok, false, week_at(r)));
                } else if (const auto& days = texts_.day_range(texts_.id(r, *day_col_))) {
                    // A range of days is one row for each day of it in the sheet's week; «All week»
                    // also takes the weekend days other rows of the sheet name, as the sheet works them.
                    for (std::size_t c : person_cols_) row.has_person = row.has_person || filled(r, c);
                    std::vector<dates::Day> span = *days;
                    if (lexicon::is_whole_week(texts_.words(texts_.id(r, *day_col_)).key))
                        for (const dates::Day d : weekdays)
                            if (dates::number(d) > dates::number(dates::Day::Friday)) span.push_back(d);
                    for (const Date d : dates::weekdays_in_week(span, week_at(r))) {
                        week_notes_.placed(governing(r), d);
                        row.date = d;
                        rows_.push_back(row);
                    }
                    continue;
                }
            } else {
                row.date = heading;
            }
            for (std::size_t c : person_cols_) row.has_person = row.has_person || filled(r, c);
            row.has_person = row.has_person || row.heading;
            // On a tab about one person, a row with a job is that person's, dated or not.
            if (tab_person_) row.has_person = filled(r, *job_col_);
            rows_.push_back(row);
        }
    }

    // The name of a label column in the fill-down question.
    std::string label_name(std::size_t column, std::string_view fallback) const {
        return header_ ? text::clean(text(*header_, column)) : std::string(fallback);
    }

    void fill_dates() {
        const auto col = date_col_ ? date_col_ : day_col_;
        if (!col || rows_.empty()) return;
        std::vector<layout::FillSlot> slots;
        slots.reserve(rows_.size());
        for (const Row& row : rows_) slots.push_back({!row.date, row.has_person});
        // On one person's own sheet a row without its day is another job of the day above, as a
        // timesheet writes it: nothing to ask.
        layout::Sink unasked;
        const auto sources = layout::fill_down_sources(slots, label_name(*col, "Date"), tab_person_ ? unasked : sink_,
                                                       sheet_row(rows_.front().row), ctx_.answers);
        // A date goes down as its label, its ISO text, and is read back from it.
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (sources[i] != i) rows_[i].date = calendar::parse_iso(calendar::iso(*rows_[sources[i]].date));
    }

    // Whether some cell of the row is a status word, alone or before what the office adds to it
    // («PTO / vacaciones (Wed & Thu)», «SICK / enfermo (called 5:40am)»).
    bool row_says_status(std::size_t r) {
        for (std::size_t c = 0; c < g_.columns(); ++c) {
            const uint32_t id = texts_.id(r, c);
            if (id == CellTexts::kEmpty) continue;
            const WordFacts& words = texts_.words(id);
            if (words.status_word) return true;
            const std::string_view key = words.key;
            const std::size_t cut = key.find_first_of("/(,");
            if (cut != std::string_view::npos && cut > 0 && lexicon::status_word(unicode::trim(key.substr(0, cut))))
                return true;
            // «SICK - called in 6am» in a note: the status with a word on why, as the row is read.
            if (roles_[c] != Role::Ignore && roles_[c] != Role::Note) continue;
            const cells::Parsed& p = texts_.parsed(id, cells::Mode::Sites);
            if (p.status && p.items.empty()) return true;
        }
        return false;
    }

    void fill_jobs() {
        if (!job_col_ || rows_.empty()) return;
        std::vector<layout::FillSlot> slots;
        slots.reserve(rows_.size());
        for (const Row& row : rows_) {
            const bool blank = no_job_written(texts_.id(row.row, *job_col_));
            // People who are off never take the job from the row above. Only a row without a job
            // can take one, so only such a row is searched for a status word.
            // A row of several job slots writes each of its jobs in its own: a blank first slot is
            // no ditto.
            slots.push_back({blank, blank && more_job_cols_.empty() && row.has_person && !row_says_status(row.row) &&
                                            !own_place_in(row.row)});
        }
        const auto sources = layout::fill_down_sources(slots, label_name(*job_col_, "Job"), sink_,
                                                       sheet_row(rows_.front().row), ctx_.answers);
        job_labels_.reserve(rows_.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const std::size_t r = rows_[i].row;
            // A row at the shop or the yard with its address left blank is at the shop, not at the
            // job above it.
            const auto own = slots[i].blank && !row_says_status(r) ? own_place_in(r) : std::nullopt;
            const uint32_t label = texts_.id(rows_[sources[i]].row, *job_col_);
            job_labels_.push_back(own ? *own : no_job_written(label) ? CellTexts::kEmpty : label);
        }
    }

    // Whether a job cell holds no job: blank, or the placeholder a booking program writes where the
    // row has no client («— INTERNAL —» on a day at the shop or a day off).
    bool no_job_written(uint32_t id) {
        const std::string& t = texts_.cleaned(id);
        return t.empty() || framed_placeholder(t);
    }

    // The jobs of row `i`: its job label's entries, or the label whole where a slash in it joins
    // words of one job.
    const cells::Parsed& job_of(std::size_t i) {
        if (!numbered_labels_.empty())
            if (const auto numbered = numbered_labels_.find(i); numbered != numbered_labels_.end()) return numbered->second;
        const uint32_t id = job_labels_[i];
        const auto whole = whole_labels_.find(id);
        return whole != whole_labels_.end() ? whole->second : texts_.parsed_label(id);
    }

    // «J2041 | Wilson Dairies» and «J2047 | Wilson Dairies - stage 2»: the job number is the job's
    // identity, so where a job-number column gives one job name two numbers and the office wrote the
    // name apart too (a second stage, a new contract for the same client) they are two jobs, each
    // named with its number. A work-order list numbers each visit to one building written alike: one
    // job. A name with one number throughout keeps its own name.
    void number_jobs_sharing_a_name() {
        if (!job_col_ || !header_ || job_labels_.empty()) return;
        std::optional<std::size_t> number_col;
        for (std::size_t c = 0; c < roles_.size() && !number_col; ++c)
            if (c != *job_col_ && roles_[c] != Role::Person &&
                lexicon::header_role(text::key(g_.cell(*header_, c).text)) == lexicon::HeaderRole::JobNumber)
                number_col = c;
        if (!number_col) return;
        std::map<std::string, std::set<std::string>> numbers_by_name;
        std::map<std::string, std::set<uint32_t>> labels_by_name;
        std::vector<std::pair<std::string, std::string>> named(job_labels_.size());  // per Row: name key, number
        for (std::size_t i = 0; i < job_labels_.size(); ++i) {
            const cells::Parsed& job = job_of(i);
            if (job.items.size() != 1) continue;
            const std::string& number = texts_.cleaned(texts_.id(rows_[i].row, *number_col));
            if (number.empty() || !std::any_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                continue;
            named[i] = {text::key(job.items.front().text), number};
            numbers_by_name[named[i].first].insert(text::key(number));
            labels_by_name[named[i].first].insert(job_labels_[i]);
        }
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (named[i].second.empty() || numbers_by_name[named[i].first].size() < 2 ||
                labels_by_name[named[i].first].size() < 2)
                continue;
            cells::Parsed numbered = job_of(i);
            numbered.items.front().text = named[i].second + " " + numbered.items.front().text;
            numbered_labels_.emplace(i, std::move(numbered));
        }
    }

    // A job label the cell reader splits at its slashes («Hail inspections / adjuster mtgs»,
    // «Reforma integral C/ Compás de la Victoria 12») names two jobs only when the column also
    // writes one of them alone; where it never does, the slash is part of one job's name.
    void find_whole_job_labels() {
        if (!job_col_) return;
        std::unordered_set<std::string> alone;
        std::vector<uint32_t> split;
        // One look per distinct label, in the order of their ids: a long list writes few labels on
        // many rows.
        const uint32_t top = job_labels_.empty() ? 0 : *std::max_element(job_labels_.begin(), job_labels_.end());
        std::vector<char> seen(static_cast<std::size_t>(top) + 1);
        for (const uint32_t id : job_labels_) seen[id] = 1;
        for (uint32_t id = 0; id <= top && !job_labels_.empty(); ++id) {
            if (!seen[id]) continue;
            const cells::Parsed& p = texts_.parsed_label(id);
            if (p.items.size() == 1) alone.insert(text::key(p.items.front().text));
            else if (p.items.size() >= 2) split.push_back(id);
        }
        for (const uint32_t id : split) {
            const cells::Parsed& p = texts_.parsed_label(id);
            const std::string& label = texts_.cleaned(id);
            if (static_cast<std::size_t>(std::count(label.begin(), label.end(), '/')) + 1 != p.items.size() ||
                label.find_first_of(",;&+") != std::string::npos || p.status || p.span || p.note || p.part)
                continue;
            bool slashed_words = true;
            for (const auto& item : p.items)
                slashed_words = slashed_words && !item.note && !item.span && !item.part &&
                                !alone.contains(text::key(item.text));
            if (!slashed_words) continue;
            cells::Parsed whole = p;
            whole.items = {cells::Item{label, {}, {}, {}}};
            whole_labels_.emplace(id, std::move(whole));
        }
    }

    // Beside the column of who works each row, a column of names each of which stands, day after
    // day, on rows of several jobs of one day («Supervisor», «Approved by») names who looks after
    // the work, not who does it: read so, everyone in it would be booked twice every day. Such a
    // column is set aside while another people column is not of that kind. So is a column that
    // writes each of its names once («WEEK HRS», a block of totals per person beside the list)
    // beside one whose names come back row after row.
    void drop_overseer_columns() {
        if (person_cols_.size() < 2 || !job_col_) return;
        std::vector<std::size_t> kept;
        bool names_recur = false;
        std::vector<std::size_t> once;  // the columns that write each name once
        for (const std::size_t c : person_cols_) {
            std::map<std::pair<Date, uint32_t>, std::set<uint32_t>> jobs_of;  // (day, name) -> jobs
            std::set<uint32_t> names;
            std::size_t filled_rows = 0;
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                const uint32_t name = texts_.id(rows_[i].row, c);
                if (texts_.blank(name)) continue;
                ++filled_rows;
                names.insert(name);
                const uint32_t job = job_labels_[i];
                if (!rows_[i].date || texts_.blank(job)) continue;
                jobs_of[{*rows_[i].date, name}].insert(job);
            }
            std::size_t spread = 0;
            for (const auto& entry : jobs_of) spread += entry.second.size() >= 2 ? 1 : 0;
            if (spread >= kOverseerDays && 2 * spread > jobs_of.size()) continue;
            if (filled_rows >= kOverseerDays + 1 && names.size() == filled_rows)
                once.push_back(c);
            else
                kept.push_back(c);
            names_recur = names_recur || filled_rows >= 2 * names.size();
        }
        if (!names_recur) kept.insert(kept.end(), once.begin(), once.end());
        std::sort(kept.begin(), kept.end());
        if (kept.empty() || kept.size() == person_cols_.size()) return;
        for (const std::size_t c : person_cols_)
            if (std::find(kept.begin(), kept.end(), c) == kept.end()) roles_[c] = Role::Ignore;
        person_cols_ = std::move(kept);
        for (Row& row : rows_) {
            if (row.heading) continue;
            row.has_person = false;
            for (const std::size_t c : person_cols_) row.has_person = row.has_person || filled(row.row, c);
        }
    }

    // The words before what a cell adds to a place: its address after a comma («Shop, 1750 Main St»)
    // or the work done there after a dash («Yard - load steel»).
    static std::string_view own_place_lead(std::string_view key) {
        const std::size_t comma = key.find(',');
        const std::size_t dash = key.find(" - ");
        const std::size_t cut = std::min(comma, dash);
        return cut == std::string_view::npos ? std::string_view{} : unicode::trim(key.substr(0, cut));
    }

    // The cell of a row, outside its job and people columns, that names one of the contractor's own
    // places by itself or before what is done there («Shop», «Yard - load steel»).
    std::optional<uint32_t> own_place_in(std::size_t r) {
        for (std::size_t c = 0; c < g_.columns(); ++c) {
            if ((job_col_ && c == *job_col_) ||
                std::find(person_cols_.begin(), person_cols_.end(), c) != person_cols_.end())
                continue;
            const uint32_t id = texts_.id(r, c);
            if (texts_.blank(id)) continue;
            const std::string key = text::key(texts_.text(id));
            if (lexicon::is_own_place(key) || lexicon::is_own_place(own_place_lead(key))) return id;
        }
        return std::nullopt;
    }

    // In a sheet that names a person once for a run of rows, the rows below take the name above.
    void fill_people() {
        if (person_cols_.empty()) return;  // the tab names the person of every row
        std::size_t dated = 0;
        std::size_t nameless = 0;
        for (const Row& row : rows_)
            if (row.date) {
                ++dated;
                nameless += row.has_person ? 0 : 1;
            }
        if (person_cols_.empty() || dated == 0 || 10 * nameless < 3 * dated) return;
        const std::size_t first = person_cols_.front();
        std::optional<uint32_t> remembered;
        for (Row& row : rows_) {
            if (!row.date) continue;
            if (row.has_person) {
                if (filled(row.row, first)) remembered = texts_.id(row.row, first);
            } else if (remembered && *remembered != CellTexts::kEmpty) {
                row.person_above = remembered;
            }
        }
    }

    // A column beside the names that gives each person a number of his own («Emp #», a badge, a
    // payroll code) says who is who: two spellings with different numbers are two people, however
    // alike the names. Such a column writes one value for every spelling on every row, no job
    // decides it (a job number follows the job), and it has nearly as many values as spellings.
    void find_identity_column() {
        if (person_cols_.size() != 1) return;
        const std::size_t pc = person_cols_.front();
        std::optional<std::pair<std::size_t, std::size_t>> best;  // (column, values)
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            if (roles_[c] != Role::Ignore && roles_[c] != Role::Note) continue;
            std::map<uint32_t, uint32_t> by_person, by_job;
            std::set<uint32_t> values;
            bool functional = true, job_decides = job_col_.has_value();
            std::size_t named = 0, valued = 0;
            for (const Row& row : rows_) {
                if (!row.date || !filled(row.row, pc)) continue;
                ++named;
                if (!filled(row.row, c)) continue;
                ++valued;
                const uint32_t v = texts_.id(row.row, c);
                values.insert(v);
                const auto [it, fresh] = by_person.emplace(texts_.id(row.row, pc), v);
                if (!fresh && it->second != v) {
                    functional = false;
                    break;
                }
                if (job_decides && filled(row.row, *job_col_)) {
                    const auto [jt, jfresh] = by_job.emplace(texts_.id(row.row, *job_col_), v);
                    if (!jfresh && jt->second != v) job_decides = false;
                }
            }
            if (!functional || job_decides || values.size() < 3 || 10 * valued < 9 * named) continue;
            if (10 * values.size() < 9 * by_person.size()) continue;
            if (!best || values.size() > best->second) best = std::pair{c, values.size()};
        }
        if (!best) return;
        std::set<std::pair<uint32_t, uint32_t>> seen;
        for (const Row& row : rows_) {
            if (!row.date || !filled(row.row, pc) || !filled(row.row, best->first)) continue;
            const uint32_t name = texts_.id(row.row, pc);
            const uint32_t value = texts_.id(row.row, best->first);
            if (seen.emplace(name, value).second)
                sink_.person_ids.emplace_back(texts_.text(name), texts_.text(value));
        }
    }

    // The Monday of a row's week. The rows of one day usually stand together, so the last day's
    // Monday is kept.
    Date monday_of(Date day) {
        if (day != last_day_) {
            last_day_ = day;
            last_monday_ = calendar::monday_of(day);
        }
        return last_monday_;
    }

    // A very long list is read for four of its weeks: this week and the three after it, so that a
    // running list is checked where the work is now, whichever way it is sorted. A list that ends
    // before this week gives its last four weeks; one that starts after it, its first four.
    void limit_long_file() {
        if (g_.rows() <= kLongFileRows) return;
        std::vector<Date> mondays;
        for (const Row& row : rows_)
            if (row.date)
                if (const Date monday = monday_of(*row.date); mondays.empty() || mondays.back() != monday)
                    mondays.push_back(monday);
        std::sort(mondays.begin(), mondays.end());
        mondays.erase(std::unique(mondays.begin(), mondays.end()), mondays.end());
        if (mondays.size() <= kLongFileWeeks) return;
        const Date this_week = calendar::monday_of(ctx_.today);
        const std::size_t last_start = mondays.size() - kLongFileWeeks;
        const auto from = static_cast<std::size_t>(std::lower_bound(mondays.begin(), mondays.end(), this_week) - mondays.begin());
        const std::size_t start = std::min(from, last_start);
        const char* which = "the 4 weeks found from this week on";
        if (from == 0 && mondays.front() > this_week) which = "the first 4 weeks found";
        else if (start == last_start && from != last_start) which = "the last 4 weeks found";
        allowed_weeks_.assign(mondays.begin() + static_cast<std::ptrdiff_t>(start),
                              mondays.begin() + static_cast<std::ptrdiff_t>(start + kLongFileWeeks));
        sink_.notes.push_back(fmt::format("This file has {} rows. Only {} ({} to {}) were read.", g_.rows(), which,
                                          calendar::format(allowed_weeks_.front(), "%-m/%-d/%Y"),
                                          calendar::format(calendar::add_days(allowed_weeks_.back(), 6), "%-m/%-d/%Y")));
    }

    // The time of day a start or end text writes: all of it, or the part after its date.
    std::string_view time_text(uint32_t id) {
        return std::string_view(texts_.text(id)).substr(texts_.times(id).time_from);
    }

    // The span of a start and an end text, read once per pair.
    const std::optional<times::Span>& span_of(uint32_t start, uint32_t end) {
        auto it = spans_.find({start, end});
        if (it == spans_.end())
            it = spans_.emplace(std::pair{start, end}, times::from_pair(time_text(start), time_text(end))).first;
        return it->second;
    }

    // What a row says besides its jobs, for reading each of its job cells.
    struct RowFacts {
        std::size_t row = 0;
        Date date;
        const std::vector<PeopleItem>& people;
        std::optional<std::size_t> marked;  // the cell that says the job still needs someone
        bool status = false;                // a status or people cell says the row's people are off
        std::optional<std::string> note;
        std::optional<times::Span> span;
        std::optional<model::Part> part;
        std::optional<uint16_t> lone_start;
    };

    // Whether a text writes a clock time among its words («Dentist 8:00 - in by 10»).
    bool writes_clock_time(uint32_t id) {
        const std::string& t = texts_.cleaned(id);
        for (std::size_t at = 0; at < t.size();) {
            const std::size_t end = std::min(t.find(' ', at), t.size());
            if (clock_like(std::string_view(t).substr(at, end - at))) return true;
            at = end + 1;
        }
        return false;
    }

    // The entries of one job cell of a row, read as `job`: its people at each of its jobs, or off
    // when the cell says so. Whether it made any.
    bool read_jobs(const cells::Parsed& job, std::size_t column, const RowFacts& row) {
        const std::size_t r = row.row;
        bool made = false;
        const layout::EntryDefaults defaults{layout::join_notes(job.note, row.note, kRowNotes),
                                             row.span ? row.span : job.span, row.part ? row.part : job.part,
                                             row.lone_start};
        if (job.items.empty() && job.status) {
            // The job cell itself says the people are off.
            for (const auto& person : row.people) {
                sink_.status(ctx_.crews, person.item.text, row.date, job.status->status,
                             job.status->part ? job.status->part : person.item.part, defaults.note,
                             g_.cell_ref(r, person.column));
                made = true;
            }
            return made;
        }
        for (const auto& site : job.items) {
            for (const auto& person : row.people) {
                // A time written before the job («7:30 Hinojosa») is when the work there begins.
                const cells::Item item{person.item.text, layout::join_notes(person.item.note, site.note, kRowNotes),
                                       person.item.span ? person.item.span : site.span,
                                       person.item.part ? person.item.part : site.part,
                                       person.item.start ? person.item.start : site.start};
                sink_.work(ctx_.crews, person.item.text, site.text, row.date, item, defaults,
                           g_.cell_ref(r, person.column));
                made = true;
            }
            if (row.marked) {
                sink_.open_slot(site.text, row.date, g_.cell_ref(r, *row.marked));
                made = true;
            }
        }
        // A job on a date with its crew left empty is a job nobody is on that day.
        if (row.people.empty() && !row.marked && !row.status && !job.status)
            for (const auto& site : job.items) {
                sink_.nobody_on(site.text, row.date, g_.cell_ref(r, column));
                made = true;
            }
        return made;
    }

    void read_row(std::size_t i) {
        const Row& row = rows_[i];
        if (!row.date) {
            ++sink_.cells_unplaced;
            return;
        }
        if (!allowed_weeks_.empty() &&
            !std::binary_search(allowed_weeks_.begin(), allowed_weeks_.end(), monday_of(*row.date)))
            return;
        const Date date = *row.date;
        const std::size_t r = row.row;
        if (row.inside_run && closed_days_.contains(date)) return;

        // A row whose status or note calls its work off («Cancelled», «CXL - rescheduled», «On hold»), or
        // any of whose other cells is only such a word, is no work that day.
        if (calls_off(r)) {
            ++sink_.cells_read;
            return;
        }

        // The row's facts from its time, status and note columns; a later column of a role wins.
        std::optional<times::Span> span;
        std::optional<uint32_t> start_text, end_text;
        std::optional<std::string> row_note;
        std::optional<cells::StatusPart> column_status;
        std::optional<times::Span> note_span;  // the clock times a note or other cell begins with
        std::optional<model::Part> note_part;  // a note that is only a part of the day («AM»)
        std::optional<times::Span> start_range;  // a whole span written in the start column
        std::optional<uint16_t> time_start;      // a lone clock time written in the time column
        std::optional<std::string> outside_mark;  // a column of its own says «Contractor», «Agency»
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            const uint32_t id = texts_.id(r, c);
            if (texts_.blank(id)) continue;
            switch (roles_[c]) {
                case Role::Time: {
                    const TimeFacts& t = texts_.times(id);
                    span = t.range ? t.range : t.worded_range;
                    // «9am», «EMERG 2pm» among the spans of a time column: when the work starts.
                    time_start = t.clock ? t.single : t.worded_single;
                    break;
                }
                case Role::Date:
                    // A time stamp dates the row and, without a start column, starts it.
                    if (!start_text && texts_.times(id).dated) start_text = id;
                    break;
                case Role::StartTime:
                    start_text = id;
                    // «7:00-11:30» under a start header: the row's hours, end and all.
                    start_range = texts_.times(id).range;
                    break;
                case Role::EndTime: end_text = id; break;
                case Role::Status: column_status = texts_.parsed(id, cells::Mode::Sites).status; break;
                case Role::Note:
                    row_note = texts_.cleaned(id);
                    if (!note_span) note_span = texts_.leading_span(id);
                    if (!note_part) note_part = lexicon::part_word(texts_.words(id).key);
                    break;
                case Role::Ignore:
                    // «Task / times»: a column of what is done there, now and then led by its hours.
                    if (!note_span) note_span = texts_.leading_span(id);
                    // «Resource type: Contractor»: the row's person is not on the staff.
                    if (texts_.words(id).outside_worker) outside_mark = texts_.cleaned(id);
                    break;
                default: break;
            }
        }
        if (start_text && end_text) span = span_of(*start_text, *end_text);
        if (!span && !end_text) span = start_range;
        if (!span) span = note_span;
        // A start written without an end is kept on its own.
        const std::optional<uint16_t> lone_start =
                start_text && !end_text ? texts_.times(*start_text).single : span ? std::nullopt : time_start;

        // The people.
        std::vector<PeopleItem> people;
        std::optional<std::size_t> marked;  // the last cell that says the job still needs someone
        std::optional<cells::StatusPart> people_status;
        std::optional<model::Part> part;
        std::optional<lexicon::Everyone> group;  // the row names the whole crew, not a person
        std::optional<model::CellRef> group_cell;
        for (std::size_t c : person_cols_) {
            const uint32_t id = c == person_cols_.front() && row.person_above ? *row.person_above : texts_.id(r, c);
            if (texts_.blank(id)) continue;
            if (const auto& everyone = texts_.everyone(id)) {
                group = everyone;
                group_cell = g_.cell_ref(r, c);
                continue;
            }
            const cells::Parsed& p =
                    surname_first_cols_[c] ? texts_.parsed_surname_first(id) : texts_.parsed(id, cells::Mode::People);
            if (p.open_slot) marked = c;
            if (p.status && p.items.empty()) people_status = p.status;
            if (!part && p.part) part = p.part;
            if (!span && p.span) span = p.span;
            for (const auto& item : p.items) people.push_back({item, c});
        }
        if (person_cols_.empty() && row.heading) {
            const std::size_t c = *only_filled(g_, *row.heading);
            const cells::Parsed& p = heading_names(*row.heading);
            if (p.open_slot || texts_.words(texts_.id(*row.heading, c)).unstaffed)
                marked = c;
            else
                for (const auto& item : p.items) people.push_back({item, c});
        }

        if (outside_mark)
            for (auto& person : people) person.item.note = layout::join_notes(outside_mark, person.item.note, kRowNotes);

        // Two rows of one crew on one day marked «AM» and «PM» in a note are a split day.
        if (!part) part = note_part;
        if (people.empty() && tab_person_) people.push_back({cells::Item{*tab_person_, {}, {}, {}}, *job_col_});

        if (group && people.empty()) {
            group_row(r, date, *group, *group_cell, column_status ? column_status : people_status, row_note,
                      job_col_ ? &job_of(i) : nullptr);
            return;
        }

        bool made = false;
        if (job_col_) {
            // The further slots of a row of numbered job columns are read as written: a blank slot
            // takes nothing from above.
            std::vector<std::pair<const cells::Parsed*, std::size_t>> slots{{&job_of(i), *job_col_}};
            for (std::size_t c : more_job_cols_)
                if (const uint32_t id = texts_.id(r, c); !texts_.blank(id)) slots.emplace_back(&texts_.parsed_label(id), c);
            RowFacts facts{r, date, people, marked, column_status || people_status, row_note, span, part, lone_start};
            // An absence at a time of day in one slot («Dentist 8:00 - in by 10») beside jobs in the
            // others takes only part of the day: the jobs stand, and say it in their note.
            const bool jobs_in_slots = slots.size() > 1 && std::any_of(slots.begin(), slots.end(), [](const auto& s) {
                return !s.first->items.empty();
            });
            for (auto& [job, c] : slots) {
                if (!jobs_in_slots || !job->items.empty() || !job->status || !writes_clock_time(texts_.id(r, c)))
                    continue;
                facts.note = layout::join_notes(facts.note, texts_.cleaned(texts_.id(r, c)), kRowNotes);
                job = nullptr;
            }
            // A slot that says the weather stopped the work («RAINED OUT / LLUVIA») beside a slot with a job
            // holds no job: the crew's day is the work written in the others. A remark in brackets on a job
            // («Smith res. (rain makeup)») is about that job.
            if (slots.size() > 1) {
                std::vector<bool> weather(slots.size());
                bool other_job = false;
                for (std::size_t k = 0; k < slots.size(); ++k) {
                    const std::string& slot = texts_.cleaned(texts_.id(r, slots[k].second));
                    weather[k] = lexicon::says_weather(text::key(text::without_brackets(slot)));
                    other_job = other_job || (!weather[k] && slots[k].first && !slots[k].first->items.empty());
                }
                if (other_job)
                    for (std::size_t k = 0; k < slots.size(); ++k)
                        if (weather[k]) slots[k].first = nullptr;
                std::erase_if(slots, [](const auto& s) { return s.first == nullptr; });
            }
            // Jobs written in the slots, one each and none saying when, are done one after the other, as a
            // crew's route of stops: each is a part of the day. The slots give their order, not their
            // hours, so none is called the morning.
            const auto untimed_one = [&](const cells::Parsed* job) {
                return job && job->items.size() == 1 && !job->span && !job->part && !job->items.front().span &&
                       !job->items.front().part && !job->items.front().start;
            };
            const bool two_stops = !facts.span && !facts.part && !facts.lone_start && slots.size() >= 2 &&
                                   std::all_of(slots.begin(), slots.end(), [&](const auto& s) { return untimed_one(s.first); }) &&
                                   std::none_of(people.begin(), people.end(), [](const PeopleItem& p) {
                                       return p.item.span || p.item.part || p.item.start;
                                   });
            for (std::size_t k = 0; k < slots.size(); ++k) {
                if (!slots[k].first) continue;
                RowFacts one = facts;
                if (two_stops) one.part = model::Part::HalfDay;
                made = read_jobs(*slots[k].first, slots[k].second, one) || made;
            }
        }

        if (tab_job_ && !column_status && !people_status) {
            const layout::EntryDefaults defaults{row_note, span, part, lone_start};
            for (const auto& person : people) {
                sink_.work(ctx_.crews, person.item.text, *tab_job_, date, person.item, defaults,
                           g_.cell_ref(r, person.column));
                made = true;
            }
            if (marked) {
                sink_.open_slot(*tab_job_, date, g_.cell_ref(r, *marked));
                made = true;
            }
        }

        if (const auto status = column_status ? column_status : people_status; status && !people.empty()) {
            for (const auto& person : people)
                sink_.status(ctx_.crews, person.item.text, date, status->status, status->part, row_note,
                             g_.cell_ref(r, person.column));
            made = true;
        }
        if (!made && !people.empty() && !column_status && !people_status)
            made = status_elsewhere(r, people, date, row_note);
        if (made) {
            ++sink_.cells_read;
        } else {
            ++sink_.cells_unplaced;
            for (const auto& person : people) unbooked_.push_back(person.item.text);
        }
    }

    // A line of a one-day sheet outside its table that holds a job for whoever comes free («HOLD FOR
    // NEXT AVAILABLE: 10:00 Alamo Heights - sewer backup», «Sin asignar: Ruiz - fuga») is that job
    // waiting for someone: an open place on it that day.
    void open_places_in_lines() {
        if (sink_.dates.size() != 1 || data_.empty()) return;
        const Date date = *sink_.dates.begin();
        std::vector<char> is_data(g_.rows(), 0);
        for (std::size_t r : data_) is_data[r] = 1;
        for (std::size_t r = 0; r < g_.rows(); ++r) {
            if (is_data[r] || (header_ && r == *header_) || g_.filled_counts[r] != 1) continue;
            const std::size_t c = *only_filled(g_, r);
            const std::string& line = g_.text_or_empty(r, c);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0 || colon > 40) continue;
            if (!lexicon::is_unstaffed_marker(text::key(line.substr(0, colon)))) continue;
            std::string_view rest = unicode::trim(std::string_view(line).substr(colon + 1));
            // The hour it is held for comes first: «10:00 Alamo Heights».
            if (const std::size_t space = rest.find(' '); space != std::string_view::npos &&
                                                           times::parse_single(rest.substr(0, space)))
                rest = unicode::trim(rest.substr(space + 1));
            if (rest.empty()) continue;
            const cells::Parsed p = cells::parse_cell(rest, cells::Mode::Sites);
            if (p.items.empty() || p.status) continue;
            sink_.open_slot(p.items.front().text, date, g_.cell_ref(r, c));
        }
    }

    // A sheet of one day that gives a row to someone with no work and no reason («Tony | | | | (no
    // calls yet)») lists its crew: whoever has a row is on it, and that one has nothing that day.
    // Over several days a name without work is too common a slip to make a crew list of.
    void list_the_crew_of_one_day() {
        if (unbooked_.empty() || sink_.dates.size() != 1 || sink_.crew_list) return;
        std::vector<std::string> crew;
        const auto add = [&](const std::string& name) {
            if (!name.empty() && std::find(crew.begin(), crew.end(), name) == crew.end()) crew.push_back(name);
        };
        for (const model::Assignment& a : sink_.assignments)
            if (a.person && !a.unstaffed) add(*a.person);
        for (const std::string& name : unbooked_) add(name);
        sink_.crew_list = std::move(crew);
    }

    // In a sheet with no people column, rows under the header whose only cell names someone («DARREN
    // HUNT - ganger», «TRENT VALLEY HAULAGE (sub)»), each above a run of data rows, head one person's
    // block. Two at least, and no dates, weeks, totals or footers among them. Only a table asks: a
    // header row, a date column and a job column.
    void find_person_headings() {
        constexpr std::size_t kMinHeadings = 2;
        std::vector<char> is_data(g_.rows(), 0);
        for (std::size_t r : data_) is_data[r] = 1;
        std::vector<char> out(g_.rows(), 0);
        std::size_t found = 0;
        for (std::size_t r = header_ ? *header_ + 1 : 0; r + 1 < g_.rows(); ++r) {
            if (g_.filled_counts[r] != 1 || !is_data[r + 1]) continue;
            const std::size_t c = *only_filled(g_, r);
            if (g_.day_token(r, c) || dates::week_title(text(r, c), ctx_.today) || dates::weekday_and_day(text(r, c)))
                continue;
            const uint32_t id = texts_.id(r, c);
            const WordFacts& w = texts_.words(id);
            if (w.total_or_roster || w.status_word || layout::is_footer_text(texts_.text(id))) continue;
            if (heading_names(r).items.empty() && !w.unstaffed) continue;
            out[r] = 1;
            ++found;
        }
        if (found >= kMinHeadings) heading_rows_ = std::move(out);
    }

    // The people a block heading names: its text without the trade or role written after a dash
    // («DARREN HUNT - ganger», «AGENCY LABOURER - TBC» stays whole).
    const cells::Parsed& heading_names(std::size_t r) {
        auto it = heading_people_.find(r);
        if (it != heading_people_.end()) return it->second;
        std::string name = text::clean(text(r, *only_filled(g_, r)));
        if (const auto dash = name.rfind(" - "); dash != std::string::npos) {
            const std::string after = text::key(name.substr(dash + 3));
            if (lexicon::is_placeholder(after) && !lexicon::is_unstaffed_marker(after)) name.resize(dash);
        }
        return heading_people_.emplace(r, layout::people_in(ctx_, name)).first->second;
    }

    // A people column most of whose cells have the shape of one name written surname first
    // («Postigo Jurado, Rafael», «Castillo, Reinier», as an export writes its staff), some of them
    // plainly names, holds one person a cell, whatever its surnames. Only a list that dates its rows
    // in a column asks.
    void find_surname_first_columns() {
        surname_first_cols_.assign(roles_.size(), 0);
        // A sheet whose rows only name a weekday may be a roster read as a list.
        if (!date_col_) return;
        for (const std::size_t c : person_cols_) {
            std::size_t counted = 0, shaped = 0, names = 0;
            for (const auto& [cell, rows] : texts_.counted_cells(data_, c)) {
                counted += rows;
                const SurnameShape shape = texts_.surname_shape(g_.distinct->text_ids[cell]);
                if (shape != SurnameShape::None) shaped += rows;
                if (shape == SurnameShape::Name) ++names;
            }
            surname_first_cols_[c] = names >= 2 && 100 * shaped >= kRunRowsPercent * counted;
        }
    }

    // The days a row for the whole crew gives everyone off: a run over one of them is not worked
    // that day («Fintan | Raheen | 20/10 | 31/10» over the bank holiday). Only a list with runs asks.
    void find_closed_days() {
        if (!end_col_) return;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Row& row = rows_[i];
            if (!row.date) continue;
            bool group = false;
            for (std::size_t c : person_cols_) {
                const uint32_t id = texts_.id(row.row, c);
                if (texts_.blank(id)) continue;
                if (!texts_.everyone(id)) {
                    group = false;
                    break;
                }
                group = true;
            }
            if (!group) continue;
            std::optional<cells::StatusPart> status;
            for (std::size_t c = 0; c < roles_.size(); ++c)
                if (roles_[c] == Role::Status && !texts_.blank(texts_.id(row.row, c)))
                    status = texts_.parsed(texts_.id(row.row, c), cells::Mode::Sites).status;
            const cells::Parsed* job = job_col_ ? &job_of(i) : nullptr;
            if (group_day(row.row, status, std::nullopt, job)) closed_days_.insert(*row.date);
        }
    }

    // A dated row with no job and no status whose other cell is a status («LEAVE | | Annual leave |
    // Hamish», «| Vega Núñez, José Carlos | | | VACACIONES»): its people are off for it. A list that
    // dates its rows (by a date column, or a heading over them such as a day's dispatch title) writes
    // its absences as rows of their own; a sheet whose rows only name a weekday may be a roster read as
    // a list, whose other cells are its days.
    bool status_elsewhere(std::size_t r, const std::vector<PeopleItem>& people, Date date,
                          const std::optional<std::string>& note) {
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            if (roles_[c] != Role::Ignore && roles_[c] != Role::Note) continue;
            const uint32_t id = texts_.id(r, c);
            if (texts_.blank(id)) continue;
            const cells::Parsed& p = texts_.parsed(id, cells::Mode::Sites);
            if (!p.status || !p.items.empty()) continue;
            for (const auto& person : people)
                sink_.status(ctx_.crews, person.item.text, date, p.status->status, p.status->part, note,
                             g_.cell_ref(r, person.column));
            return true;
        }
        return false;
    }

    // A row for the whole crew («ALL | ANZAC DAY - PUBLIC HOLIDAY», «TODOS | descansa»): the status it
    // states, or a holiday when a cell of it names a holiday, a closure or the weather, is everyone's
    // that day who has nothing else. Work written for the whole crew gives nobody a job.
    void group_row(std::size_t r, Date date, lexicon::Everyone group, model::CellRef cell,
                   std::optional<cells::StatusPart> status, const std::optional<std::string>& note,
                   const cells::Parsed* job) {
        ++sink_.cells_read;
        if (auto day = group_day(r, status, note, job))
            sink_.everyone(date, day->first.status, std::move(group.except), std::move(day->second), cell);
    }

    // The status a row for the whole crew states and the words that say it, if any.
    std::optional<std::pair<cells::StatusPart, std::optional<std::string>>> group_day(
            std::size_t r, std::optional<cells::StatusPart> status, const std::optional<std::string>& note,
            const cells::Parsed* job) {
        if (!status && job && job->status && job->items.empty()) status = job->status;
        std::optional<std::string> said = note;
        if (!status)
            for (std::size_t c = 0; c < roles_.size() && !status; ++c) {
                if (roles_[c] == Role::Person || roles_[c] == Role::Date || roles_[c] == Role::EndDate ||
                    roles_[c] == Role::Day)
                    continue;
                const uint32_t id = texts_.id(r, c);
                if (texts_.blank(id) || !lexicon::says_closure(texts_.words(id).key)) continue;
                status = cells::StatusPart{model::Status::Holiday, std::nullopt};
                said = texts_.cleaned(id);
            }
        if (!status) return std::nullopt;
        return std::pair{*status, said};
    }

    bool calls_off(std::size_t r) {
        if (called_off_.empty()) called_off_.assign(texts_.size(), 0);
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            const Role role = roles_[c];
            if (role == Role::Person || role == Role::Job || role == Role::Date || role == Role::Day) continue;
            const uint32_t id = texts_.id(r, c);
            if (id == CellTexts::kEmpty || id >= called_off_.size()) continue;
            uint8_t& judged = called_off_[id];
            if (judged == 0) {
                const std::string& key = texts_.words(id).key;
                judged = !lexicon::is_called_off(key) ? 1 : key.find(' ') == std::string::npos ? 3 : 2;
            }
            if (judged == 3 || (judged == 2 && (role == Role::Status || role == Role::Note))) return true;
        }
        return false;
    }

    // A line above the table that gives one of the list's people their days of work («Dermot works
    // Tue-Thu only», «Aoife: Mon-Wed»): on the list's other days that person is off, where no row says
    // otherwise. The line begins with the name as the list writes it and holds a range of weekdays.
    void stated_working_days() {
        if (!header_ || sink_.assignments.empty()) return;
        struct Stated {
            std::string key;  // the line's key; the name is looked for at its start
            std::vector<dates::Day> days;
            std::string line;
            model::CellRef cell;
        };
        std::vector<Stated> stated;
        for (std::size_t r = 0; r < *header_; ++r)
            for (std::size_t c = 0; c < g_.columns(); ++c) {
                const std::string& t = g_.cell(r, c).text;
                if (t.empty() || t.size() > 80) continue;
                const std::string key = text::key(t);
                for (std::size_t at = key.find(' '); at != std::string::npos; at = key.find(' ', at + 1)) {
                    const std::size_t end = std::min(key.find(' ', at + 1), key.size());
                    const auto days = weekday_range_of_key(key.substr(at + 1, end - at - 1));
                    if (days && days->size() >= 2 && days->size() < 5) {
                        stated.push_back({key, *days, text::clean(t), g_.cell_ref(r, c)});
                        break;
                    }
                }
            }
        if (stated.empty()) return;
        std::map<std::string, std::set<Date>> busy;  // per person: the days rows give them
        for (const auto& a : sink_.assignments)
            if (a.person) busy[*a.person].insert(a.date);
        for (const auto& line : stated)
            for (const auto& [person, days] : busy) {
                const std::string name = text::key(person);
                if (!line.key.starts_with(name) || line.key.size() <= name.size() ||
                    (line.key[name.size()] != ' ' && line.key[name.size()] != ':'))
                    continue;
                for (const Date d : sink_.dates) {
                    const int wd = calendar::weekday(d);
                    const bool works = std::find(line.days.begin(), line.days.end(), static_cast<dates::Day>(wd)) !=
                                       line.days.end();
                    if (works || days.contains(d) || (wd >= 5 && !weekend_worked_[static_cast<std::size_t>(wd)])) continue;
                    sink_.status(ctx_.crews, person, d, model::Status::Off, std::nullopt, line.line, line.cell);
                }
            }
    }

    void finish() {
        sink_.give_everyone(ctx_.crews);
        write_weekday_year_note();
        week_notes_.write(sink_, ctx_);
        sink_.cover_dates();
        stated_working_days();
        const std::size_t title_row = header_.value_or(0);
        for (std::size_t c = 0; c < roles_.size(); ++c) {
            if (roles_[c] == Role::Ignore && stats_[c].counted == 0) continue;
            sink_.columns.push_back(model::ColumnReading{column_title(g_, header_, c), std::string(role_label(roles_[c])),
                                                         g_.cell_ref(title_row, c).column});
        }
    }
};

}  // namespace

std::optional<std::size_t> find_header_row(const grid::Grid& grid) {
    std::optional<std::size_t> best;
    std::size_t best_count = 0;
    for (std::size_t r = 0; r < std::min(grid.rows(), kHeaderSearchRows); ++r) {
        std::size_t count = 0;
        for (std::size_t c = 0; c < grid.columns(); ++c)
            if (const std::string& t = grid.cell(r, c).text; !t.empty() && lexicon::header_role(text::key(t))) ++count;
        if (count > best_count) {
            best_count = count;
            best = r;
        }
    }
    return best_count >= 2 ? best : std::nullopt;
}

std::vector<std::size_t> data_rows(const layout::SheetCtx& ctx, std::optional<std::size_t> header_row) {
    CellTexts texts(ctx);
    return data_rows(ctx, header_row, texts);
}

std::optional<Date> resolve_tok(Date today, const dates::DayTok& tok, bool day_first, std::optional<Date> anchor,
                                int years) {
    if (!dates::is_weekday_kind(tok)) return dates::resolve_moved(tok, day_first, today, years);
    const auto days = dates::weekday_sequence(std::span<const dates::DayTok>(&tok, 1));
    if (!days) return std::nullopt;
    return dates::weekdays_in_week(*days, anchor ? *anchor : layout::default_monday(today)).front();
}

std::vector<layout::Candidate> read(const layout::SheetCtx& ctx) { return ListReader(ctx).run(); }

}  // namespace crewlark::layout_list
