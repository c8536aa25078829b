// The schedule's days a sentence names: weekdays, dates, ranges between them and returns.

#include <algorithm>
#include <variant>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "layout/headings/internal.hpp"

namespace crewlark::layout_headings::detail {

namespace {

// Words between two days that make them a range: «Mon - Wed», «30th Dec to 3rd Jan», «del 18 al 22».
bool is_range_word(std::string_view w) {
    static constexpr std::string_view kWords[] = {"-",       "\u2013", "\u2014", "to", "till", "til", "until", "thru",
                                                  "through", "al",     "a",      "hasta", "->", "\u2192"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

// Words that say the person comes back on the day after them: what comes before is away.
bool is_return_word(std::string_view w) {
    static constexpr std::string_view kWords[] = {"back",    "returns", "return",     "returning", "regresa",
                                                  "regresan", "vuelve", "vuelven",    "reincorpora", "reincorporan"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

// A day of the month written alone: «18», «3rd», «31st».
std::optional<uint32_t> day_number(std::string_view w) {
    for (std::string_view suffix : {"st", "nd", "rd", "th"})
        if (w.size() > suffix.size() && w.ends_with(suffix)) {
            w.remove_suffix(suffix.size());
            break;
        }
    if (w.empty() || w.size() > 2) return std::nullopt;
    uint32_t n = 0;
    for (char c : w) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    if (n < 1 || n > 31) return std::nullopt;
    return n;
}

// The words of a sentence's key: split at white space and at brackets and list marks, which stand as
// words of their own; a hyphen between two weekday words («mon-wed») is a word of its own too.
std::vector<std::string> words_of(std::string_view sentence) {
    const std::string k = text::key(sentence);
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        std::string_view w = text::strip(word, ".");
        if (!w.empty()) {
            const auto dash = w.find('-');
            const bool days = dash != std::string_view::npos && dash > 0 &&
                              ((dates::weekday_word(w.substr(0, dash)) && dates::weekday_word(w.substr(dash + 1))) ||
                               (day_number(w.substr(0, dash)) && day_number(w.substr(dash + 1))));
            if (days) {
                out.emplace_back(w.substr(0, dash));
                out.emplace_back("-");
                out.emplace_back(w.substr(dash + 1));
            } else {
                out.emplace_back(w);
            }
        }
        word.clear();
    };
    for (char c : k) {
        if (c == ' ' || c == ',' || c == ';' || c == '(' || c == ')' || c == '[' || c == ']' || c == '!' || c == '?') {
            flush();
        } else if (c == '&' || c == '+') {
            flush();
            out.emplace_back(1, c);
        } else {
            word.push_back(c);
        }
    }
    flush();
    return out;
}

// One day named in the sentence, as written, with the words it takes.
struct Mention {
    std::size_t first = 0, end = 0;  // words [first, end)
    std::optional<dates::DayTok> dated;
    std::optional<dates::Day> weekday;
    std::optional<uint32_t> number;
};

std::vector<Mention> mentions_in(const std::vector<std::string>& words) {
    std::vector<Mention> out;
    for (std::size_t i = 0; i < words.size();) {
        std::optional<Mention> found;
        for (std::size_t k = std::min<std::size_t>(4, words.size() - i); k >= 1 && !found; --k) {
            std::string window = words[i];
            for (std::size_t j = 1; j < k; ++j) window += " " + words[i + j];
            if (auto tok = dates::parse(window)) {
                if (dates::is_dated(*tok) && !std::holds_alternative<dates::SerialDay>(*tok))
                    found = Mention{i, i + k, *tok, dates::written_weekday(*tok), {}};
                else if (k == 1 && std::holds_alternative<dates::Weekday>(*tok) && dates::is_day_not_name(words[i]))
                    found = Mention{i, i + 1, {}, std::get<dates::Weekday>(*tok).day, {}};
            } else if (k == 2) {
                if (auto wd = dates::weekday_and_day(window)) found = Mention{i, i + 2, {}, wd->first, wd->second};
            }
        }
        if (found) {
            i = found->end;
            out.push_back(std::move(*found));
        } else {
            ++i;
        }
    }
    // A bare day number at the other end of a range takes the month of the date it pairs with:
    // «2nd - 3rd Jan», «Oct 20-24».
    std::vector<Mention> paired;
    for (std::size_t m = 0; m < out.size(); ++m) {
        const auto* cal = out[m].dated ? std::get_if<dates::Calendar>(&*out[m].dated) : nullptr;
        auto with_day = [&](uint32_t day, std::size_t at) {
            dates::Calendar c = *cal;
            c.day = day;
            c.weekday.reset();
            return Mention{at, at + 1, dates::DayTok{c}, {}, {}};
        };
        const std::size_t f = out[m].first;
        if (cal && f >= 2 && is_range_word(words[f - 1]) && (m == 0 || out[m - 1].end <= f - 2))
            if (const auto n = day_number(words[f - 2])) paired.push_back(with_day(*n, f - 2));
        paired.push_back(out[m]);
        const std::size_t e = out[m].end;
        if (cal && e + 1 < words.size() && is_range_word(words[e]) && (m + 1 == out.size() || out[m + 1].first > e + 1))
            if (const auto n = day_number(words[e + 1])) paired.push_back(with_day(*n, e + 1));
    }
    return paired;
}

// The date a written date names near the schedule: of the two readings of «3/10», the one inside
// (or nearest) the schedule's weeks; a yearless date in the year nearest the schedule.
std::optional<Date> date_near(const dates::DayTok& tok, const std::vector<Date>& schedule, bool day_first) {
    const Date start = schedule.front();
    const Date end = schedule.back();
    std::optional<Date> best;
    long best_distance = 0;
    for (const bool first : {day_first, !day_first}) {
        const auto d = dates::resolve(tok, first, start);
        if (!d) continue;
        const long distance = *d < start ? calendar::days_between(*d, start)
                              : end < *d ? calendar::days_between(end, *d)
                                         : 0;
        if (!best || distance < best_distance) {
            best = d;
            best_distance = distance;
        }
    }
    // Far from the schedule, a date speaks of another period.
    if (!best || best_distance > 62) return std::nullopt;
    return best;
}

// The schedule's date a mention names: the first one on or after `from` with its weekday (or the last
// before it), the one with its weekday and day number, or its written date.
std::optional<Date> date_of(const Mention& m, const std::vector<Date>& schedule, Date from, bool day_first) {
    if (m.dated) return date_near(*m.dated, schedule, day_first);
    if (!m.weekday) return std::nullopt;
    std::optional<Date> before;
    for (const Date d : schedule) {
        if (calendar::weekday(d) != dates::number(*m.weekday)) continue;
        if (m.number && static_cast<unsigned>(d.day()) != *m.number) continue;
        if (!(d < from)) return d;
        before = d;
    }
    return before;
}

}  // namespace

Named days_named(std::string_view sentence, const std::vector<Date>& schedule, Date from, bool day_first) {
    Named out;
    if (schedule.empty()) return out;
    const auto words = words_of(sentence);
    const auto mentions = mentions_in(words);
    if (mentions.empty()) return out;
    out.any = true;

    std::vector<std::optional<Date>> at;
    at.reserve(mentions.size());
    for (const Mention& m : mentions) at.push_back(date_of(m, schedule, from, day_first));

    auto add_range = [&](Date a, Date b, bool last_inclusive) {
        for (const Date d : schedule)
            if (!(d < a) && (last_inclusive ? !(b < d) : d < b)) out.days.push_back(d);
    };
    auto between = [&](std::size_t a_end, std::size_t b_first, auto pred) {
        for (std::size_t w = a_end; w < b_first; ++w)
            if (pred(words[w])) return true;
        return false;
    };
    for (std::size_t i = 0; i < mentions.size(); ++i) {
        // A return: away from the day before it (or from the start) up to the day it names.
        const std::size_t since = i > 0 ? mentions[i - 1].end : 0;
        if (at[i] && between(since, mentions[i].first, is_return_word)) {
            // A return on or before the day the sentence is read under («Jeff is back from vacation
            // Thu» below Friday's lines) speaks of the whole period before it, from the schedule's start.
            const Date begin = i > 0 && at[i - 1] ? *at[i - 1] : from < *at[i] ? from : schedule.front();
            add_range(begin, *at[i], false);
            continue;
        }
        // A range: only range words between this day and the next.
        if (i + 1 < mentions.size() && at[i] && at[i + 1] && mentions[i].end < mentions[i + 1].first &&
            std::all_of(words.begin() + static_cast<std::ptrdiff_t>(mentions[i].end),
                        words.begin() + static_cast<std::ptrdiff_t>(mentions[i + 1].first),
                        [](const std::string& w) { return is_range_word(w); }) &&
            !(*at[i + 1] < *at[i])) {
            // «Mirela 30th - 31st Dec, back Fri 3rd»: the range, then the return on its own.
            add_range(*at[i], *at[i + 1], true);
            ++i;
            continue;
        }
        if (at[i] && std::binary_search(schedule.begin(), schedule.end(), *at[i])) out.days.push_back(*at[i]);
    }
    std::sort(out.days.begin(), out.days.end());
    out.days.erase(std::unique(out.days.begin(), out.days.end()), out.days.end());
    return out;
}

}  // namespace crewlark::layout_headings::detail
