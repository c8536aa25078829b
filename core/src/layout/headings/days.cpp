// The day a heading line leads with, and the dates of a run of headings.

#include <algorithm>
#include <variant>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "layout/headings/internal.hpp"

namespace crewlark::layout_headings::detail {

namespace {

// Most words a heading's day takes: «Tuesday 30 September 2025».
constexpr std::size_t kLeadWords = 4;
// A run of headings covers at most nine weeks; a longer one is no week's plan.
constexpr long kMaxSpanDays = 62;

// The byte offsets where each word of a cleaned line ends.
std::vector<std::size_t> word_ends(std::string_view line) {
    std::vector<std::size_t> ends;
    std::size_t i = 0;
    while (i < line.size() && ends.size() < kLeadWords) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        while (i < line.size() && line[i] != ' ') ++i;
        ends.push_back(i);
    }
    return ends;
}

// Whether a text holds a letter or a digit.
bool has_word_character(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto d = unicode::decode_at(s, i);
        if (unicode::is_alphabetic(d.cp) || unicode::is_numeric(d.cp)) return true;
        i += d.len;
    }
    return false;
}

// A heading's remark without the separator and brackets around it: «- LABOUR DAY», «(Xmas Eve)».
std::string remark_of(std::string_view rest) {
    std::string_view r = unicode::trim(rest);
    for (std::string_view sep : {"->", "=>", "\u2192", "\u2013", "\u2014", "-", ":", "=", ","})
        if (r.starts_with(sep)) {
            r = unicode::trim(r.substr(sep.size()));
            break;
        }
    if (r.starts_with("(") && r.ends_with(")") && r.find(')') == r.size() - 1) r = unicode::trim(r.substr(1, r.size() - 2));
    return std::string(r);
}

// Whether what follows a day begins with a separator or a bracket, so that the day stands apart.
bool set_apart(std::string_view rest) {
    const std::string_view r = unicode::trim(rest);
    if (r.empty()) return true;
    for (std::string_view sep : {"->", "=>", "\u2192", "\u2013", "\u2014", "-", ":", "=", "(", ","})
        if (r.starts_with(sep)) return true;
    return false;
}

// Whether what follows a day makes it the start of a range («to Sunday 4 January», «- Fri 3/10»): a
// title of the period, not a heading.
bool starts_range(std::string_view rest) {
    const std::string k = text::key(rest);
    std::string_view r = k;
    bool connector = false;
    for (std::string_view word : {"to ", "till ", "until ", "thru ", "through ", "al ", "hasta ", "- ", "\u2013 ", "\u2014 "})
        if (r.starts_with(word)) {
            r.remove_prefix(word.size());
            connector = true;
            break;
        }
    if (!connector) return false;
    return lead_day(r).has_value();
}

std::optional<Lead> lead_of(std::string_view prefix) {
    const std::string_view p = unicode::trim(text::strip(unicode::trim(prefix), ":,.;-*([)]"));
    if (p.empty()) return std::nullopt;
    if (auto tok = dates::parse(p)) {
        if (std::holds_alternative<dates::Weekday>(*tok)) return Lead{std::nullopt, std::get<dates::Weekday>(*tok).day, {}, {}};
        if (dates::is_dated(*tok) && !std::holds_alternative<dates::SerialDay>(*tok))
            return Lead{*tok, dates::written_weekday(*tok), {}, {}};
        return std::nullopt;
    }
    if (auto wd = dates::weekday_and_day(p)) return Lead{std::nullopt, wd->first, wd->second, {}};
    return std::nullopt;
}

// The first date after `after` (or on it, when `inclusive`) that falls on the weekday and, when
// given, on the day of the month; none within the run's span.
std::optional<Date> next_day(Date after, dates::Day day, std::optional<uint32_t> number, bool inclusive) {
    for (long i = inclusive ? 0 : 1; i <= kMaxSpanDays; ++i) {
        const Date d = calendar::add_days(after, i);
        if (calendar::weekday(d) != dates::number(day)) continue;
        if (number && static_cast<unsigned>(d.day()) != *number) continue;
        return d;
    }
    return std::nullopt;
}

// The last date before `before` that falls on the weekday and, when given, the day of the month.
std::optional<Date> previous_day(Date before, dates::Day day, std::optional<uint32_t> number) {
    for (long i = 1; i <= kMaxSpanDays; ++i) {
        const Date d = calendar::add_days(before, -i);
        if (calendar::weekday(d) != dates::number(day)) continue;
        if (number && static_cast<unsigned>(d.day()) != *number) continue;
        return d;
    }
    return std::nullopt;
}

// A weekday with its day of the month and nothing before it: the week nearest the anchor's in which
// the number falls on the weekday (a plan kept for next week, or printed last week).
std::optional<Date> near_anchor(Date anchor, dates::Day day, uint32_t number) {
    constexpr int kWeeksAround = 26;
    const dates::Day days[] = {day};
    for (int i = 0; i <= 2 * kWeeksAround; ++i) {
        const int weeks = (i % 2 == 0) ? i / 2 : -(i + 1) / 2;  // 0, -1, 1, -2, 2, ...
        const Date d = dates::weekdays_in_week(days, calendar::add_days(anchor, 7L * weeks)).front();
        if (static_cast<unsigned>(d.day()) == number) return d;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Lead> lead_day(std::string_view line) {
    const std::string cleaned = text::clean(line);
    const std::string_view s = cleaned;
    const auto ends = word_ends(s);
    for (std::size_t k = ends.size(); k-- > 0;) {
        // A last word of marks only («Mon -») would hide the separator after the day.
        const std::size_t begin = k == 0 ? 0 : ends[k - 1];
        if (!has_word_character(s.substr(begin, ends[k] - begin))) continue;
        auto lead = lead_of(s.substr(0, ends[k]));
        if (!lead) continue;
        const std::string_view rest = s.substr(ends[k]);
        // A date without its weekday leads a heading only when the rest stands apart from it.
        if (!lead->weekday && !set_apart(rest)) continue;
        if (starts_range(rest)) return std::nullopt;
        lead->rest = remark_of(rest);
        return lead;
    }
    return std::nullopt;
}

std::optional<std::vector<Date>> date_leads(const std::vector<Lead>& leads, Date anchor, std::optional<Date> titled,
                                            Date today, bool day_first) {
    const std::size_t n = leads.size();
    std::vector<std::optional<Date>> out(n);

    // The dated headings, as one run.
    std::vector<dates::DayTok> tokens;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < n; ++i)
        if (leads[i].dated) {
            tokens.push_back(*leads[i].dated);
            at.push_back(i);
        }
    if (!tokens.empty()) {
        const bool run_day_first = dates::run_day_first(tokens, today, day_first);
        const int years = titled ? 0 : dates::weekday_years(tokens, run_day_first, today, true);
        const auto resolved = dates::resolve_run(tokens, anchor, titled.value_or(today), day_first, years);
        if (!resolved || resolved->size() != tokens.size()) return std::nullopt;
        for (std::size_t k = 0; k < at.size(); ++k) out[at[k]] = (*resolved)[k];
    }

    // The others after the nearest dated heading before them, then those before the first one.
    std::optional<Date> previous;
    for (std::size_t i = 0; i < n; ++i) {
        if (out[i]) {
            previous = out[i];
            continue;
        }
        if (!previous || !leads[i].weekday) continue;
        out[i] = next_day(*previous, *leads[i].weekday, leads[i].number, false);
        if (!out[i]) return std::nullopt;
        previous = out[i];
    }
    const auto first = std::find_if(out.begin(), out.end(), [](const auto& d) { return d.has_value(); });
    if (first == out.end()) {
        // Nothing dated: the first heading in the week of the anchor, the rest after it.
        if (!leads.front().weekday) return std::nullopt;
        out.front() = leads.front().number ? near_anchor(anchor, *leads.front().weekday, *leads.front().number)
                                           : next_day(anchor, *leads.front().weekday, std::nullopt, true);
        if (!out.front()) return std::nullopt;
        for (std::size_t i = 1; i < n; ++i) {
            if (!leads[i].weekday) return std::nullopt;
            out[i] = next_day(*out[i - 1], *leads[i].weekday, leads[i].number, false);
            if (!out[i]) return std::nullopt;
        }
    } else {
        for (auto i = static_cast<std::size_t>(first - out.begin()); i-- > 0;) {
            if (!leads[i].weekday) return std::nullopt;
            out[i] = previous_day(*out[i + 1], *leads[i].weekday, leads[i].number);
            if (!out[i]) return std::nullopt;
        }
    }

    std::vector<Date> dates;
    dates.reserve(n);
    for (const auto& d : out) {
        if (!d || (!dates.empty() && !(dates.back() < *d))) return std::nullopt;
        dates.push_back(*d);
    }
    if (calendar::days_between(dates.front(), dates.back()) > kMaxSpanDays) return std::nullopt;
    return dates;
}

}  // namespace crewlark::layout_headings::detail
