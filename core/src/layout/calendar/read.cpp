// The month-calendar reader: the weekday header row, the week rows below it dated from their dates
// or from their day numbers and the month, and each day's lines read into entries.

#include <fmt/format.h>

#include "layout/calendar/calendar.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "layout/absence.hpp"
#include "layout/crew_legend.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout_calendar {

namespace {

// The day of the month that leads one cell, as leading_day_number reads it.
std::optional<uint32_t> leading_day_number_of(const read::Cell& cell) {
    if (const auto* n = std::get_if<read::value::Number>(&cell.value)) {
        // Compared as a double first: a huge, fractional or not-a-number value is never cast.
        const double v = n->value;
        if (!(v >= 1.0 && v <= 31.0) || std::floor(v) != v) return std::nullopt;
        return static_cast<uint32_t>(v);
    }
    std::string_view s = cell.text;
    s = s.substr(0, s.find('\n'));
    s = unicode::trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;  // overflow, or more than a number
    if (value < 1 || value > 31) return std::nullopt;
    return value;
}

// A year and a month (1 to 12) moved by a number of months, carrying into the year.
struct YearMonth {
    long year = 0;
    long month = 1;
};

YearMonth add_months(YearMonth ym, long months) {
    const long index = ym.year * 12 + (ym.month - 1) + months;
    long year = index / 12;
    long month0 = index % 12;
    if (month0 < 0) {
        month0 += 12;
        --year;
    }
    return {year, month0 + 1};
}

std::optional<Date> day_of(YearMonth ym, uint32_t day) { return calendar::make(ym.year, ym.month, day); }

YearMonth month_of(Date d) {
    return {static_cast<int>(d.year()), static_cast<long>(static_cast<unsigned>(d.month()))};
}

// Whether every number falls in the month on its column's weekday.
bool fits(YearMonth ym, const std::vector<std::pair<uint32_t, dates::Day>>& days) {
    for (const auto& [n, wd] : days) {
        const auto d = day_of(ym, n);
        if (!d || calendar::weekday(*d) != dates::number(wd)) return false;
    }
    return true;
}

std::vector<std::optional<uint32_t>> numbers_of(const grid::Grid& g, std::size_t r,
                                                const std::vector<WeekdayColumn>& columns) {
    std::vector<std::optional<uint32_t>> out;
    out.reserve(columns.size());
    for (const auto& wc : columns) {
        const bool inside = r < g.rows() && wc.column < g.columns();
        out.push_back(inside ? leading_day_number_of(g.cell(r, wc.column)) : std::nullopt);
    }
    return out;
}

std::optional<uint32_t> first_number(const std::vector<std::optional<uint32_t>>& ns) {
    for (const auto& n : ns)
        if (n) return n;
    return std::nullopt;
}

std::optional<uint32_t> last_number(const std::vector<std::optional<uint32_t>>& ns) {
    for (auto it = ns.rbegin(); it != ns.rend(); ++it)
        if (*it) return *it;
    return std::nullopt;
}

// At least three day numbers that count up, possibly into the next month.
bool is_number_row(const std::vector<std::optional<uint32_t>>& ns) {
    std::size_t count = 0;
    std::optional<uint32_t> prev;
    for (const auto& n : ns) {
        if (!n) continue;
        ++count;
        if (prev && !(*n == *prev + 1 || (*n == 1 && *prev >= 28))) return false;
        prev = n;
    }
    return count >= 3;
}

// The separators of one calendar line, in the order they are tried.
constexpr std::array<std::string_view, 9> kSeparators{" @ ", " at ", ": ", " - ", " \u2013 ", " \u2014 ",
                                                      " -> ", " \u2192 ", " = "};

struct Split {
    std::string_view a;
    std::string_view b;
};

// `last`: at the separator's last place rather than its first («Mosgiel - 8 Gordon Rd - Leilani»).
std::optional<Split> split_line(std::string_view line, bool last = false) {
    for (std::string_view sep : kSeparators) {
        const auto at = last ? line.rfind(sep) : line.find(sep);
        if (at == std::string_view::npos) continue;
        return Split{unicode::trim(line.substr(0, at)), unicode::trim(line.substr(at + sep.size()))};
    }
    return std::nullopt;
}

float mean_person(std::string_view text) {
    const auto items = cells::parse_cell(text, cells::Mode::People).items;
    if (items.empty()) return 0.0f;
    float sum = 0;
    for (const auto& it : items) sum += classify::person_score(it.text);
    return sum / static_cast<float>(items.size());
}

// Which side of a split names the person: the side pairing more person-likeness with the other
// side's site-likeness (so «Oak St @ Dana» reads like «Dana @ Oak St»).
struct Sides {
    std::string_view person;
    std::string_view site;
    float person_mean = 0;
};

Sides sides_of(const Split& s) {
    const float pa = mean_person(s.a), pb = mean_person(s.b);
    const float sa = classify::site_score(s.a), sb = classify::site_score(s.b);
    if (pa + sb >= pb + sa) return {s.a, s.b, pa};
    return {s.b, s.a, pb};
}

// The people side of «C1 (Jono only) Lara - 14 Kingston Bvd» once the words that begin the job
// («Lara») go to the site: the crew's label with what the line wrote of its people, so a crew the
// office cut down that day stays cut down.
std::string_view crew_side_before_job(std::string_view person, const layout::CrewUse& use) {
    if (person.ends_with(use.rest)) {
        const std::string_view before = unicode::trim(person.substr(0, person.size() - use.rest.size()));
        if (before.size() >= use.label.size()) return before;
    }
    return person.substr(0, use.label.size());
}

// A line that begins with a status word of one or two words and goes on with people («PTO Ben»,
// «Sick day Dana, Ray»): the status and the people. A mark such as «x» or «-» is no status here, as
// a line may begin with it as a bullet.
struct LeadingStatus {
    model::Status status;
    std::string_view people;
};

std::optional<LeadingStatus> leading_status(std::string_view line) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = line.find(' ', first + 1);
    // The longer phrase first: «Sick day Dana» is Dana on a sick day, not «day Dana» sick.
    for (const std::size_t space : {second, first}) {
        if (space == std::string_view::npos) continue;
        const std::string lead = text::key(line.substr(0, space));
        const auto status = lexicon::status_word(lead);
        if (!status || lexicon::is_inactive_marker(lead)) continue;
        const std::string_view people = unicode::trim(line.substr(space + 1));
        // «Holiday Inn» is a place, not Inn on holiday.
        const float person = mean_person(people);
        if (person >= 0.4f && person > classify::site_score(people)) return LeadingStatus{*status, people};
    }
    return std::nullopt;
}

// Whether some word of a key begins an on-call phrase («Wayne on call 07700 900811», «(standby: Dev)»).
bool says_on_call(std::string_view key) {
    for (std::size_t at = 0; at < key.size(); ++at)
        if ((at == 0 || key[at - 1] == ' ' || key[at - 1] == '(') && lexicon::is_on_call(key.substr(at))) return true;
    return false;
}

// A line that sends the whole crew to one place («ALL ON ROUTES», «everyone at yard», «todos a la nave»):
// the place as written, or none. The group comes first, then a word of where in the calendar's languages.
std::optional<std::string_view> everyone_to(std::string_view side) {
    static constexpr std::string_view kWhere[] = {"on", "at", "to", "@", "en", "a", "al", "au", "sur", "chez"};
    side = unicode::trim(side);
    for (std::size_t space = side.find(' '); space != std::string_view::npos; space = side.find(' ', space + 1)) {
        if (!lexicon::names_everyone(text::key(side.substr(0, space)))) continue;
        const std::string_view rest = unicode::trim(side.substr(space + 1));
        const std::size_t end = rest.find(' ');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string word = text::key(rest.substr(0, end));
        if (std::find(std::begin(kWhere), std::end(kWhere), word) == std::end(kWhere)) continue;
        // «all to yard by 12, tidy up + Xmas dinner»: what follows a comma says what is done there.
        std::string_view place = rest.substr(end + 1);
        place = unicode::trim(place.substr(0, place.find(',')));
        if (place.empty() || lexicon::status_word(text::key(place))) return std::nullopt;
        return place;
    }
    return std::nullopt;
}

// A leave written once with the days it runs («vacation Jan 11-15», «A/L 9-11 Oct», «vacaciones del 18
// al 22»): the first and last day of the month and the status, or none.
struct LeaveSpan {
    uint32_t first = 0;
    uint32_t last = 0;
    std::optional<unsigned> month;
    model::Status status = model::Status::Off;
};

std::optional<LeaveSpan> leave_span(std::string_view side) {
    static const pattern::Regex RANGE(
        R"((?i)(?:\b(?:del|from|du|des de)\s+)?\b(\d{1,2})(?:st|nd|rd|th)?\s*(?:-|\x{2013}|to|al|a|au|till|until)\s*(\d{1,2})(?:st|nd|rd|th)?\b)");
    const auto m = RANGE.find(side);
    if (!m) return std::nullopt;
    LeaveSpan out;
    const auto number = [](std::string_view t) {
        uint32_t v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    out.first = number(m->group(1));
    out.last = number(m->group(2));
    if (out.first < 1 || out.last > 31 || out.first >= out.last) return std::nullopt;
    std::string rest = std::string(side.substr(0, m->begin())) + " " + std::string(side.substr(m->end()));
    // The month the days are of, written before or after them; the rest as written («A/L» keeps its slash).
    std::string written;
    for (std::size_t from = 0; from < rest.size();) {
        std::size_t end = rest.find(' ', from);
        if (end == std::string::npos) end = rest.size();
        // «hol (15th-18th)»: the brackets the days stood in go with them.
        const std::string_view w = text::strip(std::string_view(rest).substr(from, end - from), "()");
        from = end + 1;
        if (w.empty()) continue;
        if (const auto month = lexicon::is_month_word(text::key(text::strip(w, ".,()")))) {
            out.month = static_cast<unsigned>(*month);
            continue;
        }
        if (!written.empty()) written += ' ';
        written += w;
    }
    const std::string words = text::key(written);
    const cells::Parsed parsed = cells::parse_cell(written, cells::Mode::Sites);
    if (parsed.status && (parsed.items.empty() || lexicon::status_word(words))) {
        out.status = parsed.status->status;
        return out;
    }
    if (const auto status = lexicon::status_word(words)) {
        out.status = *status;
        return out;
    }
    return std::nullopt;
}

// How far a leave written in one day's box runs: through a weekday of that week («Tui A/L til Fri»,
// «vacaciones hasta el viernes») or to the end of the week («Beny: vacaciones toda la semana», «off
// rest of week»). The line without those words, and the weekday (none: the week's end), or none.
struct LeaveReach {
    std::string rest;
    std::optional<dates::Day> through;
    std::optional<unsigned> through_day;  // «vac til 17th»: a day of the month
};

// A day of the month as a reach writes it: «17», «17th», «3rd».
std::optional<unsigned> month_day_word(std::string_view key) {
    std::size_t digits = 0;
    while (digits < key.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
    if (digits == 0) return std::nullopt;
    const std::string_view tail = key.substr(digits);
    if (!(tail.empty() || tail == "st" || tail == "nd" || tail == "rd" || tail == "th")) return std::nullopt;
    unsigned v = 0;
    std::from_chars(key.data(), key.data() + digits, v);
    if (v < 1 || v > 31) return std::nullopt;
    return v;
}

std::optional<LeaveReach> leave_reach(std::string_view line) {
    static constexpr std::string_view kThrough[] = {"til", "till", "until", "thru", "through", "to", "hasta",
                                                    "jusqu'au", "jusquau"};
    static constexpr std::string_view kArticles[] = {"el", "le", "the", "next", "this"};
    static constexpr std::string_view kWeek[] = {"week", "wk", "semana", "semaine", "setmana"};
    // Words of a whole week before its word, at least one saying all of it («all», «toda», «rest»).
    static constexpr std::string_view kWhole[] = {"all", "whole", "entire", "full", "this", "rest", "toda", "toute",
                                                  "esta", "cette", "resto", "tota", "aquesta"};
    static constexpr std::string_view kLinks[] = {"the", "of", "la", "el", "de", "del", "of the"};
    const auto in = [](const auto& list, std::string_view w) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from < line.size();) {
        std::size_t end = line.find(' ', from);
        if (end == std::string_view::npos) end = line.size();
        if (end > from) words.push_back(line.substr(from, end - from));
        from = end + 1;
    }
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string_view w : words) keys.push_back(text::key(text::strip(w, ".,;:()")));
    std::optional<std::pair<std::size_t, std::size_t>> cut;  // the words [first, last] of the reach
    LeaveReach out;
    for (std::size_t i = 1; i < words.size() && !cut; ++i) {
        if (in(kThrough, keys[i])) {
            std::size_t j = i + 1;
            while (j < words.size() && in(kArticles, keys[j])) ++j;
            if (j < words.size()) {
                if (const auto day = dates::weekday_word(keys[j])) {
                    out.through = *day;
                    cut = {i, j};
                } else if (const auto n = month_day_word(keys[j])) {
                    out.through_day = *n;
                    cut = {i, j};
                }
            }
            continue;
        }
        if (!in(kWeek, keys[i])) continue;
        std::size_t first = i;
        bool whole = false;
        while (first > 0 && (in(kWhole, keys[first - 1]) || in(kLinks, keys[first - 1]))) {
            whole = whole || in(kWhole, keys[first - 1]);
            --first;
        }
        if (whole && first > 0) cut = {first, i};
    }
    if (!cut) return std::nullopt;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i >= cut->first && i <= cut->second) continue;
        if (!out.rest.empty()) out.rest += ' ';
        out.rest += words[i];
    }
    out.rest = std::string(unicode::trim(text::strip(out.rest, " -,;:")));
    if (out.rest.empty()) return std::nullopt;
    return out;
}

class CalendarReading {
public:
    CalendarReading(const layout::SheetCtx& ctx, std::vector<WeekdayColumn> columns, std::size_t header)
        : ctx_(ctx), g_(ctx.grid), columns_(std::move(columns)), header_(header) {
        // A weekday merged across two columns or more heads a box as wide («AB | Oxpens»).
        if (header_ < g_.across.size())
            for (const auto& span : g_.across[header_]) {
                const auto first = span.first, last = span.second;
                if (last > first && is_day_column(first) &&
                    std::none_of(columns_.begin(), columns_.end(), [first, last](const WeekdayColumn& wc) {
                        return wc.column > first && wc.column <= last;
                    }))
                    box_last_[first] = last;
            }
    }

    layout::Candidate read(const std::vector<WeekRow>& weeks) {
        for (const WeekRow& w : weeks)
            for (const auto& d : w.dates)
                if (d) days_.insert(*d);
        // First the calendar's way of writing its lines, then the lines read that way.
        survey_ = true;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t w = 0; w < weeks.size(); ++w)
                for (std::size_t j = 0; j < columns_.size(); ++j)
                    if (weeks[w].dates[j]) day_block(weeks, w, j);
            if (survey_) settle_way();
            survey_ = false;
            lanes_.clear();
        }

        for (const auto& wc : columns_) {
            const std::string_view name = calendar::weekday_name(dates::number(wc.day)).substr(0, 3);
            // Each column holds the dated days of one weekday: a day column, like a grid's.
            sink_.columns.push_back({text::clean(g_.text_or_empty(header_, wc.column)), fmt::format("Day {}", name),
                                     g_.own_column(wc.column)});
        }
        read_reaching();
        apply_not_on();
        apply_moved();
        apply_appointments();
        sink_.give_everyone(ctx_.crews);
        standing_notes();
        sink_.cover_dates();

        layout::Candidate c;
        static_cast<layout::Gathered&>(c) = std::move(sink_);
        c.arrangement = model::Arrangement::Single;
        c.layout = model::Layout::CalendarMonth;
        return c;
    }

private:
    // A leave that runs on from the day it is written in: the line without its reach, its first and
    // last day, and its cell.
    struct Reaching {
        std::string rest;
        Date first;
        Date last;
        model::CellRef ref;
    };

    // Reads each leave that runs on on its own day and on each later day of its run that is a
    // working day of the calendar: a day that half as many people work as the busiest day of its
    // week (a Saturday of a crew that works Saturdays; not a Sunday, one man's overtime or a holiday
    // nobody works).
    void read_reaching() {
        if (reaching_.empty()) return;
        std::map<Date, std::set<std::string>> working;
        for (const model::Assignment& a : sink_.assignments)
            if (a.job && !a.status && a.person) working[a.date].insert(*a.person);
        std::map<Date, std::size_t> busiest;  // per Monday
        for (const auto& [d, people] : working) {
            std::size_t& most = busiest[calendar::monday_of(d)];
            most = std::max(most, people.size());
        }
        const auto is_working = [&](Date d) {
            const auto it = working.find(d);
            return it != working.end() && it->second.size() * 2 >= busiest[calendar::monday_of(d)];
        };
        for (const Reaching& r : reaching_) {
            const std::size_t read = sink_.cells_read, unplaced = sink_.cells_unplaced;
            for (auto it = days_.lower_bound(r.first); it != days_.end() && *it <= r.last; ++it)
                if (*it == r.first || is_working(*it)) reach_line(r.rest, *it, r.ref);
            sink_.cells_read = read;
            sink_.cells_unplaced = unplaced;
        }
        reaching_.clear();
    }

    // «Tui A/L» (from «Tui A/L til Fri»): the people, then the words of their leave, as the leave
    // statements beside a schedule write them; any other line as the calendar reads its lines.
    void reach_line(const std::string& rest, Date date, model::CellRef ref) {
        if (split_line(rest) || leading_status(rest) || !people_on_leave(rest, date, ref)) one_line(rest, date, ref);
    }

    // «Graham, Lee (hol)», «Tui Smith A/L», «Ray annual leave»: the people, then the words of their
    // leave, bracketed or not; the people end where those words begin. Whether the line was such.
    // `holiday_words`: the line reads as a holiday banner too («Graham, Lee (hol)»), so the people
    // must be the calendar's own.
    // `before`: only people ending before it.
    bool people_on_leave(std::string_view line, Date date, model::CellRef ref, bool holiday_words = false,
                         std::size_t before = std::string_view::npos) {
        for (std::size_t space = line.find(' '); space < before; space = line.find(' ', space + 1)) {
            const std::string_view who = text::strip(unicode::trim(line.substr(0, space)), ",;:-");
            const std::string_view said = text::strip(unicode::trim(line.substr(space + 1)), "()");
            const auto status = layout::status_first(text::key(said));
            if (!status || who.empty() || layout::status_in_words(text::key(who)) ||
                layout::people_in(ctx_, who).items.empty() ||
                (holiday_words && !names_known(who) && names_nobody(who)))
                continue;
            // «everyone else off / los demás descansan»: each person who has nothing else that day.
            if (auto group = lexicon::names_everyone(text::key(who))) {
                sink_.everyone(date, *status, std::move(group->except), std::string(line), ref);
                return true;
            }
            statuses(who, *status, date, ref);
            return true;
        }
        return false;
    }

    // A lone remark at the foot of the last week («Prepared by office staff») ends that day's block,
    // unless it is really an entry for someone.
    bool is_footer_row(std::size_t r, std::size_t col) const {
        if (g_.filled_counts[r] != 1 || !g_.filled_inside(r, col)) return false;
        const std::string& t = g_.text_or_empty(r, col);
        if (!layout::is_footer_text(t)) return false;
        const std::string line = text::clean(t);
        const auto split = split_line(line);
        return !(split && sides_of(*split).person_mean >= 0.4f);
    }

    void day_block(const std::vector<WeekRow>& weeks, std::size_t w, std::size_t j) {
        const Date date = *weeks[w].dates[j];
        const std::size_t col = columns_[j].column;
        const std::size_t week_row = weeks[w].row;
        if (!survey_ && calendar::weekday(date) != dates::number(columns_[j].day)) ++sink_.cells_unplaced;

        const std::string& own = g_.text_or_empty(week_row, col);
        if (const auto lf = own.find('\n'); lf != std::string::npos) lines(own.substr(lf + 1), date, week_row, col);

        if (w + 1 < weeks.size()) {
            // A box between two week rows is the day's, even when its lines look like a crew list
            // («Skeleton crew:» over «HV - Phil, Lonnie»).
            for (std::size_t r = week_row + 1; r < weeks[w + 1].row; ++r) below(r, col, date, true);
            return;
        }
        std::size_t prev = week_row;
        for (std::size_t r = week_row + 1; r < g_.rows(); ++r) {
            if (g_.filled_counts[r] == 0) break;
            if (g_.row_numbers[r] > g_.row_numbers[prev] + 1) break;
            if (is_footer_row(r, col)) break;
            below(r, col, date);
            prev = r;
        }
    }

    // A job drawn as a bar merged across the days it runs («Oak St - DA» over Tue to Thu) is the
    // entry of each day it covers, when the bar begins in a day column of the same week.
    void below(std::size_t r, std::size_t col, Date date, bool boxed = false) {
        if (lane(r, col, date)) return;
        std::size_t from = col;
        if (g_.text_or_empty(r, col).empty())
            if (const auto first = g_.merged_across_from(r, col); first && is_day_column(*first)) from = *first;
        if (const auto wide = box_last_.find(col); wide != box_last_.end() && from == col) {
            // The cells of one row of a wide box are one line: «AB» beside «Oxpens» is «AB - Oxpens».
            std::string line;
            for (std::size_t c = col; c <= wide->second; ++c) {
                const std::string part = text::clean(g_.text_or_empty(r, c));
                if (part.empty() || (!boxed && ctx_.is_used(r, c))) continue;
                if (!line.empty()) line += " - ";
                line += part;
            }
            if (!line.empty()) lines(line, date, r, col);
            return;
        }
        const std::string& t = g_.text_or_empty(r, from);
        if (t.empty() || (!boxed && ctx_.is_used(r, from))) return;
        lines(t, date, r, from);
    }

    // A week whose rows are labelled by crew to the left of the days («Crew 1 (Jim)», then one job per
    // day): each such row is the crew's lane. A job is written on its first day; «->» or «→» on the
    // days after carries it on, «-> done» for the last of them. Whether the cell was read as a lane's.
    bool lane(std::size_t r, std::size_t col, Date date) {
        const std::optional<std::string> label = lane_label(r);
        if (!label) return false;
        const std::string& t = g_.text_or_empty(r, col);
        const model::CellRef ref = g_.cell_ref(r, col);
        const std::string line = text::clean(t);
        std::string_view rest = line;
        bool carried = false;
        for (const std::string_view arrow : {std::string_view("->"), std::string_view("\u2192"), std::string_view("=>")})
            if (rest.starts_with(arrow)) {
                rest = unicode::trim(rest.substr(arrow.size()));
                carried = true;
            }
        const std::string key = text::key(*label);
        if (carried) {
            const auto it = lanes_.find(key);
            if (it == lanes_.end()) return true;
            const std::size_t before = sink_.assignments.size();
            one_line(*label + " - " + it->second, date, ref);
            named_in_remark(rest, before);
            // «-> done»: the job's last day.
            if (lexicon::job_life(text::key(rest)).has_value() || lexicon::is_inactive_marker(text::key(rest)))
                lanes_.erase(it);
            return true;
        }
        // The lane names the people: its cell is the job, whole («Royal Oak - Main St storefronts»).
        if (line.empty() || t.find('\n') != std::string::npos || lexicon::status_word(text::key(line)))
            return false;
        lanes_[key] = line;
        one_line(*label + " - " + line, date, ref);
        return true;
    }

    // «-> (Paulo run the sprayer)»: a remark on a crew's day that begins with one of its members names
    // that member on the crew's job in the office's own words, so time off that day does not take
    // them off it. The crew's entries are those from `from` on.
    void named_in_remark(std::string_view remark, std::size_t from) {
        const std::vector<std::string> words = text::tokens(remark);
        if (words.empty()) return;
        const std::size_t end = sink_.assignments.size();
        for (std::size_t i = from; i < end; ++i) {
            const model::Assignment& a = sink_.assignments[i];
            if (!a.person || a.status) continue;
            const std::string who = text::key(*a.person);
            if (who == words.front() || (who.starts_with(words.front()) && who[words.front().size()] == ' '))
                sink_.assignments.push_back(model::Assignment(a));
        }
    }

    // The label of a lane: the text left of the day columns on row r, naming a crew of the sheet.
    std::optional<std::string> lane_label(std::size_t r) const {
        if (ctx_.crews.empty() || columns_.empty()) return std::nullopt;
        const std::size_t first_day = columns_.front().column;
        for (std::size_t c = 0; c < first_day; ++c) {
            const std::string& t = g_.text_or_empty(r, c);
            if (t.empty()) continue;
            const std::string label = text::clean(t);
            if (layout::crew_people(ctx_.crews, label)) return label;
            return std::nullopt;
        }
        return std::nullopt;
    }

    bool is_day_column(std::size_t c) const {
        return std::any_of(columns_.begin(), columns_.end(), [c](const WeekdayColumn& wc) { return wc.column == c; });
    }

    void lines(std::string_view text, Date date, std::size_t r, std::size_t col) {
        const model::CellRef ref = g_.cell_ref(r, col);
        std::size_t from = 0;
        while (from <= text.size()) {
            const auto lf = text.find('\n', from);
            const std::string_view piece = text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from);
            const std::string line = text::clean(piece);
            if (!line.empty())
                for (const std::string_view group : groups_of(line)) one_line(std::string(group), date, ref);
            if (lf == std::string_view::npos) break;
            from = lf + 1;
        }
    }

    // «Maple: Mike, Jose / Oak: Tom, Luis»: a line of several jobs with their people, parted by
    // slashes or semicolons, is one line per job. A slash between people («Oak: Mike / Jose») parts
    // no such groups, as the piece after it names no job; nor does the slash of «w/».
    static std::vector<std::string_view> groups_of(std::string_view line) {
        std::vector<std::string_view> groups;
        std::size_t start = 0;
        for (std::size_t at = line.find_first_of("/;"); at != std::string_view::npos;
             at = line.find_first_of("/;", at + 1)) {
            if (line[at] == '/' && at > 0 && (line[at - 1] | 0x20) == 'w' && (at == 1 || line[at - 2] == ' ')) continue;
            // Nor the slash of «1/2 day» or «3/14».
            if (line[at] == '/' && at > 0 && at + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[at - 1])) &&
                std::isdigit(static_cast<unsigned char>(line[at + 1])))
                continue;
            groups.push_back(unicode::trim(line.substr(start, at - start)));
            start = at + 1;
        }
        if (groups.empty()) return {line};
        groups.push_back(unicode::trim(line.substr(start)));
        for (const std::string_view group : groups)
            if (!split_line(group)) return {line};
        return groups;
    }

    void statuses(std::string_view people, model::Status status, Date date, model::CellRef ref) {
        for (const auto& item : layout::people_in(ctx_, people).items)
            sink_.status(ctx_.crews, item.text, date, status, item.part, item.note, ref);
    }

    // A line for the whole day rather than a person: a holiday, a closure or the weather by name
    // («MELBOURNE CUP - PUBLIC HOLIDAY», «SNOW - NO WORK», «THANKSGIVING - STAT»), a holiday beside
    // words that name nobody («CANBERRA DAY - public holiday»), or the whole crew with a status («ALL -
    // off»). The status is everyone's who has nothing else that day; work for the whole crew books
    // nobody. Whether a line was such.
    // Whether a text names nobody: no initials, no name the sheet's key spells out, no first name to
    // lead it, and not a lone surname («CANBERRA DAY», «Bank Hol», «THANKSGIVING»; not «BA», «Kemp»).
    bool names_nobody(std::string_view t) const {
        const std::string_view trimmed = unicode::trim(t);
        if (!trimmed.empty() && trimmed.size() <= 3 &&
            std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            return false;
        if (ctx_.crews.name_for(trimmed) || ctx_.crews.members(trimmed)) return false;
        const std::vector<std::string> tokens = text::tokens(trimmed);
        if (tokens.empty()) return true;
        if (lexicon::is_first_name(tokens.front())) return false;
        return !(tokens.size() == 1 && lexicon::is_surname(tokens.front()));
    }

    // The whole crew sent to one place, beside words that name nobody of the calendar («SNOW - ALL ON
    // ROUTES»): the place is the job of each person who has nothing else that day. Whether a line was such.
    bool everyone_sent(std::string_view line, std::string_view other, Date date, model::CellRef ref) {
        const auto place = everyone_to(line);
        if (!place) return false;
        // The other side gives the reason («SNOW»), or a status of the day that other rules read.
        if (!other.empty() && (names_known(other) || names_crew(other) || lexicon::status_word(text::key(other))))
            return false;
        const cells::Parsed sites = cells::parse_cell(*place, cells::Mode::Sites);
        if (sites.items.empty()) return false;
        for (const cells::Item& site : sites.items) sink_.everyone_at(date, site.text, {}, ref);
        ++sink_.cells_read;
        return true;
    }

    bool whole_day(std::string_view a, std::string_view b, Date date, model::CellRef ref) {
        if (everyone_sent(a, b, date, ref) || everyone_sent(b, a, date, ref)) return true;
        for (int side = 0; side < 2; ++side) {
            const std::string_view other = side == 0 ? a : b, said = side == 0 ? b : a;
            const std::string ko = text::key(other), ks = text::key(said);
            auto group = lexicon::names_everyone(ko);
            const auto status = lexicon::status_word(ks);
            const bool banner = lexicon::says_closure(ko) && names_nobody(other);
            const bool holiday_name = status == model::Status::Holiday && names_nobody(other);
            if (!group && !banner && !holiday_name) continue;
            if (group && !status && !lexicon::says_closure(ks)) {
                // Work for the whole crew: each person's who has nothing else that day.
                const cells::Parsed sites = cells::parse_cell(said, cells::Mode::Sites);
                for (const cells::Item& site : sites.items) sink_.everyone_at(date, site.text, group->except, ref);
                ++sink_.cells_read;
                return true;
            }
            if (!group && !status && !lexicon::says_closure(ks)) continue;
            sink_.everyone(date, status.value_or(model::Status::Holiday),
                           group ? std::move(group->except) : std::vector<std::string>(), std::string(a) + " - " + std::string(b),
                           ref);
            ++sink_.cells_read;
            return true;
        }
        return false;
    }

    void one_line(const std::string& line, Date date, model::CellRef ref) {
        if (survey_) {
            survey_line(line);
            return;
        }
        // «Emergency cover: Wayne on call», «on call - Dom»: who answers the phone is no booking.
        if (says_on_call(text::key(line))) {
            ++sink_.cells_read;
            return;
        }
        // «Tui A/L til Fri»: a leave that runs on from this day, read on each of its days once the
        // calendar's work is known.
        if (const auto reach = leave_reach(line); reach && layout::status_in_words(text::key(reach->rest))) {
            Date last = date;
            const Date monday = calendar::monday_of(date);
            if (reach->through) {
                const long ahead = static_cast<long>(dates::number(*reach->through)) - calendar::weekday(date);
                if (ahead > 0) last = calendar::add_days(date, ahead);
            } else if (reach->through_day) {
                if (const auto until = calendar::make(static_cast<int>(date.year()), static_cast<unsigned>(date.month()), *reach->through_day); until && *until > date)
                    last = *until;
            } else {
                for (auto it = days_.upper_bound(date); it != days_.end() && calendar::monday_of(*it) == monday; ++it)
                    last = *it;
            }
            reaching_.push_back({reach->rest, date, last, ref});
            ++sink_.cells_read;
            return;
        }
        const auto split = people_last_split(line);
        if (split && whole_day(split->a, split->b, date, ref)) return;
        // A holiday, closure or weather banner beside words that name nobody of the calendar
        // («Presidents' Day - we're OPEN», «LLUVIA — no se trabajó»): the day's banner, as if alone.
        if (split)
            for (const auto& [side, other] : {std::pair{split->a, split->b}, std::pair{split->b, split->a}})
                if (is_banner(side) && !names_known(other) && !names_crew(other) &&
                    (way_ != 0 || names_nobody(other))) {
                    sink_.everyone(date, model::Status::Holiday, {}, line, ref, true);
                    ++sink_.cells_unplaced;
                    return;
                }
        // A banner alone in the day («MELBOURNE CUP», «Bank Hol», «(shop closed)»): a closed day when
        // nobody works it. It holds no entry, so it counts as no cell read: the layout is judged by
        // its entries.
        const bool banner = !split && lexicon::says_closure(text::key(line));
        if (!split && everyone_sent(line, {}, date, ref)) return;
        if (!split) {
            // «Ray off»: a name and a status word.
            const auto space = line.rfind(' ');
            // «Cal Wu annual leave»: a leave of several words after the people.
            if (space != std::string::npos && people_on_leave(line, date, ref, banner, space)) {
                ++sink_.cells_read;
                return;
            }
            if (space != std::string::npos) {
                const std::string who = line.substr(0, space);
                const bool person = !names_nobody(who);
                const auto status = lexicon::status_word(text::key(line.substr(space + 1)));
                // «All others off»: everyone who has nothing else that day.
                if (auto group = lexicon::names_everyone(text::key(who)); group && status) {
                    sink_.everyone(date, *status, std::move(group->except), line, ref);
                    ++sink_.cells_read;
                    return;
                }
                if (status && (person || !banner)) {
                    // «Graham, Lee (hol)»: each person named.
                    for (const auto& item : layout::people_in(ctx_, who).items)
                        sink_.status(ctx_.crews, item.text, date, *status, std::nullopt, std::nullopt, ref);
                    ++sink_.cells_read;
                    return;
                }
            }
            if (const auto lead = leading_status(line)) {
                // «FIESTA DEL TRABAJO»: a holiday's own name, naming nobody, is the day's banner.
                if (lead->status == model::Status::Holiday && !names_known(lead->people) && !names_crew(lead->people) &&
                    (names_nobody(lead->people) || capital_banner(line))) {
                    sink_.everyone(date, model::Status::Holiday, {}, line, ref, true);
                    ++sink_.cells_unplaced;
                    return;
                }
                statuses(lead->people, lead->status, date, ref);
                ++sink_.cells_read;
                return;
            }
            if (people_on_leave(line, date, ref, banner)) {
                ++sink_.cells_read;
                return;
            }
            if (joins_crew_job(line, date, ref)) return;
            if ((banner && names_nobody(line)) || capital_banner(line))
                sink_.everyone(date, model::Status::Holiday, {}, line, ref, true);
            ++sink_.cells_unplaced;
            return;
        }
        if (leave_over_days(*split, date, ref)) return;
        // «Luis out - dentist»: people of the calendar, then their status word, and after the
        // separator why («Castle College - Fern» is a job whose name ends in a status word).
        if (leads_with_known(split->a) && people_on_leave(split->a, date, ref)) {
            ++sink_.cells_read;
            return;
        }
        const std::string ka = text::key(split->a), kb = text::key(split->b);
        if (const auto s = lexicon::status_word(kb)) {
            statuses(split->a, *s, date, ref);
            ++sink_.cells_read;
            return;
        }
        if (const auto s = lexicon::status_word(ka)) {
            statuses(split->b, *s, date, ref);
            ++sink_.cells_read;
            return;
        }
        if (lexicon::is_unstaffed_marker(kb)) {
            sink_.open_slot(split->a, date, ref);
            ++sink_.cells_read;
            return;
        }
        if (lexicon::is_unstaffed_marker(ka)) {
            sink_.open_slot(split->b, date, ref);
            ++sink_.cells_read;
            return;
        }
        // «Tile Hill EICR - re-test TBC», «St Thomas - TBC (starts 31st)»: the marker among other words.
        if (marks_open(split->b) && !marks_open(split->a)) {
            // «Tear-off: Belmar Plaza unit 12 - crew??» in a calendar that writes its people first: the
            // words where the people go say the work, and the job is on the job's side, before the
            // question («BM - cabinet delivery - ???» where the job comes first is job BM).
            if (const auto inner = split_line(split->b);
                way_ > 0 && inner && marks_open(inner->b) && !marks_open(inner->a) && !names_known(split->a) &&
                !names_crew(split->a)) {
                sink_.open_slot(inner->a, date, ref);
                ++sink_.cells_read;
                return;
            }
            sink_.open_slot(split->a, date, ref);
            ++sink_.cells_read;
            return;
        }

        Sides sides = crew_sides(*split);
        // «C1 Lara - 14 Kingston Bvd»: the crew's label, then words that begin the job's name.
        std::string joined_site;
        if (sides.person_mean == 1.0f) {
            if (auto use = layout::crew_people(ctx_.crews, sides.person); use && !use->rest.empty()) {
                joined_site = use->rest + " - " + std::string(sides.site);
                sides.person = crew_side_before_job(sides.person, *use);
                sides.site = joined_site;
            }
        }
        // «C3 Highton - Hayden», «C: Rubén – Monteclaro (riego)»: a crew's line whose job names, beside a
        // dash, only members of that crew books those members alone.
        std::string members_only;
        if (sides.person_mean == 1.0f)
            if (auto split = members_beside_job(sides.person, sides.site)) {
                members_only = std::move(split->first);
                joined_site = std::move(split->second);
                sides.person = members_only;
                sides.site = joined_site;
            }
        // «Ahmed - not on Royal Oak today»: where someone is not is no job of theirs, and takes them off
        // that job where their crew is booked on it that day.
        if (sides.person_mean < 0 || text::key(sides.site).starts_with("not ")) {
            if (sides.person_mean >= 0) not_on(sides.person, sides.site, date);
            ++sink_.cells_unplaced;
            return;
        }
        // «Renee only (check tarps)», «Joe also»: the person, and a word of how the day goes.
        std::string person_side(sides.person);
        for (const std::string_view word : {std::string_view(" only"), std::string_view(" also")})
            if (const auto at = text::key(person_side).find(word); at != std::string::npos && at + word.size() <= person_side.size()) {
                const std::size_t end = at + word.size();
                if (end == person_side.size() || person_side[end] == ' ' || person_side[end] == '(')
                    person_side.erase(at, word.size());
            }
        if (auto same = same_people_as(person_side, sides.site, date)) person_side = std::move(*same);
        // «Ben w/ C1 - Hampden»: Ben goes with the crew; its members are booked by the crew's own line,
        // and the place is the crew's job that day, however short the line writes it.
        std::string crew_site;
        if (auto joined = joins_crew(person_side, sides.site, date)) {
            person_side = std::move(joined->first);
            if (!joined->second.empty()) {
                crew_site = std::move(joined->second);
                sides.site = crew_site;
            }
        }
        const cells::Parsed people = layout::people_in(ctx_, person_side);
        const cells::Parsed sites = cells::parse_cell(sides.site, cells::Mode::Sites);
        // «Trina - dr (off)»: a bracket closing the place side that holds a status word alone says the
        // people are away, the words before it why.
        if (!people.items.empty() && !names_nobody(person_side)) {
            const std::string_view site = unicode::trim(sides.site);
            const std::size_t open = site.rfind('(');
            if (open != std::string_view::npos && open > 0 && site.back() == ')') {
                if (const auto s = lexicon::status_word(text::key(site.substr(open + 1, site.size() - open - 2)))) {
                    const std::string why(unicode::trim(site.substr(0, open)));
                    for (const cells::Item& person : people.items)
                        sink_.status(ctx_.crews, person.text, date, *s, person.part, why, ref);
                    ++sink_.cells_read;
                    return;
                }
            }
        }
        // «Matt - dentist 10am»: an appointment at one time of the day, held until the day's work is
        // known: beside work that day it is a note on that work, else the person is out.
        if (!people.items.empty() && sites.items.empty() && sites.status &&
            sites.status->status == model::Status::Out && !sites.status->part && sites.note && at_one_time(*sites.note)) {
            for (const cells::Item& person : people.items)
                appointments_.push_back({std::string(person.text), *sites.note, date, ref});
            ++sink_.cells_read;
            return;
        }
        // «Ana - dentist 2pm», «Ben: PTO am»: the place side says the people are away.
        if (!people.items.empty() && sites.items.empty() && sites.status) {
            for (const cells::Item& person : people.items)
                sink_.status(ctx_.crews, person.text, date, sites.status->status,
                             sites.status->part ? sites.status->part : person.part,
                             sites.note ? sites.note : person.note, ref);
            ++sink_.cells_read;
            return;
        }
        if (people.items.empty() || sites.items.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        // The line's times and part of the day are the person side's first; its note the site side's.
        layout::EntryDefaults defaults = layout::inherit(people, sites, layout::NoteRule::OwnFirst);
        defaults.note = sites.note ? sites.note : people.note;
        for (const cells::Item& site : sites.items)
            for (const cells::Item& person : people.items) {
                const layout::EntryDefaults taken = layout::inherit(person, site, layout::NoteRule::OwnFirst);
                const cells::Item item{person.text, taken.note, taken.span, taken.part};
                sink_.work(ctx_.crews, person.text, site.text, date, item, defaults, ref);
            }
        ++sink_.cells_read;
    }

    // A standing note above the calendar («Tony & Bev - Colmore Plaza days (Mon-Fri) unless shown»):
    // the people are at that job on each day of those weekdays (Monday to Friday when it names none)
    // on which the calendar gives them nothing else, and nobody has the day off.
    void standing_notes() {
        for (std::size_t r = 0; r < header_ && r < g_.rows(); ++r)
            for (std::size_t c = 0; c < g_.columns(); ++c) {
                const std::string& t = g_.text_or_empty(r, c);
                if (t.empty()) continue;
                const std::string k = text::key(t);
                const std::size_t unless = k.find("unless ");
                if (unless == std::string::npos) continue;
                const std::string line = text::clean(t);
                if (const auto split = split_line(line)) standing_note(*split, g_.cell_ref(r, c));
            }
    }

    void standing_note(const Split& split, model::CellRef ref) {
        std::string_view job = split.b;
        std::string_view bracket;
        if (const std::size_t open = job.find('('); open != std::string_view::npos) {
            const std::size_t close = job.find(')', open);
            if (close == std::string_view::npos) return;
            bracket = job.substr(open + 1, close - open - 1);
            job = job.substr(0, open);
        }
        // Lower-cased byte for byte, so that a place in it is a place in the job's own text.
        std::string lower(job);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
        if (const std::size_t unless = lower.find("unless"); unless != std::string::npos) job = job.substr(0, unless);
        std::vector<std::string> words = text::tokens(job);
        // «Colmore Plaza days»: the word for every day is no part of the job's name.
        while (!words.empty() && (words.back() == "days" || words.back() == "daily" || words.back() == "every"))
            words.pop_back();
        if (words.empty()) return;
        std::string name(unicode::trim(job));
        // Cut the job's written words to those kept.
        for (std::size_t kept = 0, at = 0; at <= name.size(); ++at)
            if (at == name.size() || name[at] == ' ') {
                if (++kept == words.size()) {
                    name.resize(at);
                    break;
                }
            }
        int first = 0, last = 4;
        if (!bracket.empty()) {
            const auto dash = bracket.find_first_of("-\u2013");
            if (dash == std::string_view::npos) return;
            const auto from = dates::weekday_word(text::key(unicode::trim(bracket.substr(0, dash))));
            const auto to = dates::weekday_word(text::key(text::strip(unicode::trim(bracket.substr(dash + 1)), "-\x80\x93")));
            if (!from || !to) return;
            first = dates::number(*from);
            last = dates::number(*to);
        }
        // «Tony & Bev»: two people, as a note writes them.
        std::string who(split.a);
        for (std::size_t at = who.find(" & "); at != std::string::npos; at = who.find(" & ", at)) who.replace(at, 3, ", ");
        const auto people = layout::people_in(ctx_, who).items;
        if (people.empty() || names_nobody(who)) return;
        std::set<std::pair<std::string, Date>> busy;
        for (const model::Assignment& a : sink_.assignments)
            if (a.person) busy.emplace(text::key(*a.person), a.date);
        const auto is_busy = [&](const std::string& who, Date d) {
            for (const auto& [key, day] : busy)
                if (day == d && (key == who || key.starts_with(who + " ") || who.starts_with(key + " "))) return true;
            return false;
        };
        for (const Date d : days_) {
            const int wd = calendar::weekday(d);
            if (wd < first || wd > last) continue;
            for (const cells::Item& person : people)
                if (!is_busy(text::key(person.text), d))
                    sink_.work(ctx_.crews, person.text, name, d, person, {}, ref);
        }
    }

    // «same as Wed + Dwayne», «same as yesterday»: the people that day of the week had on the same job,
    // and those the line adds after «+», as one people text; none when the side says no such thing.
    std::optional<std::string> same_people_as(std::string_view side, std::string_view site, Date date) const {
        const std::string k = text::key(side);
        if (!k.starts_with("same as ")) return std::nullopt;
        std::string_view rest = std::string_view(k).substr(8);
        const std::size_t plus = side.find('+');
        const std::string_view day_word = unicode::trim(rest.substr(0, rest.find_first_of(" +")));
        std::optional<Date> then;
        if (day_word == "yesterday") {
            const auto it = days_.lower_bound(date);
            if (it != days_.begin()) then = *std::prev(it);
        } else if (const auto wd = dates::weekday_word(day_word)) {
            const Date d = calendar::add_days(calendar::monday_of(date), dates::number(*wd));
            if (d < date) then = d;
        }
        if (!then) return std::nullopt;
        const cells::Parsed sites = cells::parse_cell(site, cells::Mode::Sites);
        if (sites.items.size() != 1) return std::nullopt;
        const std::string job = text::key(sites.items.front().text);
        std::string out;
        for (const model::Assignment& a : sink_.assignments) {
            if (a.date != *then || a.status || !a.job || !a.person || text::key(*a.job) != job) continue;
            if (!out.empty()) out += ", ";
            out += *a.person;
        }
        if (out.empty()) return std::nullopt;
        if (plus != std::string_view::npos) {
            const std::string_view more = unicode::trim(side.substr(plus + 1));
            if (!more.empty()) out += ", " + std::string(more);
        }
        return out;
    }

    // «Ben w/ C1»: the person who goes with a crew of the sheet, and the crew's job that day whose
    // first words are those the line writes for the place («Hampden Dental» for «Hampden»; empty when
    // the crew has no such job yet); none when the side puts nobody with a crew.
    std::optional<std::pair<std::string, std::string>> joins_crew(std::string_view side, std::string_view site,
                                                                  Date date) const {
        const auto use = layout::crew_people(ctx_.crews, side);
        if (!use || use->members || !use->label.empty() || use->people.size() != 1) return std::nullopt;
        const std::string whole = text::clean(side);
        std::string low = whole;
        std::transform(low.begin(), low.end(), low.begin(),
                       [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
        std::optional<layout::CrewUse> crew;
        for (const std::string_view with : {std::string_view(" w/ "), std::string_view(" with "),
                                            std::string_view(" con "), std::string_view(" avec ")})
            if (const std::size_t at = low.find(with); at != std::string::npos) {
                crew = layout::crew_people(ctx_.crews, unicode::trim(std::string_view(whole).substr(at + with.size())));
                break;
            }
        std::string job;
        const std::string written = text::key(site);
        if (crew && crew->members && !written.empty()) {
            std::set<std::string> members;
            for (const std::string& m : crew->people) members.insert(text::key(m));
            for (const model::Assignment& a : sink_.assignments) {
                if (a.date != date || a.status || !a.job || !a.person || !members.contains(text::key(*a.person))) continue;
                const std::string k = text::key(*a.job);
                if (k == written || (k.starts_with(written) && k[written.size()] == ' ')) {
                    job = *a.job;
                    break;
                }
            }
        }
        return std::pair{use->people.front(), std::move(job)};
    }

    // «Sergio también a poda (Alcobendas)», «Ray also with Crew 2»: a person of the calendar sent to
    // a crew of the sheet, with no separator, is at that crew's job of the day (the one holding the
    // bracket's words, when it writes some), beside whatever else the day gives him. Whether a line
    // was such.
    bool joins_crew_job(std::string_view line, Date date, model::CellRef ref) {
        if (ctx_.crews.empty()) return false;
        std::string_view body = line;
        std::string_view bracket;
        if (const std::size_t open = line.find('('); open != std::string_view::npos) {
            const std::size_t close = line.find(')', open);
            if (close == std::string_view::npos) return false;
            bracket = line.substr(open + 1, close - open - 1);
            body = unicode::trim(line.substr(0, open));
        }
        static constexpr std::string_view kJoining[] = {"a", "al", "to", "with", "w/", "con", "avec", "too", "also",
                                                        "tambien", "aussi", "joins", "helps", "ayuda"};
        const auto joining = [](std::string_view word) {
            const std::string k = word == "w/" ? std::string(word) : text::key(word);
            return std::find(std::begin(kJoining), std::end(kJoining), k) != std::end(kJoining);
        };
        for (std::size_t space = body.find(' '); space != std::string_view::npos; space = body.find(' ', space + 1)) {
            const std::string_view crew_text = unicode::trim(body.substr(space + 1));
            const auto crew = layout::crew_people(ctx_.crews, crew_text);
            if (!crew || !crew->members || !crew->rest.empty()) continue;
            // The words before the crew: the person, then at least one word that sends him.
            std::string_view who = unicode::trim(body.substr(0, space));
            bool sent = false;
            for (std::size_t last = who.rfind(' '); last != std::string_view::npos && joining(who.substr(last + 1));
                 last = who.rfind(' ')) {
                who = unicode::trim(who.substr(0, last));
                sent = true;
            }
            if (!sent || !names_known(who) || names_crew(who)) return false;
            // «también», «also»: beside his own work; without such a word he goes instead of it.
            bool besides = false;
            for (const std::string& w : text::tokens(body.substr(who.size())))
                besides = besides || w == "too" || w == "also" || w == "tambien" || w == "aussi";
            std::set<std::string> members;
            for (const std::string& m : crew->people) members.insert(text::key(m));
            const std::vector<std::string> wanted = text::tokens(bracket);
            std::optional<std::string> job;
            for (const model::Assignment& a : sink_.assignments) {
                if (a.date != date || a.status || !a.job || !a.person || !members.contains(text::key(*a.person))) continue;
                const std::vector<std::string> words = text::tokens(*a.job);
                const bool holds = std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                    return std::find(words.begin(), words.end(), w) != words.end();
                });
                if (holds || !job) job = *a.job;
                if (holds) break;
            }
            if (!job && !bracket.empty()) job = std::string(unicode::trim(bracket));
            if (!job) return false;
            for (const cells::Item& person : layout::people_in(ctx_, who).items) {
                sink_.work(ctx_.crews, person.text, *job, date, person, {}, ref);
                if (!besides) moved_.push_back({text::key(person.text), text::key(*job), date});
            }
            ++sink_.cells_read;
            return true;
        }
        return false;
    }

    // «not on Royal Oak today», «not at Oak St»: the words of the job, kept for that day's people.
    void not_on(std::string_view people, std::string_view side, Date date) {
        std::vector<std::string> words = text::tokens(side.substr(0, side.find('(')));
        std::size_t from = 1;
        while (from < words.size() && (words[from] == "on" || words[from] == "at" || words[from] == "with")) ++from;
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(from, words.size())));
        if (words.empty()) return;
        for (const cells::Item& person : layout::people_in(ctx_, people).items)
            not_on_.push_back({text::key(person.text), words, date});
    }

    // Whether a note names one time of the day and no span («dentist 10am», «dr 2:30»).
    static bool at_one_time(std::string_view note) {
        if (times::find_range(note)) return false;
        for (std::size_t from = 0; from < note.size();) {
            std::size_t end = note.find(' ', from);
            if (end == std::string_view::npos) end = note.size();
            const std::string_view word = note.substr(from, end - from);
            from = end + 1;
            const bool clock = word.find(':') != std::string_view::npos || word.ends_with("am") || word.ends_with("pm");
            if (clock && times::parse_single(word)) return true;
        }
        return false;
    }

    // Each appointment held by one_line: a note on the person's work of that day, or the person out.
    void apply_appointments() {
        for (const Appointment& ap : appointments_) {
            const std::string who = text::key(ap.person);
            bool beside = false;
            for (model::Assignment& a : sink_.assignments) {
                if (a.date != ap.date || a.status || !a.job || !a.person) continue;
                const std::string k = text::key(*a.person);
                if (!(k == who || (k.size() > who.size() && k.starts_with(who) && k[who.size()] == ' '))) continue;
                beside = true;
                a.note = a.note ? *a.note + "; " + ap.note : ap.note;
            }
            if (!beside)
                sink_.status(ctx_.crews, ap.person, ap.date, model::Status::Out, std::nullopt, ap.note, ap.ref);
        }
        appointments_.clear();
    }

    // Takes each person sent with another crew («Iván con C») off the other work of that day.
    void apply_moved() {
        if (moved_.empty()) return;
        std::erase_if(sink_.assignments, [this](const model::Assignment& a) {
            if (a.status || !a.job || !a.person) return false;
            const std::string who = text::key(*a.person);
            return std::any_of(moved_.begin(), moved_.end(), [&](const Moved& m) {
                return m.date == a.date && text::key(*a.job) != m.job &&
                       (who == m.person ||
                        (who.size() > m.person.size() && who.starts_with(m.person) && who[m.person.size()] == ' '));
            });
        });
    }

    // Takes each person off the job their crew is booked on where a line of the day says they are not
    // on it: a crew's job whose first words are those the line writes («Royal Oak - Main St» for «not
    // on Royal Oak today»).
    void apply_not_on() {
        if (not_on_.empty()) return;
        std::erase_if(sink_.assignments, [this](const model::Assignment& a) {
            if (a.status || !a.job || !a.person) return false;
            const std::string who = text::key(*a.person);
            const std::vector<std::string> job = text::tokens(*a.job);
            return std::any_of(not_on_.begin(), not_on_.end(), [&](const NotOn& n) {
                if (n.date != a.date) return false;
                if (!(who == n.person || (who.size() > n.person.size() && who.starts_with(n.person) &&
                                          who[n.person.size()] == ' ')))
                    return false;
                std::size_t same = 0;
                while (same < job.size() && same < n.words.size() && job[same] == n.words[same]) ++same;
                return same >= std::min<std::size_t>(2, std::min(job.size(), n.words.size())) && same > 0;
            });
        });
    }

    // The members a crew's job side names beside a dash («Highton - Hayden» for C3 of Hayden and Kai)
    // and the job without them; none when a part of it names anyone but the crew's members.
    std::optional<std::pair<std::string, std::string>> members_beside_job(std::string_view crew,
                                                                           std::string_view site) const {
        const auto use = layout::crew_people(ctx_.crews, crew);
        if (!use || !use->members || use->people.size() < 2) return std::nullopt;
        const auto only_members = [&](std::string_view part) {
            const auto items = layout::people_in(ctx_, part).items;
            return !items.empty() && items.size() <= use->people.size() &&
                   std::all_of(items.begin(), items.end(), [&](const cells::Item& item) {
                       const std::string k = text::key(item.text);
                       return std::any_of(use->people.begin(), use->people.end(), [&](const std::string& m) {
                           const std::string mk = text::key(m);
                           return mk == k || (mk.size() > k.size() && mk.starts_with(k) && mk[k.size()] == ' ');
                       });
                   });
        };
        for (const std::string_view dash : {std::string_view(" - "), std::string_view(" \u2013 "), std::string_view(" \u2014 ")}) {
            const std::size_t at = site.find(dash);
            if (at == std::string_view::npos) continue;
            const std::string_view before = unicode::trim(site.substr(0, at));
            const std::string_view after = unicode::trim(site.substr(at + dash.size()));
            if (before.empty() || after.empty()) return std::nullopt;
            if (only_members(after) && !only_members(before)) return std::pair{std::string(after), std::string(before)};
            if (only_members(before) && !only_members(after)) return std::pair{std::string(before), std::string(after)};
            return std::nullopt;
        }
        return std::nullopt;
    }

    // «Ash - A/L 9-11 Oct», «Sophie - vacation Jan 11-15»: a leave written on its first day with the
    // days it runs is the person's on each day of the calendar in that run.
    bool leave_over_days(const Split& split, Date date, model::CellRef ref) {
        for (int side = 0; side < 2; ++side) {
            const std::string_view who = side == 0 ? split.a : split.b, said = side == 0 ? split.b : split.a;
            const auto span = leave_span(said);
            if (!span || (names_nobody(who) && !names_known(who))) continue;
            const unsigned day = static_cast<unsigned>(date.day());
            const unsigned month = static_cast<unsigned>(date.month());
            if ((span->month && *span->month != month) || day < span->first || day > span->last) continue;
            const auto people = layout::people_in(ctx_, who).items;
            if (people.empty() || std::any_of(people.begin(), people.end(), [&](const cells::Item& p) {
                    return written_short(text::key(p.text));
                }))
                continue;
            for (uint32_t d = span->first; d <= span->last; ++d) {
                const auto when = calendar::make(static_cast<int>(date.year()), month, d);
                // A leave runs over working days: the weekend inside the run is no day of it.
                if (!when || !days_.contains(*when) || calendar::weekday(*when) >= 5) continue;
                for (const cells::Item& person : people)
                    sink_.status(ctx_.crews, person.text, *when, span->status, std::nullopt, std::string(said), ref);
            }
            ++sink_.cells_read;
            return true;
        }
        return false;
    }

    // A side that names a crew the sheet defines, alone or among its people («C1: Kemp», «Hampden - C1
    // (Jono only)», «HV - Phil / Framing crew»), is the people side, whatever the scores of its words say.
    Sides crew_sides(const Split& split) const {
        if (!ctx_.crews.empty()) {
            // Initials a key spells out («EN» beside «Renee Carter (EN)») may name a job as well: beside
            // the calendar's own people («EN - Buck»), the people are those.
            const auto only_initials = [this](std::string_view side) {
                return ctx_.crews.name_for(side) && !ctx_.crews.members(side);
            };
            if (names_crew(split.a) && !(only_initials(split.a) && names_known(split.b)))
                return {split.a, split.b, 1.0f};
            if (names_crew(split.b) && !(only_initials(split.b) && names_known(split.a)))
                return {split.b, split.a, 1.0f};
        }
        return calendar_sides(split);
    }

    // The line's split; in a calendar that writes its people last, a job whose name holds the
    // separator («Mosgiel - 8 Gordon Rd - Leilani, Jordan») is cut before the people when all of
    // them are the calendar's.
    std::optional<Split> people_last_split(std::string_view line) const {
        const auto first = split_line(line);
        if (!first || way_ >= 0) return first;
        const auto last = split_line(line, true);
        if (last->a.size() == first->a.size() || !all_known(last->b) || all_known(first->b)) return first;
        return last;
    }

    bool all_known(std::string_view side) const {
        const auto items = layout::people_in(ctx_, side).items;
        return !items.empty() && std::all_of(items.begin(), items.end(), [this](const cells::Item& item) {
            return known_.contains(text::key(item.text));
        });
    }

    // ---- The calendar's way of writing its lines ----
    //
    // A calendar writes its lines one way throughout: «Oak St - Dana, Ben» in every box, or «Dana @ Oak
    // St». Judged line by line, a job whose words look like a name («Halswell planting», «Redcliffe
    // duplex») or people written in initials («GT, RS») turn a line round. So the way is settled over
    // the whole calendar first: each line votes for the side a list of several people stands on, else
    // for the side its words make the more person-like; the people of the lines that vote with the
    // majority are the calendar's people. A line then takes as its people the side that names one of
    // them, else the calendar's side; a line that names none of them and whose words read the other
    // way round («Springfield start - set out w/ surveyor», «Toolbox + BBQ at yard») is a remark.

    struct SurveyedLine {
        std::vector<std::string> a, b;  // the keys of the people each side would name
        int vote = 0;                   // +1: the people are written first; -1: last; 0: no telling
    };

    static bool is_list(const std::vector<std::string>& items) { return items.size() >= 2; }
    void survey_line(const std::string& line) {
        if (says_on_call(text::key(line))) return;
        const auto split = split_line(line);
        if (!split) return;
        const std::string ka = text::key(split->a), kb = text::key(split->b);
        // Statuses, open slots and lines for the whole day are read by their words, whatever the way.
        for (const std::string* k : {&ka, &kb})
            if (lexicon::status_word(*k) || lexicon::is_unstaffed_marker(*k) || lexicon::names_everyone(*k) ||
                lexicon::says_closure(*k))
                return;
        SurveyedLine out;
        for (const cells::Item& item : layout::people_in(ctx_, split->a).items) out.a.push_back(text::key(item.text));
        for (const cells::Item& item : layout::people_in(ctx_, split->b).items) out.b.push_back(text::key(item.text));
        const cells::Parsed sites_a = cells::parse_cell(split->a, cells::Mode::Sites);
        const cells::Parsed sites_b = cells::parse_cell(split->b, cells::Mode::Sites);
        // A crew of the sheet's lists says which side is which; its members are known by the list.
        if (!ctx_.crews.empty() && (names_crew(split->a) != names_crew(split->b))) {
            out.vote = names_crew(split->a) ? 1 : -1;
            (out.vote > 0 ? out.a : out.b).clear();
            surveyed_.push_back(std::move(out));
            return;
        }
        // A list of several people beside one place says which side is which.
        const bool list_a = is_list(out.a) && sites_b.items.size() == 1;
        const bool list_b = is_list(out.b) && sites_a.items.size() == 1;
        if (list_a != list_b)
            out.vote = list_a ? 1 : -1;
        else
            out.vote = sides_of(*split).person.data() == split->a.data() ? 1 : -1;
        // People written last stand after the separator's last place («Mosgiel - 8 Gordon Rd - Leilani»).
        if (out.vote < 0)
            if (const auto last = split_line(line, true); last && last->a.size() != split->a.size()) {
                out.b.clear();
                for (const cells::Item& item : layout::people_in(ctx_, last->b).items) out.b.push_back(text::key(item.text));
            }
        surveyed_.push_back(std::move(out));
    }

    void settle_way() {
        int first = 0, last = 0;
        for (const SurveyedLine& l : surveyed_) (l.vote > 0 ? first : last) += 1;
        // A clear majority: two lines in three at least, and three lines to judge by.
        if (first + last < 3) return;
        if (first * 3 >= (first + last) * 2)
            way_ = 1;
        else if (last * 3 >= (first + last) * 2)
            way_ = -1;
        else
            return;
        // The calendar's people recur: a name on two lines at least (a remark's words rarely come twice).
        std::map<std::string, int, std::less<>> seen;
        for (const SurveyedLine& l : surveyed_)
            if (l.vote == way_)
                for (const std::string& k : way_ > 0 ? l.a : l.b) ++seen[k];
        for (const auto& [k, n] : seen)
            if (n >= 2) known_.insert(k);
        // So do the people the sheet's crew lists name, by their full names and first names.
        // A day box misread as a crew list («Skeleton crew:» over «HV - Phil, Lonnie» and «All others
        // off») holds lines, not names: none of its members counts.
        const auto is_line = [](const std::string& name) {
            if (split_line(name)) return true;
            const std::string k = text::key(name);
            const std::size_t last = k.rfind(' ');
            return lexicon::names_everyone(k.substr(0, k.find(' '))).has_value() ||
                   (last != std::string::npos && lexicon::status_word(k.substr(last + 1)).has_value());
        };
        const auto add_name = [this](const std::string& name) {
            const std::string k = text::key(name);
            known_.insert(k);
            known_.insert(k.substr(0, k.find(' ')));
        };
        for (const auto& [key, crew] : ctx_.crews.by_key)
            if (std::none_of(crew.members.begin(), crew.members.end(), is_line))
                for (const std::string& m : crew.members) add_name(m);
        for (const auto& [key, name] : ctx_.crews.initials) add_name(name);
        surveyed_.clear();
    }

    // Whether a side leaves its job open: one of its words says nobody is on it yet («TBC», «??»;
    // not «open», which says as often that the shop is), and it names nobody of the calendar.
    bool marks_open(std::string_view side) const {
        const std::string k = text::key(side);
        std::size_t from = 0;
        bool marked = false;
        while (from < k.size() && !marked) {
            std::size_t end = k.find_first_of(" ,;()", from);
            if (end == std::string::npos) end = k.size();
            const std::string_view word = std::string_view(k).substr(from, end - from);
            marked = !word.empty() && word != "open" && lexicon::is_unstaffed_marker(word);
            from = end + 1;
        }
        // «desbroce urgente (¿quién?)», «TBC, who's free?»: asking who will go.
        // «Belmar Plaza - crew??», «guys?»: asking for the people of the job by the word for them.
        if (!marked && side.find('?') != std::string_view::npos)
            for (const std::string& w : text::tokens(side))
                if (w == "who" || w == "whos" || w == "quien" || w == "qui" || w == "quem" || w == "crew" ||
                    w == "guys" || w == "anyone" || w == "someone" || w == "somebody" || w == "equipo" ||
                    w == "cuadrilla" || w == "alguien")
                    marked = true;
        return marked && !names_known(side);
    }

    // Whether a side is a banner for the day: it says a holiday, closure or the weather outside its
    // brackets («Kemp (make up rain day)» is a job), names nobody and is not the whole crew's work
    // («all to yard by 12 + Xmas dinner»).
    bool is_banner(std::string_view side) const {
        std::string outside;
        int depth = 0;
        for (const char c : side) {
            if (c == '(') ++depth;
            if (depth == 0) outside.push_back(c);
            if (c == ')' && depth > 0) --depth;
        }
        const std::string k = text::key(outside);
        if (!lexicon::says_closure(k) || !names_nobody(side)) return false;
        return !lexicon::names_everyone(k.substr(0, k.find(' ')));
    }

    // A word or two in capitals alone on a line, in a calendar that writes its entries another way
    // («REYES», «HOGMANAY» among «SJ: Paco, Vicente»), naming nobody the calendar names elsewhere:
    // the day's name, as offices write a banner, which closes the day when nobody works it.
    bool capital_banner(std::string_view line) const {
        if (way_ == 0 || names_known(line) || names_crew(line)) return false;
        std::size_t letters = 0;
        for (const char c : line) {
            if (c >= 'a' && c <= 'z') return false;
            if ((c >= '0' && c <= '9') || c == '@' || c == ':' || c == '(' || c == ',') return false;
            if (c >= 'A' && c <= 'Z') ++letters;
        }
        const std::vector<std::string> tokens = text::tokens(line);
        if (letters < 4 || tokens.empty() || tokens.size() > 3) return false;
        const std::string k = text::key(line);
        return !lexicon::is_own_place(k) && !lexicon::is_unstaffed_marker(k) && !lexicon::names_everyone(k);
    }

    // Whether the words of a side begin with a person the calendar names («Ben Ortiz out»).
    bool leads_with_known(std::string_view side) const {
        const std::string k = text::key(side);
        for (std::size_t space = k.find(' '); space != std::string::npos; space = k.find(' ', space + 1))
            if (known_.contains(std::string_view(k).substr(0, space))) return true;
        return false;
    }

    bool names_known(std::string_view side) const {
        for (const cells::Item& item : layout::people_in(ctx_, side).items) {
            const std::string k = text::key(item.text);
            if (known_.contains(k)) return true;
            // «Renee only»: a known name with a word of how the day goes.
            const std::vector<std::string> words = text::tokens(item.text);
            if (words.size() == 2 && (words[1] == "only" || words[1] == "solo" || words[1] == "also") &&
                known_.contains(words[0]))
                return true;
        }
        return false;
    }

    // The sides of a line as the calendar writes them; a person_mean of -1 marks a remark.
    Sides calendar_sides(const Split& split) const {
        const Sides own = sides_of(split);
        if (way_ == 0) return own;
        const bool known_a = names_known(split.a), known_b = names_known(split.b);
        if (known_a != known_b)
            return known_a ? Sides{split.a, split.b, std::max(own.person_mean, 0.5f)}
                           : Sides{split.b, split.a, std::max(own.person_mean, 0.5f)};
        const std::string_view theirs = way_ > 0 ? split.a : split.b;
        if (known_a || own.person.data() == theirs.data()) return own;
        // «Jake - dr appt (all day)»: the other side says the person is away, whichever way round.
        if (const cells::Parsed away = cells::parse_cell(own.site, cells::Mode::Sites); away.items.empty() && away.status)
            return own;
        return {split.a, split.b, -1.0f};
    }

    bool names_crew(std::string_view side) const {
        if (layout::crew_people(ctx_.crews, side)) return true;
        const auto items = layout::people_in(ctx_, side).items;
        return items.size() > 1 && std::any_of(items.begin(), items.end(), [&](const cells::Item& item) {
                   return layout::crew_people(ctx_.crews, item.text).has_value();
               });
    }

    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    std::vector<WeekdayColumn> columns_;
    std::size_t header_;
    layout::Sink sink_;
    bool survey_ = false;
    std::vector<SurveyedLine> surveyed_;
    int way_ = 0;  // +1: people first; -1: people last; 0: each line by its own words
    std::set<std::string, std::less<>> known_;
    // A name the calendar writes in full elsewhere («Ash» for Ash Reid): the time off read from the
    // statement then finds the person it means, which this reader cannot.
    bool written_short(const std::string& key) const {
        if (key.empty() || known_.contains(key)) return false;
        return std::any_of(known_.begin(), known_.end(),
                           [&](const std::string& k) { return k.size() > key.size() && k.starts_with(key + " "); });
    }

    struct NotOn {
        std::string person;               // the key of the person as the line writes them
        std::vector<std::string> words;   // the words of the job they are not on
        Date date;
    };
    std::vector<NotOn> not_on_;
    struct Moved {
        std::string person;  // the key of the person as the line writes them
        std::string job;     // the key of the crew's job he goes to
        Date date;
    };
    std::vector<Moved> moved_;
    struct Appointment {
        std::string person;
        std::string note;
        Date date;
        model::CellRef ref;
    };
    std::vector<Appointment> appointments_;
    std::set<Date> days_;  // the dates the calendar shows
    std::vector<Reaching> reaching_;
    std::map<std::string, std::string, std::less<>> lanes_;
    std::map<std::size_t, std::size_t> box_last_;  // a wide box's day column -> its last column  // a lane's label key -> the job it carries
};

}  // namespace

const pattern::Regex& MONTH_TITLE() {
    static const pattern::Regex re(R"((?i)\b([a-záéíóú]{3,10})\.?\s*,?\s*(\d{4})?\b)");
    return re;
}

std::optional<uint32_t> leading_day_number(const std::vector<std::vector<read::Cell>>& cells, std::size_t row,
                                           std::size_t column) {
    if (row >= cells.size() || column >= cells[row].size()) return std::nullopt;
    return leading_day_number_of(cells[row][column]);
}

std::optional<std::pair<std::size_t, std::vector<WeekdayColumn>>> header_row(const grid::Grid& g) {
    std::vector<std::size_t> cols;
    std::vector<dates::DayTok> toks;
    for (std::size_t r = 0; r < g.rows(); ++r) {
        cols.clear();
        toks.clear();
        bool all_words = true;
        for (std::size_t c = 0; c < g.columns() && all_words; ++c) {
            const dates::DayTok* t = g.token_or_null(r, c);
            if (!t) continue;
            // One date that is no weekday word rules the row out: a list has a date in every row.
            all_words = std::holds_alternative<dates::Weekday>(*t);
            cols.push_back(c);
            toks.push_back(*t);
        }
        if (cols.size() < 5 || !all_words) continue;
        const auto days = dates::weekday_sequence(toks);
        if (!days || days->size() != cols.size()) continue;
        std::vector<WeekdayColumn> out;
        for (std::size_t i = 0; i < cols.size(); ++i) out.push_back({cols[i], (*days)[i]});
        return std::make_pair(r, std::move(out));
    }
    return std::nullopt;
}

std::vector<WeekRow> date_rows(const grid::Grid& g, std::size_t header, const std::vector<WeekdayColumn>& columns,
                               Date today, std::set<int>& weekday_years) {
    struct DatedRow {
        std::size_t row;
        std::vector<const dates::DayTok*> toks;
        bool day_first;
    };
    std::vector<DatedRow> dated, partial;
    for (std::size_t r = header + 1; r < g.rows(); ++r) {
        std::vector<const dates::DayTok*> toks(columns.size(), nullptr);
        std::size_t count = 0;
        bool first_above_12 = false, second_above_12 = false;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const dates::DayTok* t = g.token_or_null(r, columns[j].column);
            if (!t || !dates::is_dated(*t)) continue;
            toks[j] = t;
            ++count;
            if (const auto* p = std::get_if<dates::NumericPair>(t)) {
                first_above_12 = first_above_12 || p->first > 12;
                second_above_12 = second_above_12 || p->second > 12;
            }
        }
        if (count == 0) continue;
        // One or two dates: the first or last partial week of a month, if it borders the full weeks.
        (count < 3 ? partial : dated).push_back({r, std::move(toks), first_above_12 && !second_above_12});
    }
    // A calendar writes its dates one way throughout: a row that shows the day first («28/12») tells
    // how to read a row that cannot («04/01»), unless another row shows the month first.
    {
        bool day_first = false, month_first = false;
        for (const DatedRow& d : dated) {
            day_first = day_first || d.day_first;
            for (const auto* t : d.toks)
                if (const auto* p = t ? std::get_if<dates::NumericPair>(t) : nullptr; p && p->second > 12 && p->first <= 12)
                    month_first = true;
        }
        if (day_first && !month_first)
            for (DatedRow& d : dated) d.day_first = true;
    }

    // The column heads are the weekdays of the dates below them: they choose the year of yearless
    // dates as weekdays written beside the dates do.
    std::vector<dates::DayTok> voters;
    bool any_day_first = false;
    for (const DatedRow& d : dated) {
        any_day_first = any_day_first || d.day_first;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (!d.toks[j] || dates::writes_year(*d.toks[j])) continue;
            dates::DayTok tok = *d.toks[j];
            if (auto* c = std::get_if<dates::Calendar>(&tok)) c->weekday = columns[j].day;
            if (auto* p = std::get_if<dates::NumericPair>(&tok)) p->weekday = columns[j].day;
            voters.push_back(tok);
        }
    }
    // Counted from the first date, so that dates half a year off today do not split across two years.
    const Date pivot =
        voters.empty() ? today : dates::resolve(voters.front(), any_day_first, today).value_or(today);
    const int years = dates::weekday_years(voters, any_day_first, pivot, false);

    const auto week_row = [&](const DatedRow& d, bool day_first) -> std::optional<WeekRow> {
        WeekRow row{d.row, std::vector<std::optional<Date>>(columns.size())};
        std::optional<Date> prev;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (!d.toks[j]) continue;
            row.dates[j] = dates::resolve_moved(*d.toks[j], day_first, years != 0 ? pivot : today, years);
            if (!row.dates[j]) continue;
            if (prev && calendar::days_between(*prev, *row.dates[j]) != 1) return std::nullopt;
            prev = row.dates[j];
        }
        return row;
    };
    std::vector<WeekRow> out;
    for (const DatedRow& d : dated)
        if (auto row = week_row(d, d.day_first)) out.push_back(std::move(*row));

    // A partial week next to the full ones whose dates go on from theirs, past a weekend the
    // calendar leaves out.
    if (!out.empty()) {
        const long gap = columns.size() < 7 ? static_cast<long>(8 - columns.size()) : 1;
        const auto first_of = [](const WeekRow& w) {
            for (const auto& d : w.dates)
                if (d) return d;
            return std::optional<Date>();
        };
        const auto last_of = [](const WeekRow& w) {
            for (auto it = w.dates.rbegin(); it != w.dates.rend(); ++it)
                if (*it) return *it;
            return std::optional<Date>();
        };
        const auto follows = [gap](std::optional<Date> a, std::optional<Date> b) {
            if (!a || !b) return false;
            const long days = calendar::days_between(*a, *b);
            return days >= 1 && days <= gap;
        };
        std::optional<WeekRow> before, after;
        for (const DatedRow& d : partial) {
            if (d.row < out.front().row) {
                if (auto row = week_row(d, any_day_first); row && follows(last_of(*row), first_of(out.front()))) before = row;
                else before.reset();
            } else if (d.row > out.back().row && !after) {
                if (auto row = week_row(d, any_day_first); row && follows(last_of(out.back()), first_of(*row))) after = row;
                break;
            }
        }
        if (before) out.insert(out.begin(), std::move(*before));
        if (after) out.push_back(std::move(*after));
    }
    if (years != 0)
        for (const WeekRow& row : out)
            for (std::size_t j = 0; j < columns.size(); ++j)
                if (row.dates[j] && g.token_or_null(row.row, columns[j].column) &&
                    !dates::writes_year(*g.token_or_null(row.row, columns[j].column)))
                    weekday_years.insert(static_cast<int>(row.dates[j]->year()));
    return out;
}

std::optional<std::vector<std::optional<uint32_t>>> partial_row(const grid::Grid& g, std::size_t row,
                                                                const std::vector<WeekdayColumn>& columns,
                                                                const std::vector<std::size_t>& labels) {
    if (row >= g.rows()) return std::nullopt;
    auto ns = numbers_of(g, row, columns);
    std::vector<uint32_t> present;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        if (ns[j]) {
            present.push_back(*ns[j]);
        } else if (!unicode::is_blank(g.text_or_empty(row, columns[j].column))) {
            return std::nullopt;  // a weekday cell with something other than a day number
        }
    }
    if (present.empty() || present.size() > 2) return std::nullopt;
    if (present.size() == 2 && present[1] != present[0] + 1) return std::nullopt;
    std::vector<bool> weekday_column(g.columns(), false);
    for (const auto& wc : columns)
        if (wc.column < weekday_column.size()) weekday_column[wc.column] = true;
    for (const std::size_t c : labels)
        if (c < weekday_column.size()) weekday_column[c] = true;
    for (std::size_t c = 0; c < g.columns(); ++c)
        if (!weekday_column[c] && g.filled_inside(row, c)) return std::nullopt;
    return ns;
}

std::optional<Date> title_month(const grid::Grid& g, std::size_t header, Date today, bool* year_written) {
    if (year_written) *year_written = false;
    auto month_in = [&](std::string_view t) -> std::optional<Date> {
        if (t.empty()) return std::nullopt;
        const std::string k = text::key(t);
        for (const pattern::Match& m : MONTH_TITLE().find_all(k)) {
            const auto month = lexicon::is_month_word(m.group(1));
            if (!month) continue;
            std::optional<long> year;
            if (m.has(2)) {
                // Only ASCII digits make a year; digits of other scripts leave the year open.
                const std::string_view y = m.group(2);
                long v = 0;
                const auto [end, ec] = std::from_chars(y.data(), y.data() + y.size(), v);
                if (ec == std::errc{} && end == y.data() + y.size()) year = v;
            }
            if (year && year_written) *year_written = true;
            if (!year) {
                const auto nearest = dates::closest_year(static_cast<unsigned>(*month), 15, today);
                year = static_cast<int>((nearest ? *nearest : today).year());
            }
            return calendar::make(*year, static_cast<unsigned>(*month), 1);
        }
        return std::nullopt;
    };
    for (std::size_t r = header; r-- > 0;)
        for (std::size_t c = 0; c < g.columns(); ++c) {
            const std::string& t = g.text_or_empty(r, c);
            if (t.empty()) continue;
            const std::string k = text::key(t);
            for (const pattern::Match& m : MONTH_TITLE().find_all(k))
                if (lexicon::is_month_word(m.group(1))) return month_in(t);
        }
    return month_in(g.name);
}

std::optional<std::vector<WeekRow>> number_row_dates(const grid::Grid& g, std::size_t header,
                                                     const std::vector<WeekdayColumn>& columns, Date today,
                                                     std::set<int>& weekday_years) {
    struct NumberRow {
        std::size_t row;
        std::vector<std::optional<uint32_t>> numbers;
    };
    std::vector<NumberRow> weeks;
    for (std::size_t r = header + 1; r < g.rows(); ++r) {
        auto ns = numbers_of(g, r, columns);
        if (is_number_row(ns)) weeks.push_back({r, std::move(ns)});
    }
    if (weeks.size() < 2) return std::nullopt;
    // A column left of the days that labels every week's row of numbers («WEEK 1»): a partial week
    // may label its row there too.
    std::vector<std::size_t> labels;
    for (std::size_t c = 0; c < columns.front().column; ++c)
        if (std::all_of(weeks.begin(), weeks.end(), [&](const NumberRow& w) { return g.filled_inside(w.row, c); }))
            labels.push_back(c);

    // The partial last week («29 30» under a full week ending 28).
    for (std::size_t r = weeks.back().row + 1; r < g.rows(); ++r) {
        auto ns = partial_row(g, r, columns, labels);
        if (!ns) continue;
        const auto last = last_number(weeks.back().numbers);
        // The next day after the last one shown: past the weekend when the calendar leaves it out.
        const uint32_t gap = static_cast<uint32_t>(columns.size() < 7 ? 8 - columns.size() : 1);
        if (!ns->empty() && ns->front() && last && *ns->front() > *last && *ns->front() - *last <= gap)
            weeks.push_back({r, std::move(*ns)});
        break;
    }
    // The partial first week («1» under Saturday above a week starting 2).
    for (std::size_t r = weeks.front().row; r-- > header + 1;) {
        auto ns = partial_row(g, r, columns, labels);
        if (!ns) continue;
        const auto first = first_number(weeks.front().numbers);
        const uint32_t gap = static_cast<uint32_t>(columns.size() < 7 ? 8 - columns.size() : 1);
        if (!ns->empty() && ns->back() && first && *first > *ns->back() && *first - *ns->back() <= gap)
            weeks.insert(weeks.begin(), NumberRow{r, std::move(*ns)});
        break;
    }

    // The month: named by the title, else the nearest month whose first days fall on their columns.
    YearMonth month;
    bool year_written = false;
    if (const auto titled = title_month(g, header, today, &year_written)) {
        month = month_of(*titled);
        // A title that names its month without a year («March»): the year nearest today unless the
        // day numbers fall on their weekdays only in another, as written weekdays choose a year.
        if (!year_written) {
            std::vector<std::pair<uint32_t, dates::Day>> early;
            for (std::size_t j = 0; j < columns.size(); ++j)
                if (const auto n = weeks.front().numbers[j]; n && *n < 8) early.push_back({*n, columns[j].day});
            if (!early.empty() && !fits(month, early)) {
                std::vector<dates::DayTok> voters;
                for (const auto& [n, day] : early)
                    voters.push_back(dates::Calendar{std::nullopt, static_cast<uint32_t>(month.month), n, day});
                const Date middle = *calendar::make(month.year, month.month, 15);
                if (const int years = dates::weekday_years(voters, false, middle, false); years != 0) {
                    month.year += years;
                    weekday_years.insert(static_cast<int>(month.year));
                }
            }
        }
    } else {
        std::vector<std::pair<uint32_t, dates::Day>> early;
        for (std::size_t j = 0; j < columns.size(); ++j)
            if (const auto n = weeks.front().numbers[j]; n && *n < 8) early.push_back({*n, columns[j].day});
        const YearMonth now = month_of(today);
        std::optional<YearMonth> best;
        long best_distance = 0;
        for (long k = -12; k <= 12; ++k) {
            const YearMonth ym = add_months(now, k);
            if (!fits(ym, early)) continue;
            const auto mid = day_of(ym, 15);
            if (!mid) continue;
            const long distance = std::labs(calendar::days_between(*mid, today));
            if (!best || distance < best_distance) {
                best = ym;
                best_distance = distance;
            }
        }
        if (!best) return std::nullopt;
        month = *best;
    }

    // The first row may begin with the last days of the month before (or, rarely, be the next month's).
    std::vector<std::pair<uint32_t, dates::Day>> leading;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        const auto n = weeks.front().numbers[j];
        if (!n) continue;
        if (!leading.empty() && *n <= leading.back().first) break;
        leading.push_back({*n, columns[j].day});
    }
    long offset = 0;
    if (!fits(month, leading)) {
        if (fits(add_months(month, -1), leading))
            offset = -1;
        else if (fits(add_months(month, 1), leading))
            offset = 1;
    }

    std::vector<WeekRow> out;
    out.reserve(weeks.size());
    uint32_t last = 0;
    for (const NumberRow& w : weeks) {
        WeekRow row{w.row, std::vector<std::optional<Date>>(columns.size())};
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const auto n = w.numbers[j];
            if (!n) continue;
            if (*n < last) ++offset;  // a new month begins
            row.dates[j] = day_of(add_months(month, offset), *n);
            last = *n;
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<layout::Candidate> read(const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    if (g.rows() == 0 || g.columns() == 0) return {};
    auto header = header_row(g);
    if (!header) return {};
    const auto& [hrow, columns] = *header;

    std::set<int> weekday_years;
    std::vector<WeekRow> weeks = date_rows(g, hrow, columns, ctx.today, weekday_years);
    if (weeks.size() < 2) {
        weekday_years.clear();
        auto numbered = number_row_dates(g, hrow, columns, ctx.today, weekday_years);
        if (!numbered) return {};
        weeks = std::move(*numbered);
    }
    CalendarReading reading(ctx, columns, hrow);
    std::vector<layout::Candidate> out;
    out.push_back(reading.read(weeks));
    if (!weekday_years.empty())
        out.back().notes.push_back(fmt::format("The dates fall on their weekdays as in {0}, so I read them as {0}.",
                                               layout::years_text(weekday_years)));
    return out;
}

}  // namespace crewlark::layout_calendar
