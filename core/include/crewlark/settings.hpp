#pragma once
// The settings a check is relative to: working weekdays, days off for everyone, and today.

#include <array>
#include <set>

#include "crewlark/calendar.hpp"

namespace crewlark::settings {

// Seven flags, Monday first; a set flag marks a working weekday.
using Workdays = std::array<bool, 7>;

struct Settings {
    Workdays workdays{true, true, true, true, true, true, true};
    std::set<Date> days_off;  // ascending, each date once
    Date today = Date{std::chrono::year{2026}, std::chrono::October, std::chrono::day{10}};
    // Whether the user chose the working days. Until they do, a weekend day that most of the crew
    // has off is not held against anyone (see `workdays_chosen`).
    bool workdays_chosen = false;
    bool operator==(const Settings&) const = default;
};

// The date used when no other is known (the page's date unreadable, or the self test).
inline constexpr Date kFallbackToday{std::chrono::year{2026}, std::chrono::October, std::chrono::day{10}};

// Whether `d` is a working date: its weekday flag is set and it is not a day off.
bool is_working_date(const Settings& s, Date d);

// Whether the working days are ones the user set, rather than the every-day default: a session saved
// before the choice was recorded counts as chosen when its days differ from the default.
bool workdays_chosen(const Settings& s);

}  // namespace crewlark::settings
