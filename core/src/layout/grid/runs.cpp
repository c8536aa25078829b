// Runs of day headers: found row by row, dated as a whole, answered where a written weekday
// contradicts its date, cut where two blocks stand side by side, and later weekday-only blocks
// moved on to the weeks that follow.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "layout/grid/grid.hpp"
#include "crewlark/text.hpp"
#include "layout/grid/internal.hpp"

namespace crewlark::layout_grid {

namespace {

using dates::Day;
using dates::DayTok;

// The weekdays a header token can stand for, most preferred first (Monday, then Sunday, then the
// rest in week order), as the weekday sequence tries them.
std::vector<Day> first_days(const DayTok& tok) {
    if (auto* w = std::get_if<dates::Weekday>(&tok)) return {w->day};
    auto* l = std::get_if<dates::WeekdayLetter>(&tok);
    if (!l) return {};
    switch (l->code) {
        case dates::Letter::M: return {Day::Monday};
        case dates::Letter::T: return {Day::Tuesday, Day::Thursday};
        case dates::Letter::W: return {Day::Wednesday};
        case dates::Letter::Th: return {Day::Thursday};
        case dates::Letter::F: return {Day::Friday};
        case dates::Letter::S: return {Day::Sunday, Day::Saturday};
        case dates::Letter::Sa: return {Day::Saturday};
        case dates::Letter::Su: return {Day::Sunday};
    }
    return {};
}

bool letter_stands_for(dates::Letter code, Day day) {
    switch (code) {
        case dates::Letter::M: return day == Day::Monday;
        case dates::Letter::T: return day == Day::Tuesday || day == Day::Thursday;
        case dates::Letter::W: return day == Day::Wednesday;
        case dates::Letter::Th: return day == Day::Thursday;
        case dates::Letter::F: return day == Day::Friday;
        case dates::Letter::S: return day == Day::Saturday || day == Day::Sunday;
        case dates::Letter::Sa: return day == Day::Saturday;
        case dates::Letter::Su: return day == Day::Sunday;
    }
    return false;
}

// Whether a run of weekday headers still reads as consecutive days, kept up to date one header at a
// time. It follows every first day the weekday sequence would try, so asking it after each header
// gives the same answer as reading the whole run again, without the run's length in every step.
class WeekdayFollow {
public:
    explicit WeekdayFollow(const DayTok& first) {
        for (Day d : first_days(first)) last_.push_back(d);
    }
    // Whether the run with `tok` appended still reads; the run takes the header only when it does.
    bool take(const DayTok& tok) {
        std::vector<Day> next_last;
        for (Day last : last_) {
            const Day next = dates::day_of_number(dates::number(last) + 1);
            if (auto* l = std::get_if<dates::WeekdayLetter>(&tok)) {
                if (letter_stands_for(l->code, next)) next_last.push_back(next);
            } else if (auto* w = std::get_if<dates::Weekday>(&tok)) {
                if (w->day == next || dates::number(w->day) > dates::number(last)) next_last.push_back(w->day);
            }
        }
        if (next_last.empty()) return false;
        last_ = std::move(next_last);
        return true;
    }

private:
    std::vector<Day> last_;  // the last day of every first day's reading that is still alive
};

bool is_serial(const DayTok& t) { return std::holds_alternative<dates::SerialDay>(t); }

// At most this many days from a run's first date to its last.
constexpr long kMaxRunDays = 62;
// A run is kept only with its dates strictly increasing, so no kept run has more headers than this.
constexpr std::size_t kMaxRunHeaders = static_cast<std::size_t>(kMaxRunDays) + 1;

// A run as it is gathered along a row. It points at the grid's own tokens, which outlive it, and
// holds no more headers than a kept run can have: a longer one (a long list read across has one of
// 20,000) is only followed to its end, to be dropped there.
struct Open {
    std::vector<std::size_t> cols;
    std::vector<const DayTok*> tokens;
    std::size_t length = 0;         // the headers taken, those past kMaxRunHeaders too
    const DayTok* last = nullptr;   // the last header taken
    bool weekdays = false;          // the run is of weekday headers
    std::optional<WeekdayFollow> follow;

    bool empty() const { return length == 0; }
    bool too_long() const { return length > kMaxRunHeaders; }
    // Empties the run, keeping its room: a long sheet starts and drops a run in nearly every row.
    void clear() {
        cols.clear();
        tokens.clear();
        length = 0;
        last = nullptr;
        follow.reset();
    }
    void start(std::size_t col, const DayTok& tok) {
        clear();
        weekdays = dates::is_weekday_kind(tok);
        if (weekdays) follow.emplace(tok);
        take(col, tok);
    }
    // Appends the header when it is of the run's kind and, for weekdays, follows on; else false.
    bool join(std::size_t col, const DayTok& tok) {
        const bool weekday = dates::is_weekday_kind(tok);
        if (weekday != weekdays) return false;
        if (is_serial(tok) != is_serial(*last)) return false;
        if (weekday && !(follow && follow->take(tok))) return false;
        take(col, tok);
        return true;
    }

private:
    void take(std::size_t col, const DayTok& tok) {
        ++length;
        last = &tok;
        if (too_long()) return;
        cols.push_back(col);
        tokens.push_back(&tok);
    }
};

// Headers such as «Mon 10 | Tue 11 | Wed 12» name a weekday and a day of the month but no month: a
// lone «mon 4» is no date. Two or more of them side by side in a row, whose numbers fall on their
// weekdays in one week, are that week's days: the anchor's week, or the week nearest it where every
// number falls on its weekday (a sheet kept for next week, or printed last week).
class WeekdayNumbers {
public:
    explicit WeekdayNumbers(const grid::Grid& g) {
        const grid::DistinctCells& cells = *g.distinct;
        for (std::size_t id = 0; id < cells.cells.size(); ++id) {
            if (!cells.filled[id]) continue;
            const std::string_view text = head_line(cells.cells[id].text);
            if (!may_be(text)) continue;
            if (cells.day_tokens[id] && !month_or_weekday(*cells.day_tokens[id])) continue;
            if (auto wd = dates::weekday_and_day(text)) {
                if (found_.empty()) found_.resize(cells.cells.size());
                found_[id] = Written{day_bit(wd->first), wd->second};
            } else if (auto lt = letter_and_day(text)) {
                if (found_.empty()) found_.resize(cells.cells.size());
                found_[id] = lt;
            }
        }
    }

    bool any() const { return !found_.empty(); }

    // For row r, into `out` (one slot per column): a dated token for each cell of such a group.
    void date_row(const layout::SheetCtx& ctx, std::size_t r, std::vector<std::optional<DayTok>>& out) const {
        const grid::Grid& g = ctx.grid;
        out.assign(g.columns(), std::nullopt);
        std::vector<std::size_t> group;
        auto close = [&] {
            if (group.size() >= 2) date_group(ctx, r, group, out);
            group.clear();
        };
        const auto ids = g.cell_ids[r];
        for (std::size_t c = 0; c < ids.size(); ++c) {
            if (g.merged_copy_of_left(r, c)) continue;
            if (ids[c] < found_.size() && found_[ids[c]] && !ctx.is_used(r, c)) group.push_back(c);
            else if (g.is_filled_at(r, c)) close();
        }
        close();
    }

private:
    // Weeks tried either side of the anchor's week before the group is given up.
    static constexpr int kWeeksAround = 26;

    // A header of two lines names its day on the first and a remark under it («Lun 15 ⏎ (salida
    // 14:00)», «Mar 16 ⏎ FESTIVO»); a text of one line, or of more than two, is read whole.
    static std::string_view head_line(std::string_view t) {
        const std::size_t nl = t.find('\n');
        if (nl == std::string_view::npos || t.find('\n', nl + 1) != std::string_view::npos) return t;
        return text::strip(t.substr(0, nl), " \r\t");
    }

    // A cheap look before the date reader's: short, a letter that starts a weekday word first (or a
    // byte that is not ASCII, which keying may fold), a digit somewhere.
    static bool may_be(std::string_view t) {
        if (t.empty() || t.size() > 20) return false;
        const auto is_digit = [](char ch) { return ch >= '0' && ch <= '9'; };
        const char first = static_cast<char>(t.front() | 0x20);
        const bool starts = static_cast<unsigned char>(t.front()) >= 0x80 ||
                            std::string_view("dfjlmqrstvwx").find(first) != std::string_view::npos;
        return starts && std::any_of(t.begin(), t.end(), is_digit);
    }

    // «mar 24» reads alone as the 24th of March, but French and Spanish write Tuesday so too: a yearless
    // month-and-day date may be a weekday and number, which its neighbours in the row decide («lun 23 |
    // mar 24 | mer 25»). A run of «Mar 3 | Mar 4» is no weekday sequence and keeps its month.
    static bool month_or_weekday(const DayTok& tok) {
        const auto* c = std::get_if<dates::Calendar>(&tok);
        return c && !c->year && !c->weekday;
    }

    // The weekdays a header may stand for, one bit per day from Monday, and its day of the month.
    struct Written {
        uint8_t days = 0;
        uint32_t number = 0;
    };

    static uint8_t day_bit(Day d) { return static_cast<uint8_t>(1u << dates::number(d)); }
    static bool one_day(uint8_t days) { return days != 0 && (days & (days - 1)) == 0; }
    static Day only_day(uint8_t days) {
        int n = 0;
        while (!(days & (1u << n))) ++n;
        return dates::day_of_number(n);
    }

    // «L 19 | M 20 | Mi 21 | J 22 | V 23 | S 24»: offices in every language head a narrow day column
    // with the first letter of its weekday and the day's number. A letter alone may stand for
    // several days across languages (M is Monday in English, Tuesday in Spanish and French); the
    // numbers beside it decide.
    static std::optional<Written> letter_and_day(std::string_view text) {
        const std::string k = text::key(text);
        const std::string_view s = text::strip(k, " *:");
        if (s.size() < 3 || s.size() > 6) return std::nullopt;
        std::size_t at = 1;
        if (at < s.size() && s[at] == '.') ++at;
        if (at >= s.size() || s[at] != ' ') return std::nullopt;
        const std::string_view number = text::strip(s.substr(at), " .");
        if (number.empty() || number.size() > 2 ||
            !std::all_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            return std::nullopt;
        uint32_t n = 0;
        for (char ch : number) n = n * 10 + static_cast<uint32_t>(ch - '0');
        if (n < 1 || n > 31) return std::nullopt;
        constexpr uint8_t mo = 1, tu = 2, we = 4, th = 8, fr = 16, sa = 32, su = 64;
        uint8_t days = 0;
        switch (s[0]) {
            case 'l': days = mo; break;
            case 'm': days = mo | tu | we; break;
            case 't': days = tu | th; break;
            case 'w': days = we; break;
            case 'x': days = we; break;
            case 'q': days = we | th; break;
            case 'r': days = th; break;
            case 'j': days = th; break;
            case 'f': days = fr; break;
            case 'v': days = fr; break;
            case 's': days = sa | su; break;
            case 'd': days = su; break;
            default: return std::nullopt;
        }
        return Written{days, n};
    }

    // A group holding a letter that stands for several days: the week near the anchor in which each
    // number falls, in order, on a day its header may stand for. A week is looked at from the Sunday
    // before its Monday to its Sunday, so that a week headed from Sunday fits as well; each later
    // header falls within the week after the one before it, so that a fortnight's run («J 1 … J 15»)
    // fits as a week's does.
    void date_letter_group(const layout::SheetCtx& ctx, std::size_t r, const std::vector<std::size_t>& cols,
                           const std::vector<Written>& written, std::vector<std::optional<DayTok>>& out) const {
        const Date anchor = calendar::monday_of(
            ctx.anchor_for(r, cols.front(), cols.back() + 1).value_or(layout::default_monday(ctx.today)));
        std::vector<Date> ds(written.size());
        for (int i = 0; i <= 2 * kWeeksAround; ++i) {
            const int weeks = (i % 2 == 0) ? i / 2 : -(i + 1) / 2;
            const Date from = calendar::add_days(anchor, 7L * weeks - 1);
            bool fits = true;
            for (std::size_t k = 0; k < written.size() && fits; ++k) {
                fits = false;
                const Date start = k == 0 ? from : calendar::add_days(ds[k - 1], 1);
                for (long j = 0; j < (k == 0 ? 8 : 7) && !fits; ++j) {
                    const Date d = calendar::add_days(start, j);
                    if (static_cast<unsigned>(d.day()) != written[k].number) continue;
                    fits = (written[k].days & (1u << calendar::weekday(d))) != 0 && (k == 0 || ds[k - 1] < d);
                    ds[k] = d;
                }
            }
            if (!fits) continue;
            for (std::size_t k = 0; k < ds.size(); ++k)
                out[cols[k]] = dates::Calendar{static_cast<int32_t>(static_cast<int>(ds[k].year())),
                                               static_cast<unsigned>(ds[k].month()), written[k].number,
                                               dates::day_of_number(calendar::weekday(ds[k]))};
            return;
        }
    }

    void date_group(const layout::SheetCtx& ctx, std::size_t r, const std::vector<std::size_t>& cols,
                    std::vector<std::optional<DayTok>>& out) const {
        const grid::Grid& g = ctx.grid;
        std::vector<Written> written;
        for (std::size_t c : cols) written.push_back(*found_[g.cell_ids[r][c]]);
        // Letters say little alone: two of them side by side («S 1 | S 2») are as often codes as days.
        if (!std::all_of(written.begin(), written.end(), [](const Written& w) { return one_day(w.days); })) {
            if (written.size() >= 3) date_letter_group(ctx, r, cols, written, out);
            return;
        }
        std::vector<DayTok> weekdays;
        std::vector<uint32_t> numbers;
        for (const Written& w : written) {
            weekdays.push_back(dates::Weekday{only_day(w.days)});
            numbers.push_back(w.number);
        }
        const auto days = dates::weekday_sequence(weekdays);
        if (!days) return;
        const Date anchor =
            ctx.anchor_for(r, cols.front(), cols.back() + 1).value_or(layout::default_monday(ctx.today));
        for (int i = 0; i <= 2 * kWeeksAround; ++i) {
            const int weeks = (i % 2 == 0) ? i / 2 : -(i + 1) / 2;  // 0, -1, 1, -2, 2, ...
            const auto ds = dates::weekdays_in_week(*days, calendar::add_days(anchor, 7L * weeks));
            bool fits = true;
            for (std::size_t k = 0; k < ds.size() && fits; ++k) fits = static_cast<unsigned>(ds[k].day()) == numbers[k];
            if (!fits) continue;
            for (std::size_t k = 0; k < ds.size(); ++k)
                out[cols[k]] = dates::Calendar{static_cast<int32_t>(static_cast<int>(ds[k].year())),
                                               static_cast<unsigned>(ds[k].month()), numbers[k], (*days)[k]};
            return;
        }
    }

    std::vector<std::optional<Written>> found_;  // per distinct cell; empty when none
};

// A day of the month written alone, «29» or «7»: 1 to 31, one or two digits.
std::optional<uint32_t> day_number_text(std::string_view t) {
    t = text::strip(t, " ");
    if (t.empty() || t.size() > 2) return std::nullopt;
    uint32_t n = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + static_cast<uint32_t>(ch - '0');
    }
    if (n < 1 || n > 31) return std::nullopt;
    return n;
}

bool weekday_fits(const DayTok& tok, Day day) {
    if (auto* w = std::get_if<dates::Weekday>(&tok)) return w->day == day;
    if (auto* l = std::get_if<dates::WeekdayLetter>(&tok)) return letter_stands_for(l->code, day);
    return false;
}

// The weekday initials, Monday first, as rosters write them over the days in the languages the
// program reads: «L M X J V S D», «L M M J V S D», «M D M D F S S», «S T Q Q S S D», «M D W D V Z Z».
constexpr std::string_view kWeekdayInitials[] = {"MTWTFSS", "LMXJVSD", "LMMJVSD", "MDMDFSS", "LMMGVSD", "STQQSSD",
                                                 "MDWDVZZ"};

// A header cell of one letter, upper-cased; 0 for any other text.
char lone_letter(std::string_view t) {
    t = text::strip(t, " .");
    if (t.size() != 1) return 0;
    const char ch = static_cast<char>(t.front() & ~0x20);
    return ch >= 'A' && ch <= 'Z' ? ch : 0;
}

// A header of two rows: weekday words or letters («L M X J V S D», «Mon Tue …») over the days of the
// month alone («29 30 1 2 …»), often with the months named in a row above them. Neither row is a date
// by itself; together each column is one day. The numbers run on day by day (across a month's end), and
// the days are the ones nearest the sheet's day whose numbers and weekdays both fit, so a fortnight
// that crosses into the next month reads as one header, not as two weeks of weekdays.
class StackedDays {
public:
    explicit StackedDays(const layout::SheetCtx& ctx) {
        const grid::Grid& g = ctx.grid;
        const grid::DistinctCells& cells = *g.distinct;
        std::vector<std::optional<uint32_t>> numbers(cells.cells.size());
        bool any = false;
        for (std::size_t id = 0; id < cells.cells.size(); ++id)
            if (cells.filled[id] && !cells.day_tokens[id]) any = (numbers[id] = day_number_text(cells.cells[id].text)) || any;
        if (!any) return;
        for (std::size_t r = 1; r < g.rows(); ++r) {
            const auto ids = g.cell_ids[r];
            const auto above = g.cell_ids[r - 1];
            std::vector<std::size_t> group;
            auto close = [&] {
                if (group.size() >= 3) date_group(ctx, r, group, numbers);
                group.clear();
            };
            for (std::size_t c = 0; c < ids.size(); ++c) {
                const bool number = ids[c] < numbers.size() && numbers[ids[c]] && !ctx.is_used(r, c);
                const bool weekday = c < above.size() && ((cells.day_tokens[above[c]] &&
                                                           dates::is_weekday_kind(*cells.day_tokens[above[c]])) ||
                                                          lone_letter(cells.cells[above[c]].text));
                if (number && weekday) group.push_back(c);
                else if (g.is_filled_at(r, c)) close();
            }
            close();
        }
    }

    // The day a number cell of such a header stands for, with its year; none for any other cell.
    const DayTok* token(std::size_t r, std::size_t c) const {
        const auto it = days_.find(key(r, c));
        return it == days_.end() ? nullptr : &it->second;
    }
    // Whether the cell is a weekday over such a number: it is read with the number, not as a header itself.
    bool is_weekday_over(std::size_t r, std::size_t c) const { return over_.contains(key(r, c)); }
    bool any() const { return !days_.empty(); }

private:
    // Months tried either side of the sheet's own before the header is given up.
    static constexpr int kMonthsAround = 12;

    static uint64_t key(std::size_t r, std::size_t c) { return (static_cast<uint64_t>(r) << 32) | c; }

    void date_group(const layout::SheetCtx& ctx, std::size_t r, const std::vector<std::size_t>& cols,
                    const std::vector<std::optional<uint32_t>>& numbers) {
        const grid::Grid& g = ctx.grid;
        const grid::DistinctCells& cells = *g.distinct;
        std::vector<uint32_t> n;
        std::vector<const DayTok*> wd;  // per column, the weekday token over it, or null
        std::vector<char> letters;      // per column, the lone letter over it, or 0
        for (std::size_t c : cols) {
            n.push_back(*numbers[g.cell_ids[r][c]]);
            const uint32_t above = g.cell_ids[r - 1][c];
            const auto& tok = cells.day_tokens[above];
            wd.push_back(tok && dates::is_weekday_kind(*tok) ? &*tok : nullptr);
            letters.push_back(lone_letter(cells.cells[above].text));
        }
        // The weekdays fit when every column's word or letter stands for its day, the letters all in
        // one language's initials.
        const auto fit = [&](const std::vector<Date>& ds) {
            for (std::string_view initials : kWeekdayInitials) {
                bool all = true;
                for (std::size_t k = 0; k < ds.size() && all; ++k) {
                    const int weekday = calendar::weekday(ds[k]);
                    all = letters[k] ? letters[k] == initials[static_cast<std::size_t>(weekday)]
                                     : weekday_fits(*wd[k], dates::day_of_number(weekday));
                }
                if (all) return true;
            }
            return false;
        };
        // The numbers must run on one day at a time, a month's end aside.
        for (std::size_t k = 1; k < n.size(); ++k)
            if (n[k] != n[k - 1] + 1 && !(n[k] == 1 && n[k - 1] >= 28)) return;
        const int year = static_cast<int>(ctx.today.year());
        const int month = static_cast<int>(static_cast<unsigned>(ctx.today.month()));
        for (int i = 0; i <= 2 * kMonthsAround; ++i) {
            const int step = (i % 2 == 0) ? i / 2 : -(i + 1) / 2;  // 0, -1, 1, -2, 2, ...
            const int index = year * 12 + (month - 1) + step;
            const auto first = calendar::make(index / 12, index % 12 + 1, n.front());
            if (!first) continue;
            std::vector<Date> ds;
            Date d = *first;
            bool fits = true;
            for (std::size_t k = 0; k < n.size() && fits; ++k) {
                if (k > 0) d = calendar::add_days(d, 1);
                fits = static_cast<unsigned>(d.day()) == n[k];
                ds.push_back(d);
            }
            if (!fits || !fit(ds)) continue;
            for (std::size_t k = 0; k < cols.size(); ++k) {
                days_.emplace(key(r, cols[k]),
                              dates::Calendar{static_cast<int32_t>(static_cast<int>(ds[k].year())),
                                              static_cast<unsigned>(ds[k].month()), n[k],
                                              dates::day_of_number(calendar::weekday(ds[k]))});
                over_.insert(key(r - 1, cols[k]));
            }
            return;
        }
    }

    std::unordered_map<uint64_t, DayTok> days_;
    std::unordered_set<uint64_t> over_;
};

bool strictly_increasing(const std::vector<Date>& ds) {
    for (std::size_t i = 1; i < ds.size(); ++i)
        if (!(ds[i - 1] < ds[i])) return false;
    return true;
}

// The rows' runs of two or more headers, before dating, in the order they are set aside.
std::vector<Run> gather(const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    std::vector<Run> out;
    Open open;
    auto set_aside = [&](std::size_t row) {
        if (open.empty()) return;
        const bool two_letters = open.length == 2 &&
                                 std::holds_alternative<dates::WeekdayLetter>(*open.tokens[0]) &&
                                 std::holds_alternative<dates::WeekdayLetter>(*open.tokens[1]);
        if (open.length >= 2 && !open.too_long() && !two_letters) {
            Run run;
            run.cols = std::move(open.cols);
            run.tokens.reserve(open.tokens.size());
            for (const DayTok* tok : open.tokens) run.tokens.push_back(*tok);
            run.row = row;
            out.push_back(std::move(run));
        }
        open.clear();
    };
    const bool any_used = !ctx.used.empty();
    const grid::DistinctCells& cells = *g.distinct;
    const WeekdayNumbers weekday_numbers(g);
    const StackedDays stacked(ctx);
    std::vector<std::optional<DayTok>> row_tokens;  // the dated weekday-and-number headers of a row
    // A run is of two headers at least. Where every header is a cell's own date token, a row holding
    // fewer than two of them is passed at once: a long list has one date in each row, and read turned
    // its other columns are rows of none.
    const bool own_tokens_only = !weekday_numbers.any() && !stacked.any();
    const auto fewer_than_two_dates = [&](const auto& ids) {
        std::size_t dated = 0;
        for (const uint32_t id : ids)
            if (cells.day_tokens[id] && ++dated == 2) return false;
        return true;
    };
    for (std::size_t r = 0; r < g.rows(); ++r) {
        const auto ids = g.cell_ids[r];
        if (own_tokens_only && fewer_than_two_dates(ids)) continue;
        if (weekday_numbers.any()) weekday_numbers.date_row(ctx, r, row_tokens);
        for (std::size_t c = 0; c < ids.size(); ++c) {
            if (any_used && ctx.is_used(r, c)) {
                set_aside(r);
                continue;
            }
            const uint32_t id = ids[c];
            if (g.merged_copy_of_left(r, c)) continue;
            const DayTok* stacked_day = stacked.any() ? stacked.token(r, c) : nullptr;
            if (stacked.any() && stacked.is_weekday_over(r, c)) {
                set_aside(r);
                continue;
            }
            const auto& own = row_tokens.empty() || !row_tokens[c] ? cells.day_tokens[id] : row_tokens[c];
            const DayTok* tok = stacked_day ? stacked_day : own ? &*own : nullptr;
            if (tok) {
                if (open.empty()) {
                    open.start(c, *tok);
                } else if (!open.join(c, *tok)) {
                    set_aside(r);
                    open.start(c, *tok);
                }
                continue;
            }
            // Another filled cell ends the run; most such cells have no run before them.
            if (cells.filled[id] && !open.empty()) set_aside(r);
        }
        set_aside(r);
    }
    return out;
}

// A weekday-only run that starts on Sunday, the way most US week sheets are headed, is read as
// consecutive days from the Sunday before the anchor's Monday. Placing each weekday on or after a
// Monday anchor would put that Sunday at the end of the week, after the Saturday, and lose the run.
std::optional<std::vector<Date>> sunday_first(const Run& run, Date anchor) {
    auto days = dates::weekday_sequence(run.tokens);
    if (!days || days->empty() || days->front() != Day::Sunday) return std::nullopt;
    std::vector<Date> out;
    out.reserve(days->size());
    out.push_back(calendar::add_days(calendar::monday_of(anchor), -1));
    for (std::size_t i = 1; i < days->size(); ++i) {
        const int step = ((dates::number((*days)[i]) - dates::number((*days)[i - 1])) % 7 + 7) % 7;
        out.push_back(calendar::add_days(out.back(), step == 0 ? 7 : step));
    }
    return out;
}

// A header left over from an older week («Name | Mon 3/10 | Tue 3/11 | Wed 3/5 | Thu 3/13»): every
// header writes its weekday, the weekdays follow on, and all but one header fall on their weekdays
// in one week that the odd one's date lies outside. That one is dated by its place and weekday in the
// others' week, and marked so a reading note names it; one slip of the pen must not lose the sheet.
void place_stray_header(Run& run) {
    const std::size_t n = run.tokens.size();
    if (n < 3) return;
    std::vector<DayTok> written;
    for (const DayTok& tok : run.tokens) {
        const auto wd = dates::written_weekday(tok);
        if (!wd) return;
        written.push_back(dates::Weekday{*wd});
    }
    const auto days = dates::weekday_sequence(written);
    if (!days) return;
    // Each header's days after the run's first, and the first day its own date implies.
    std::vector<long> offsets(n, 0);
    for (std::size_t i = 1; i < n; ++i)
        offsets[i] = offsets[i - 1] + ((dates::number((*days)[i]) - dates::number((*days)[i - 1])) % 7 + 7) % 7;
    auto start_of = [&](std::size_t i) { return calendar::add_days(run.resolved[i], -offsets[i]); };
    auto on_weekday = [&](std::size_t i) { return calendar::weekday(run.resolved[i]) == dates::number((*days)[i]); };
    // The others' week: the first day implied by the first two headers that agree.
    std::optional<Date> start;
    for (std::size_t i = 0; i < n && !start; ++i)
        for (std::size_t j = i + 1; j < n && !start; ++j)
            if (on_weekday(i) && on_weekday(j) && start_of(i) == start_of(j)) start = start_of(i);
    if (!start) return;
    std::optional<std::size_t> stray;
    for (std::size_t i = 0; i < n; ++i) {
        if (on_weekday(i) && start_of(i) == *start) continue;
        const long into_week = calendar::days_between(*start, run.resolved[i]);
        if (stray || (into_week >= 0 && into_week < 7)) return;  // a second odd one, or a slip inside the week
        stray = i;
    }
    if (!stray) return;
    run.resolved[*stray] = calendar::add_days(*start, offsets[*stray]);
    run.by_place.assign(n, 0);
    run.by_place[*stray] = 1;
}

// Dates the run; false when it cannot be dated, is out of order or spans more than 62 days.
bool date_run(const layout::SheetCtx& ctx, Run& run) {
    const grid::Grid& g = ctx.grid;
    // A run of more headers than days allowed can never be kept: spare resolving it.
    if (run.tokens.size() > kMaxRunHeaders) return false;
    const std::size_t first = run.cols.front(), end = run.cols.back() + 1;
    const layout::Anchor* governing = ctx.governing(run.row, first, end);
    run.weekdays_only = std::all_of(run.tokens.begin(), run.tokens.end(), dates::is_weekday_kind);
    Date anchor = governing ? governing->date : layout::default_monday(ctx.today);
    if (run.weekdays_only) {
        run.placed_by = governing;
        if (const auto days = dates::weekday_sequence(run.tokens)) anchor = ctx.week_for(governing, *days);
    }
    // Yearless dates lie nearest the block's title when it writes its year, else in the year their
    // written weekdays fall in; only a run that says neither follows the day of the check. The year is
    // settled before any rule that compares the run's dates (order, a stray header, the question).
    const auto titled = ctx.titled_for(run.row, first, end);
    const int years = titled ? 0
                             : dates::weekday_years(run.tokens, dates::run_day_first(run.tokens, ctx.today, ctx.day_first),
                                                    ctx.today, true);
    auto resolved = dates::resolve_run(run.tokens, anchor, titled.value_or(ctx.today), ctx.day_first, years);
    if (!resolved || resolved->size() != run.tokens.size()) return false;
    if (!strictly_increasing(*resolved) && dates::is_weekday_kind(run.tokens.front()))
        if (auto sunday = sunday_first(run, anchor)) resolved = std::move(sunday);
    run.resolved = std::move(*resolved);
    place_stray_header(run);
    if (years != 0)
        for (std::size_t i = 0; i < run.tokens.size(); ++i)
            if (!dates::writes_year(run.tokens[i])) run.weekday_years.insert(static_cast<int>(run.resolved[i].year()));
    run.dates = run.resolved;

    for (std::size_t i = 0; i < run.tokens.size(); ++i) {
        const auto written = dates::written_weekday(run.tokens[i]);
        if (!written) continue;
        const Date used = run.resolved[i];
        if (dates::number(*written) == calendar::weekday(used)) continue;
        const model::Question q = model::question::WeekdayMismatch{text::clean(g.text_or_empty(run.row, run.cols[i])),
                                                                   used};
        const model::Answer* a = ctx.answers.get(q);
        if (a && a->kind == model::Answer::Kind::No)
            run.dates[i] = calendar::add_days(calendar::monday_of(used), dates::number(*written));
    }

    if (!strictly_increasing(run.dates)) {
        if (!strictly_increasing(run.resolved)) return false;
        run.dates = run.resolved;
    }
    return calendar::days_between(run.dates.front(), run.dates.back()) <= kMaxRunDays;
}

// The first word of a key: up to its first ASCII space.
std::string_view first_word(std::string_view key) { return key.substr(0, key.find(' ')); }

// Cuts a run where a blank-headed column between two headers repeats, row after row, the labels of
// the column left of the run: a second block standing beside the first.
std::vector<Run> cut_side_by_side(const layout::SheetCtx& ctx, Run run) {
    const grid::Grid& g = ctx.grid;
    if (run.cols.front() == 0 || run.cols.size() < 2) return {std::move(run)};
    const std::size_t ref = run.cols.front() - 1;
    const std::size_t last_row = std::min(run.row + 40, g.rows());
    std::vector<std::string> ref_keys;
    for (std::size_t r = run.row + 1; r < last_row; ++r) ref_keys.push_back(text::key(g.text_or_empty(r, ref)));

    std::vector<std::size_t> cuts;  // header indices a new piece starts at
    for (std::size_t i = 0; i + 1 < run.cols.size(); ++i) {
        for (std::size_t c = run.cols[i] + 1; c < run.cols[i + 1]; ++c) {
            if (g.filled_inside(run.row, c)) continue;
            std::size_t pairs = 0, matches = 0;
            for (std::size_t r = run.row + 1; r < last_row; ++r) {
                const std::string& rk = ref_keys[r - run.row - 1];
                if (rk.empty()) continue;
                const std::string gk = text::key(g.text_or_empty(r, c));
                if (gk.empty()) continue;
                ++pairs;
                if (first_word(rk) == first_word(gk)) ++matches;
            }
            if (pairs >= 2 && 10 * matches >= 6 * pairs) {
                cuts.push_back(i + 1);
                break;
            }
        }
    }
    if (cuts.empty()) return {std::move(run)};

    std::vector<Run> pieces;
    cuts.push_back(run.cols.size());
    std::size_t from = 0;
    for (std::size_t to : cuts) {
        Run piece;
        piece.row = run.row;
        piece.weekday_years = run.weekday_years;
        piece.placed_by = run.placed_by;
        piece.weekdays_only = run.weekdays_only;
        piece.cols.assign(run.cols.begin() + from, run.cols.begin() + to);
        piece.tokens.assign(run.tokens.begin() + from, run.tokens.begin() + to);
        piece.dates.assign(run.dates.begin() + from, run.dates.begin() + to);
        piece.resolved.assign(run.resolved.begin() + from, run.resolved.begin() + to);
        if (!run.by_place.empty()) piece.by_place.assign(run.by_place.begin() + from, run.by_place.begin() + to);
        pieces.push_back(std::move(piece));
        from = to;
    }
    return pieces;
}

bool all_weekday_kind(const Run& run) {
    return std::all_of(run.tokens.begin(), run.tokens.end(), [](const DayTok& t) { return dates::is_weekday_kind(t); });
}

// On a tab kept for one day, the longest row of three or more hour spans side by side, each later
// than the one before («8-10 | 10-12 | 12-2»), heads the day's time slots: each column is the tab's
// day at those hours. None on other sheets, or when no row holds such headers.
std::optional<Run> slot_run(const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    if (!g.tab_day) return std::nullopt;
    std::optional<Run> best;
    for (std::size_t r = 0; r < g.rows(); ++r) {
        if (g.filled_counts[r] < 3) continue;
        Run open;
        auto close = [&] {
            if (open.cols.size() >= 3 && (!best || open.cols.size() > best->cols.size())) best = open;
            open = Run{};
        };
        for (std::size_t c = 0; c < g.columns(); ++c) {
            if (!g.is_filled_at(r, c) || g.merged_copy_of_left(r, c)) continue;
            const auto span = times::parse_range(g.text_or_empty(r, c));
            if (!span || (!open.spans.empty() && !(open.spans.back()->start < span->start))) close();
            if (!span) continue;
            open.row = r;
            open.cols.push_back(c);
            open.spans.push_back(span);
        }
        close();
    }
    if (!best) return std::nullopt;
    const Date day = *g.tab_day;
    const dates::DayTok tok = dates::Calendar{static_cast<int32_t>(day.year()), static_cast<uint32_t>(day.month()),
                                              static_cast<uint32_t>(day.day()), std::nullopt};
    best->tokens.assign(best->cols.size(), tok);
    best->dates.assign(best->cols.size(), day);
    best->resolved = best->dates;
    best->by_place.assign(best->cols.size(), 0);
    return best;
}

}  // namespace

std::vector<Run> find_runs(const layout::SheetCtx& ctx) {
    std::vector<Run> runs;
    const std::optional<Run> slots = slot_run(ctx);
    for (Run& run : gather(ctx)) {
        // Hour spans that head a day's slots are no dates («10-12» is no 12 October).
        if (slots && run.row == slots->row &&
            std::any_of(run.cols.begin(), run.cols.end(), [&](std::size_t c) {
                return std::binary_search(slots->cols.begin(), slots->cols.end(), c);
            }))
            continue;
        if (!date_run(ctx, run)) continue;
        for (Run& piece : cut_side_by_side(ctx, std::move(run))) runs.push_back(std::move(piece));
    }
    if (slots) {
        const auto at = std::find_if(runs.begin(), runs.end(), [&](const Run& x) { return x.row > slots->row; });
        runs.insert(at, *slots);
    }

    // A block headed by weekdays alone, below or beside an earlier one, is the week after it.
    std::optional<Date> latest;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        if (i > 0 && all_weekday_kind(run) && latest && !(*latest < run.dates.front())) {
            const long weeks = calendar::days_between(run.dates.front(), *latest) / 7 + 1;
            for (Date& d : run.dates) d = calendar::add_days(d, 7 * weeks);
        }
        if (!latest || *latest < run.dates.back()) latest = run.dates.back();
    }
    return runs;
}

}  // namespace crewlark::layout_grid
