#pragma once
// Calendar dates: the proleptic Gregorian calendar (year 0 included), with small locale-free
// formatting and parsing helpers for the few strftime patterns the engine uses.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace crewlark {

// A calendar date with no time and no zone.
using Date = std::chrono::year_month_day;

}  // namespace crewlark

namespace crewlark::calendar {

// The date, or none when the day does not exist (Feb 30) or the year is out of range.
std::optional<Date> make(long year, long month, long day);
// The date `days` days later (earlier when negative).
Date add_days(Date d, long days);
// Days from `from` to `to` (negative when `to` is earlier).
long days_between(Date from, Date to);
// The day number since 1970-01-01.
long day_number(Date d);
// Weekday counted from Monday: Monday 0 to Sunday 6.
int weekday(Date d);
// The Monday of the Monday-to-Sunday week holding `d`.
Date monday_of(Date d);

// "Monday".."Sunday", counted from Monday.
std::string_view weekday_name(int weekday_from_monday);

// strftime-style formatting with English names and no locale. Supports %Y %y %m %-m %d %-d %e
// %a %A %b %B %j %%; anything else is copied as written.
std::string format(Date d, std::string_view pattern);
// "%Y-%m-%d".
std::string iso(Date d);
// Parses "%Y-%m-%d" exactly (a four-digit year, two-digit month and day, nothing else).
std::optional<Date> parse_iso(std::string_view s);

}  // namespace crewlark::calendar
