// The stamps and senders of a chat log's lines, and the test of whether a text is such a log.

#include "crewlark/chat.hpp"

#include <algorithm>
#include <charconv>

#include "crewlark/lexicon.hpp"
#include "crewlark/pattern.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::chat {

namespace {

// The invisible marks phone apps put around names and at the start of lines: the left-to-right and
// right-to-left marks, the embeddings and isolates, and a byte order mark.
bool is_invisible_mark(char32_t cp) {
    return cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||
           cp == 0xFEFF;
}

std::string without_marks(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const auto d = unicode::decode_at(line, i);
        if (!is_invisible_mark(d.cp)) out.append(line.substr(i, d.len));
        i += d.len;
    }
    return out;
}

std::optional<uint32_t> number(std::string_view digits) {
    uint32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

std::optional<int32_t> year_of(std::string_view digits) {
    const auto n = number(digits);
    if (!n) return std::nullopt;
    if (digits.size() == 2) return static_cast<int32_t>(2000 + *n);
    if (digits.size() == 4 && *n >= 1990 && *n <= 2100) return static_cast<int32_t>(*n);
    return std::nullopt;
}

// The time of a match whose groups `at`, `at + 1` and `at + 3` hold hours, minutes and the «a» or «p»
// of a 12-hour clock.
std::optional<uint16_t> time_of(const pattern::Match& m, std::size_t at, bool& twelve_hour) {
    const auto h = number(m.group(at));
    const auto mi = number(m.group(at + 1));
    if (!h || !mi || *mi > 59) return std::nullopt;
    uint32_t hours = *h;
    twelve_hour = m.has(at + 3);
    if (twelve_hour) {
        if (hours == 0 || hours > 12) return std::nullopt;
        const char half = static_cast<char>(m.group(at + 3).front() | 0x20);
        hours %= 12;
        if (half == 'p') hours += 12;
    } else if (hours > 23) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(hours * 60 + *mi);
}

// Three numbers of a numeric stamp: day and month in either order and a year, or the year first.
std::optional<StampDate> numeric_date(std::string_view a, std::string_view b, std::string_view c) {
    StampDate d;
    if (a.size() == 4) {
        d.year = year_of(a);
        const auto month = number(b), day = number(c);
        if (!d.year || !month || !day || c.size() > 2) return std::nullopt;
        d.first = *month;
        d.second = *day;
        d.month_first = true;
    } else {
        const auto x = number(a), y = number(b);
        d.year = year_of(c);
        if (!x || !y || !d.year || a.size() > 2) return std::nullopt;
        d.first = *x;
        d.second = *y;
    }
    if (d.first == 0 || d.second == 0 || d.first > 31 || d.second > 31 || (d.first > 12 && d.second > 12))
        return std::nullopt;
    return d;
}

// «Name: text» after a stamp: the sender before the first colon that a space or the end follows.
// A part before it that is too long or has no letter is no sender: the line is the app's own.
void split_sender(std::string_view rest, Header& h) {
    std::size_t colon = rest.find(':');
    while (colon != std::string_view::npos && colon + 1 < rest.size() && rest[colon + 1] != ' ')
        colon = rest.find(':', colon + 1);
    if (colon != std::string_view::npos && colon > 0 && colon <= 60) {
        const std::string_view name = unicode::trim(rest.substr(0, colon));
        const bool letter = std::any_of(name.begin(), name.end(), [](char ch) {
            return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || static_cast<unsigned char>(ch) >= 0x80;
        });
        if (letter) {
            h.sender = std::string(name);
            h.text = std::string(unicode::trim(rest.substr(colon + 1)));
            return;
        }
    }
    h.text = std::string(unicode::trim(rest));
}

#define CREWLARK_TIME R"((\d{1,2})[:.](\d{2})(?:[:.](\d{2}))?(?:\s*([AaPp])\.?\s?[Mm]\.?)?)"
#define CREWLARK_DATE R"((\d{1,4})[./-](\d{1,2})[./-](\d{1,4}))"

// A stamp that opens the line, the date's three numbers in groups 1 to 3, the time from group 4 and
// «Name: text» in group 8.
std::optional<Header> stamp_first(const std::optional<pattern::Match>& m) {
    if (!m) return std::nullopt;
    const auto date = numeric_date(m->group(1), m->group(2), m->group(3));
    Header h;
    const auto time = time_of(*m, 4, h.twelve_hour);
    if (!date || !time) return std::nullopt;
    h.date = *date;
    h.minutes = *time;
    split_sender(m->group(8), h);
    return h;
}

std::optional<Header> bracketed(std::string_view s) {
    static const pattern::Regex RE(R"(^\[)" CREWLARK_DATE R"(,?\s+)" CREWLARK_TIME R"(\]\s*(.*)$)");
    return stamp_first(RE.full_match(s));
}

std::optional<Header> dashed(std::string_view s) {
    static const pattern::Regex RE("^" CREWLARK_DATE R"(,?\s+)" CREWLARK_TIME R"(\s+[-\x{2013}]\s+(.*)$)");
    return stamp_first(RE.full_match(s));
}

std::optional<Header> named_first(std::string_view s) {
    static const pattern::Regex RE(R"(^([^()\[\]:]{1,60}?)\s*\()" CREWLARK_DATE R"(,?\s+)" CREWLARK_TIME
                                   R"(\)\s*:\s*(.*)$)");
    const auto m = RE.full_match(s);
    if (!m) return std::nullopt;
    const auto date = numeric_date(m->group(2), m->group(3), m->group(4));
    Header h;
    const auto time = time_of(*m, 5, h.twelve_hour);
    if (!date || !time) return std::nullopt;
    h.date = *date;
    h.minutes = *time;
    h.sender = std::string(unicode::trim(m->group(1)));
    h.text = std::string(unicode::trim(m->group(9)));
    return h;
}

// A stamp on a line of its own, its month in words: «Sun, Apr 11  7:42 PM», «Mon 12 Apr 2027, 06:15».
std::optional<Header> stamp_line(std::string_view s) {
    static const pattern::Regex MONTH_DAY(R"(^(?:(\pL{2,9})\.?,?\s+)?(\pL{3,10})\.?\s+(\d{1,2})(?:st|nd|rd|th)?,?(?:\s+(\d{4}))?,?(?:\s+at)?\s+)" CREWLARK_TIME "$");
    static const pattern::Regex DAY_MONTH(R"(^(?:(\pL{2,9})\.?,?\s+)?(\d{1,2})\s+(\pL{3,10})\.?,?(?:\s+(\d{4}))?,?(?:\s+at)?\s+)" CREWLARK_TIME "$");
    std::optional<pattern::Match> m = MONTH_DAY.full_match(s);
    bool month_before = true;
    if (!m) {
        m = DAY_MONTH.full_match(s);
        month_before = false;
    }
    if (!m) return std::nullopt;
    const auto month = lexicon::is_month_word(text::key(m->group(month_before ? 2 : 3)));
    const auto day = number(m->group(month_before ? 3 : 2));
    if (!month || !day || *day == 0 || *day > 31) return std::nullopt;
    Header h;
    if (m->has(1)) {
        h.date.weekday = dates::weekday_word(text::key(m->group(1)));
        if (!h.date.weekday) return std::nullopt;
    }
    if (m->has(4)) {
        h.date.year = year_of(m->group(4));
        if (!h.date.year) return std::nullopt;
    }
    const auto time = time_of(*m, 5, h.twelve_hour);
    if (!time) return std::nullopt;
    h.date.first = static_cast<unsigned>(*month);
    h.date.second = *day;
    h.date.month_first = true;
    h.minutes = *time;
    h.stamp_only = true;
    return h;
}

#undef CREWLARK_TIME
#undef CREWLARK_DATE

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// How a log's lines are counted for is_log.
struct LogCount {
    std::size_t seen = 0;      // lines that are not blank
    std::size_t messages = 0;  // lines that open a message
};

}  // namespace

std::optional<Header> header(std::string_view raw) {
    const std::string cleaned = without_marks(raw);
    const std::string_view line = unicode::trim(cleaned);
    if (line.size() < 8) return std::nullopt;
    // Most lines of most files open no message; the first byte spares them the patterns.
    const char first = line.front();
    if (first == '[') return bracketed(line);
    if (is_ascii_digit(first))
        if (auto h = dashed(line)) return h;
    if (line.find("):") != std::string_view::npos || line.find(") :") != std::string_view::npos)
        if (auto h = named_first(line)) return h;
    const char last = line.back();
    if (line.size() <= 40 && (is_ascii_digit(last) || last == 'M' || last == 'm' || last == '.'))
        return stamp_line(line);
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> sender_line(std::string_view raw) {
    const std::string cleaned = without_marks(raw);
    const std::string_view line = unicode::trim(cleaned);
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos || colon == 0 || colon > 40) return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    // A capital first, then letters, dots, apostrophes and hyphens in one to four words.
    static const pattern::Regex NAME(R"(^\p{Lu}[\pL\pM.'\x{2019}-]*(?: [\pL\pM.'\x{2019}-]+){0,3}$)");
    if (!NAME.full_match(name)) return std::nullopt;
    for (const auto& word : text::tokens(name)) {
        if (word == "y" || word == "and" || word == "et" || word == "i" || word == "e") return std::nullopt;
        if (dates::weekday_word(word) || lexicon::is_month_word(word)) return std::nullopt;
    }
    return std::pair{std::string(name), std::string(unicode::trim(line.substr(colon + 2)))};
}

bool stamps_day_first(std::span<const Header> headers) {
    bool twelve = false;
    std::vector<const StampDate*> open;
    for (const auto& h : headers) {
        twelve = twelve || h.twelve_hour;
        if (h.date.month_first) continue;
        if (h.date.first > 12) return true;
        if (h.date.second > 12) return false;
        open.push_back(&h.date);
    }
    // Messages come in time order: the reading under which fewer stamps go back in time is the log's.
    auto backwards = [&open](bool day_first) {
        std::size_t n = 0;
        long last = 0;
        bool any = false;
        for (const StampDate* d : open) {
            const uint32_t month = day_first ? d->second : d->first;
            const uint32_t day = day_first ? d->first : d->second;
            const auto date = calendar::make(d->year.value_or(2000), month, day);
            if (!date) return open.size() + 1;
            const long at = calendar::day_number(*date);
            if (any && at < last) ++n;
            last = at;
            any = true;
        }
        return n;
    };
    const std::size_t day_first = backwards(true), month_first = backwards(false);
    if (day_first != month_first) return day_first < month_first;
    return !twelve;
}

std::optional<Date> stamp_date(const StampDate& d, bool day_first, Date today) {
    const bool swap = !d.month_first && day_first;
    const uint32_t month = swap ? d.second : d.first;
    const uint32_t day = swap ? d.first : d.second;
    if (d.year) return calendar::make(*d.year, month, day);
    if (!d.weekday) return dates::closest_year(month, day, today);
    // The weekday written with it decides the year: the nearest that fits, the earlier on a tie.
    const int year = static_cast<int>(today.year());
    for (int k = 0; k <= 10; ++k) {
        for (const int y : {year - k, year + k}) {
            const auto date = calendar::make(y, month, day);
            if (date && calendar::weekday(*date) == dates::number(*d.weekday)) return date;
            if (k == 0) break;
        }
    }
    return dates::closest_year(month, day, today);
}

bool is_log(std::span<const std::string_view> lines) {
    // Enough lines to judge a log by, and a point past which a file that opened no message is no log.
    constexpr std::size_t kLook = 400;
    constexpr std::size_t kGiveUp = 60;
    LogCount count;
    bool under_stamp = false;  // since the last stamp line, messages name their senders
    for (const std::string_view line : lines) {
        if (unicode::is_blank(line)) continue;
        if (++count.seen > kLook) break;
        if (const auto h = header(line)) {
            if (!h->stamp_only) ++count.messages;
            under_stamp = h->stamp_only;
            continue;
        }
        if (under_stamp && sender_line(line)) ++count.messages;
        if (count.seen >= kGiveUp && count.messages == 0) return false;
    }
    return count.messages >= 3 && count.messages * 4 >= count.seen;
}

bool is_log(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    constexpr std::size_t kLines = 2000;  // blank lines included: more than is_log looks at
    while (start < text.size() && lines.size() < kLines) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return is_log(std::span<const std::string_view>(lines));
}

}  // namespace crewlark::chat
