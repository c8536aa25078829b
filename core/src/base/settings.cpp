/*
 * Tells whether a date is a working day and whether the workdays were chosen or differ from the
 * defaults.
 */
#include "crewlark/settings.hpp"

namespace crewlark::settings {

bool is_working_date(const Settings& s, Date d) {
    return s.workdays[static_cast<std::size_t>(calendar::weekday(d))] && !s.days_off.contains(d);
}

bool workdays_chosen(const Settings& s) {
    return s.workdays_chosen || s.workdays != Settings{}.workdays;
}

}  // namespace crewlark::settings
