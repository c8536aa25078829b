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
    bool operator==(const Settings&) const = default;
};

// The date used when no other is known (the page's date unreadable, or the self test).
inline constexpr Date kFallbackToday{std::chrono::year{2026}, std::chrono::October, std::chrono::day{10}};

// Whether `d` is a working date: its weekday flag is set and it is not a day off.
bool is_working_date(const Settings& s, Date d);

}  // namespace crewlark::settings
