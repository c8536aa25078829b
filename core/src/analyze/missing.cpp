// What is missing rather than written: people with nothing on a working date, jobs that still need
// someone, and jobs with nobody on them on a day they are otherwise worked.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "analyze/internal.hpp"

namespace crewlark::analyze::detail {

void check_not_booked(const Collections& c, Lookup& lookup, Result& out) {
    if (c.working_dates.empty()) return;
    for (const Id person : c.people) {
        if (lookup.person_kind(person) != classify::EntityKind::Other) continue;
        const auto& name = lookup.person_name(person);
        const auto rank = lookup.people.rank_of(person);
        for (const Date d : c.working_dates) {
            // Any status counts as booked, and so does work at the shop or travel, or hours at no job.
            if (c.day(rank, d) || c.has_status(rank, d) || c.booked.contains(pack(rank, d))) continue;
            model::Flag flag;
            flag.kind = model::FlagKind::NotBooked;
            flag.date = d;
            flag.person = name;
            flag.message = fmt::format("{} has nothing on {}.", name, message_date(d, c.this_year));
            out.flags.push_back(std::move(flag));
        }
    }
}

void check_unstaffed(const Collections& c, Lookup& lookup, Result& out) {
    auto uncovered = [&](Id site, Date d) {
        const auto key = pack(site, d);
        return !c.staffed.contains(key) && !c.open_slot_days.contains(key);
    };
    std::vector<std::pair<Date, Id>> nobody;

    // Every job the sheet names is expected on every working date, unless the sheet says no work
    // is done there that day.
    for (const auto& [site, own_place] : c.labels) {
        if (own_place) continue;
        for (const Date d : c.working_dates)
            if (!c.no_work.contains(pack(site, d)) && uncovered(site, d)) nobody.emplace_back(d, site);
    }

    // A job worked on some days of a week is expected on the working dates between its first and
    // its last day of that week, except a day the sheet says nobody works there («Rain day»). A
    // reading that lists each day's work as it comes expects a job only on the days it lists.
    for (const auto& [site, dates] : c.site_days) {
        if (lookup.is_own_place(site)) continue;
        if (!c.expects_between) {
            // Each day as listed: a job listed on a day with nobody on it.
            for (const Date d : dates)
                if (std::binary_search(c.working_dates.begin(), c.working_dates.end(), d) &&
                    !c.no_work.contains(pack(site, d)) && uncovered(site, d))
                    nobody.emplace_back(d, site);
            continue;
        }
        std::map<Date, std::pair<Date, Date>> weeks;  // Monday -> first and last worked date
        for (const Date d : dates) {
            if (!std::binary_search(c.working_dates.begin(), c.working_dates.end(), d)) continue;
            const auto [it, added] = weeks.try_emplace(calendar::monday_of(d), d, d);
            if (!added) it->second.second = d;  // dates come ascending
        }
        for (const auto& [monday, span] : weeks) {
            const auto from = std::lower_bound(c.working_dates.begin(), c.working_dates.end(), span.first);
            for (auto it = from; it != c.working_dates.end() && *it <= span.second; ++it)
                if (!c.no_work.contains(pack(site, *it)) && uncovered(site, *it)) nobody.emplace_back(*it, site);
        }
    }

    // One finding per job and date, by date and then by the bytes of the site key.
    std::sort(nobody.begin(), nobody.end(), [&](const auto& a, const auto& b) {
        return std::pair{a.first, lookup.sites.rank_of(a.second)} < std::pair{b.first, lookup.sites.rank_of(b.second)};
    });
    nobody.erase(std::unique(nobody.begin(), nobody.end()), nobody.end());

    auto add = [&](Date date, Id site, bool open_slot) {
        const auto& job = lookup.site_name(site);
        model::Flag flag;
        flag.kind = model::FlagKind::Unstaffed;
        flag.date = date;
        flag.job = job;
        flag.open_slot = open_slot;
        flag.message = open_slot ? fmt::format("{} still needs someone on {}.", job, message_date(date, c.this_year))
                                 : fmt::format("Nobody is on {} on {}.", job, message_date(date, c.this_year));
        out.flags.push_back(std::move(flag));
    };
    for (const auto& [date, site] : c.open_slots) add(date, site, true);
    for (const auto& [date, site] : nobody) add(date, site, false);
}

}  // namespace crewlark::analyze::detail
