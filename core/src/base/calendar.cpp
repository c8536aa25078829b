/*
 * Turns calendar dates into day counts and text, and text back into dates. Day arithmetic goes
 * through the count of days from 1970-01-01, so month ends and leap years need no handling of
 * their own. Numbers from outside become a date in make, which parse_iso also ends in. The other
 * functions take a Date as it is and do not check it, so callers pass a valid one.
 */
#include "crewlark/calendar.hpp"

#include <array>
#include <fmt/format.h>

namespace crewlark::calendar {

using namespace std::chrono;

std::optional<Date> make(long year, long month, long day) {
    // The ranges are checked before the casts, because a negative or very large number would
    // change its value when narrowed.
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    Date d{std::chrono::year{static_cast<int>(year)}, std::chrono::month{static_cast<unsigned>(month)},
           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days that their month lacks: 2027-02-29 passes the ranges above and is refused here.
    if (!d.ok()) return std::nullopt;
    return d;
}

long day_number(Date d) { return static_cast<long>(sys_days{d}.time_since_epoch().count()); }

namespace {
Date from_day_number(long n) { return Date{sys_days{days{n}}}; }
}  // namespace

Date add_days(Date d, long n) { return from_day_number(day_number(d) + n); }

long days_between(Date from, Date to) { return day_number(to) - day_number(from); }

// Monday is 0 and Sunday 6. The remainder of a negative number is negative in C++, hence the
// correction: 1969-12-28 is day -4, which gives -1 and then 6, a Sunday.
int weekday(Date d) {
    // 1970-01-01 was a Thursday (3 counted from Monday).
    long n = (day_number(d) + 3) % 7;
    return static_cast<int>(n < 0 ? n + 7 : n);
}

Date monday_of(Date d) { return add_days(d, -weekday(d)); }

namespace {
constexpr std::array<std::string_view, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};

// Wraps numbers outside 1 to 12 instead of reading past the array: 0 gives December and 13 gives
// January.
std::string_view month_name(int month) { return kMonths[static_cast<std::size_t>(((month - 1) % 12 + 12) % 12)]; }
}  // namespace

std::string_view weekday_name(int wd) { return kWeekdays[static_cast<std::size_t>(((wd % 7) + 7) % 7)]; }

std::string format(Date d, std::string_view pattern) {
    const int y = static_cast<int>(d.year());
    const unsigned m = static_cast<unsigned>(d.month());
    const unsigned day = static_cast<unsigned>(d.day());
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A % at the very end of the pattern has no letter after it and is kept as text.
        if (c != '%' || i + 1 >= pattern.size()) {
            out.push_back(c);
            continue;
        }
        char spec = pattern[++i];
        bool no_pad = false;
        if (spec == '-' && i + 1 < pattern.size()) {
            no_pad = true;
            spec = pattern[++i];
        }
        switch (spec) {
            case 'Y':
                out += y < 0 ? fmt::format("-{:04}", -y) : fmt::format("{:04}", y);
                break;
            // The second remainder keeps years before 0 in 0 to 99: -5 gives 95.
            case 'y': out += fmt::format("{:02}", ((y % 100) + 100) % 100); break;
            case 'm': out += no_pad ? fmt::format("{}", m) : fmt::format("{:02}", m); break;
            case 'd': out += no_pad ? fmt::format("{}", day) : fmt::format("{:02}", day); break;
            case 'e': out += fmt::format("{:>2}", day); break;
            case 'a': out += weekday_name(weekday(d)).substr(0, 3); break;
            case 'A': out += weekday_name(weekday(d)); break;
            case 'b': out += month_name(static_cast<int>(m)).substr(0, 3); break;
            case 'B': out += month_name(static_cast<int>(m)); break;
            case 'j': {
                auto jan1 = Date{d.year(), January, std::chrono::day{1}};
                // January 1 counts as day 1, so March 1, 2027 is 31 + 28 + 1 = 60, written "060",
                // or "60" with %-j.
                long n = days_between(jan1, d) + 1;
                out += no_pad ? fmt::format("{}", n) : fmt::format("{:03}", n);
                break;
            }
            case '%': out.push_back('%'); break;
            // An unknown letter is written back as it stood, with its % and dash.
            default:
                out.push_back('%');
                if (no_pad) out.push_back('-');
                out.push_back(spec);
        }
    }
    return out;
}

std::string iso(Date d) {
    // Every date cell of a workbook is written this way, so the common years skip the pattern.
    const int y = static_cast<int>(d.year());
    // Years outside four digits take the slower way and come out longer than ten characters, so
    // parse_iso does not read them back.
    if (y < 0 || y > 9999) return format(d, "%Y-%m-%d");
    const unsigned m = static_cast<unsigned>(d.month());
    const unsigned day = static_cast<unsigned>(d.day());
    // Filled with dashes, so positions 4 and 7 are already right and only digits are set below.
    std::string out(10, '-');
    out[0] = static_cast<char>('0' + y / 1000);
    out[1] = static_cast<char>('0' + y / 100 % 10);
    out[2] = static_cast<char>('0' + y / 10 % 10);
    out[3] = static_cast<char>('0' + y % 10);
    out[5] = static_cast<char>('0' + m / 10);
    out[6] = static_cast<char>('0' + m % 10);
    out[8] = static_cast<char>('0' + day / 10);
    out[9] = static_cast<char>('0' + day % 10);
    return out;
}

// Takes exactly ten characters, with no surrounding spaces or time.
std::optional<Date> parse_iso(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    auto digits = [&](std::size_t from, std::size_t n, long& out) {
        out = 0;
        for (std::size_t i = from; i < from + n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    long y = 0, m = 0, d = 0;
    if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d)) return std::nullopt;
    return make(y, m, d);
}

}  // namespace crewlark::calendar
