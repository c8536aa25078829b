#include "interpret/times.hpp"

#include <charconv>

#include "crewlark/dates.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::times {

namespace {

// Group numbers of the patterns, fixed by the order of their opening parentheses.
enum RangeGroup : std::size_t { kH1 = 1, kM1 = 2, kAp1 = 3, kH2 = 4, kM2 = 5, kAp2 = 6 };
enum SingleGroup : std::size_t { kH = 1, kM = 2, kAp = 3 };

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number group read as ASCII decimal. Digits of other scripts match the patterns' \d but are not
// read as times: the group gives no number, and the time it belongs to is not read.
std::optional<unsigned> read_number(std::string_view digits) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

// A minutes group that did not take part counts as 0.
std::optional<unsigned> read_minutes(const pattern::Match& m, std::size_t group) {
    if (!m.has(group)) return 0u;
    return read_number(m.group(group));
}

Marker marker_of(std::string_view s) {
    if (s.empty()) return Marker::Absent;
    return (s[0] == 'p' || s[0] == 'P') ? Marker::Pm : Marker::Am;
}

// The hour of a time that carries its own marker; none for an hour that cannot take one.
std::optional<unsigned> marked_hour(unsigned h, Marker ap) {
    if (ap == Marker::Am) {
        if (h == 12) return 0u;
        if (h <= 11) return h;
        return std::nullopt;
    }
    if (h <= 11) return h + 12;
    if (h == 12) return 12u;
    return std::nullopt;
}

// Whether the matched text [from, to) stands alone rather than inside a job number, a date or a code.
bool stands_alone(std::string_view s, std::size_t from, std::size_t to) {
    if (from > 0) {
        char b = s[from - 1];
        if (is_ascii_letter(b) || is_ascii_digit(b) || b == '#' || b == '-' || b == '.' || b == '/') return false;
    }
    if (to < s.size()) {
        char a = s[to];
        if (is_ascii_letter(a) || is_ascii_digit(a) || a == '/') return false;
    }
    return true;
}

// Any span needs at least two ASCII digits; most cell texts fail this before any pattern runs.
bool may_hold_span(std::string_view s) {
    int digits = 0;
    for (char c : s)
        if (is_ascii_digit(c) && ++digits == 2) return true;
    return false;
}

std::optional<Found> find_range_words(std::string_view s) {
    const auto& re = RANGE();
    std::size_t start = 0;
    while (auto m = re.find(s, start)) {
        const std::size_t from = m->begin();
        std::size_t to = m->end();
        start = m->end() > start ? m->end() : start + 1;
        while (to > from && s[to - 1] == ' ') --to;
        if (!stands_alone(s, from, to)) continue;
        auto h1 = read_number(m->group(kH1));
        auto m1 = read_minutes(*m, kM1);
        auto h2 = read_number(m->group(kH2));
        auto m2 = read_minutes(*m, kM2);
        if (!h1 || !m1 || !h2 || !m2) continue;
        auto span = resolve(*h1, *m1, marker_of(m->group(kAp1)), *h2, *m2, marker_of(m->group(kAp2)));
        if (span) return Found{span->start, span->end, from, to};
    }
    return std::nullopt;
}

std::optional<Found> find_range_military(std::string_view s) {
    const auto& re = MILITARY();
    std::size_t start = 0;
    while (auto m = re.find(s, start)) {
        const std::size_t from = m->begin();
        const std::size_t to = m->end();
        start = to > start ? to : start + 1;
        if (!stands_alone(s, from, to)) continue;
        auto h1 = read_number(m->group(1));
        auto m1 = read_number(m->group(2));
        auto h2 = read_number(m->group(3));
        auto m2 = read_number(m->group(4));
        if (!h1 || !m1 || !h2 || !m2) continue;
        // An hour past 24 means the digits are no clock times at all (a part number, a year pair).
        if (*h1 > 24 || *h2 > 24) return std::nullopt;
        const auto begin_at = static_cast<Minutes>((*h1 % 24) * 60 + *m1);
        const auto end_at = static_cast<Minutes>((*h2 % 24) * 60 + *m2);
        if (begin_at == end_at) continue;
        return Found{begin_at, end_at, from, to};
    }
    return std::nullopt;
}

struct Single {
    unsigned h;
    unsigned m;
    Marker ap;
};

std::optional<Single> read_single(std::string_view s) {
    s = unicode::trim(s);
    if (s.empty() || !is_ascii_digit(s[0])) return std::nullopt;
    auto m = SINGLE().full_match(s);
    if (!m) return std::nullopt;
    auto h = read_number(m->group(kH));
    auto mins = read_minutes(*m, kM);
    if (!h || !mins) return std::nullopt;
    return Single{*h, *mins, marker_of(m->group(kAp))};
}

}  // namespace

// The am/pm groups differ from SINGLE's in one point: a lone "a" or "p" counts as a marker only when
// no letter follows it. Otherwise «7-3 at shop» would read «a» as am and then fail the boundary test
// on the «t», losing a plain span.
const pattern::Regex& RANGE() {
    static const pattern::Regex re(R"((?ix)
        (?P<h1>\d{1,2})(?::(?P<m1>\d{2}))?\s*(?P<ap1>a\.?m\.?|p\.?m\.?|a(?![\p{L}\p{M}])|p(?![\p{L}\p{M}]))?
        \s*(?:-|–|—|to|till|til|until|a|hasta|thru)\s*
        (?P<h2>\d{1,2})(?::(?P<m2>\d{2}))?\s*(?P<ap2>a\.?m\.?|p\.?m\.?|a(?![\p{L}\p{M}])|p(?![\p{L}\p{M}]))?)");
    return re;
}

const pattern::Regex& SINGLE() {
    static const pattern::Regex re(R"((?ix)^(?P<h>\d{1,2})(?::(?P<m>\d{2}))?\s*(?P<ap>a\.?m\.?|p\.?m\.?|a|p)?$)");
    return re;
}

const pattern::Regex& MILITARY() {
    static const pattern::Regex re(R"((?P<h1>[0-2]\d)(?P<m1>[0-5]\d)\s*(?:-|–|—|to)\s*(?P<h2>[0-2]\d)(?P<m2>[0-5]\d))");
    return re;
}

std::optional<Found> find_range(std::string_view s) {
    if (!may_hold_span(s)) return std::nullopt;
    if (auto found = find_range_words(s)) return found;
    return find_range_military(s);
}

std::optional<Span> parse_range(std::string_view s) {
    s = unicode::trim(s);
    auto found = find_range(s);
    if (!found) return std::nullopt;
    if (!unicode::is_blank(s.substr(0, found->from)) || !unicode::is_blank(s.substr(found->to))) return std::nullopt;
    return found->span();
}

std::optional<Minutes> parse_single(std::string_view s) {
    auto t = read_single(s);
    if (!t) return std::nullopt;
    if (t->h > 24 || t->m > 59) return std::nullopt;
    if (t->ap != Marker::Absent) {
        auto h = marked_hour(t->h, t->ap);
        if (!h) return std::nullopt;
        return static_cast<Minutes>(*h * 60 + t->m);
    }
    // A bare 1 to 4 in a construction schedule is an afternoon time, never a night one.
    if (t->h >= 1 && t->h <= 4) return static_cast<Minutes>((t->h + 12) * 60 + t->m);
    return static_cast<Minutes>((t->h % 24) * 60 + t->m);
}

std::optional<Span> from_pair(std::string_view start, std::string_view end) {
    auto a = read_single(start);
    if (!a) return std::nullopt;
    auto b = read_single(end);
    if (!b) return std::nullopt;
    return resolve(a->h, a->m, a->ap, b->h, b->m, b->ap);
}

std::optional<Span> resolve(unsigned h1, unsigned m1, Marker ap1, unsigned h2, unsigned m2, Marker ap2) {
    if (m1 > 59 || m2 > 59 || h1 > 24 || h2 > 24) return std::nullopt;

    unsigned start_hour = 0;
    if (ap1 != Marker::Absent) {
        auto h = marked_hour(h1, ap1);
        if (!h) return std::nullopt;
        start_hour = *h;
    } else if (h1 <= 12 && ap2 != Marker::Absent) {
        // One marker on the end may speak for the start too: «1-5pm» is afternoon throughout,
        // while «9-5pm» and «10-12pm» start in the morning.
        if (ap2 == Marker::Pm && h1 != 12)
            start_hour = (h1 <= h2 && h2 != 12) ? h1 + 12 : h1;
        else if (ap2 == Marker::Am)
            start_hour = h1 == 12 ? 0 : h1;
        else
            start_hour = 12;
    } else if (h1 >= 1 && h1 <= 12) {
        start_hour = h1 <= 4 ? h1 + 12 : h1;
    } else {
        start_hour = h1 % 24;
    }
    const unsigned start = start_hour * 60 + m1;

    unsigned end = 0;
    if (ap2 != Marker::Absent) {
        auto h = marked_hour(h2, ap2);
        if (!h) return std::nullopt;
        end = *h * 60 + m2;
    } else if (h2 >= 1 && h2 <= 12) {
        // The end is the first of its two readings that comes after the start; when neither does
        // the shift runs past midnight.
        const unsigned plain = h2 * 60 + m2;
        const unsigned afternoon = h2 == 12 ? plain : plain + 720;
        end = plain > start ? plain : afternoon > start ? afternoon : plain;
    } else {
        end = (h2 % 24) * 60 + m2;
    }

    if (start == end) return std::nullopt;
    return Span{static_cast<Minutes>(start), static_cast<Minutes>(end)};
}

std::optional<std::size_t> time_after_date(std::string_view text) {
    const std::string_view t = unicode::trim(text);
    // The time is the last word, or the last two when it is «3:32 PM»; what stands before it is a date.
    std::size_t cut = t.find_last_of(' ');
    for (int words = 0; words < 2 && cut != std::string_view::npos && cut > 0; ++words) {
        const std::string_view time = t.substr(cut + 1), before = unicode::trim(t.substr(0, cut));
        if (time.find(':') != std::string_view::npos && parse_single(time) && !before.empty()) {
            const auto tok = dates::parse(before);
            if (tok && dates::is_dated(*tok)) return static_cast<std::size_t>(time.data() - text.data());
        }
        cut = cut == 0 ? std::string_view::npos : t.find_last_of(' ', cut - 1);
    }
    return std::nullopt;
}

}  // namespace crewlark::times
