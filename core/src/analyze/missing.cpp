// What is missing rather than written: people with nothing on a working date, jobs that still need
// someone, and jobs with nobody on them on a day the sheet shows them running.

#include <algorithm>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "analyze/internal.hpp"

namespace crewlark::analyze::detail {

namespace {

// Over a schedule longer than a week, someone written on only one date, or on fewer than a quarter
// of its working dates, is help brought in for those days, not crew the office expects every day:
// nobody reads a month of "has nothing" for the plasterer who came on the 12th. A crew list the
// sheet keeps says otherwise: everyone on it is expected.
constexpr std::size_t kLongSchedule = 6;  // working dates
constexpr std::size_t kCrewShare = 4;     // seen on at least one date in this many

bool occasional(std::size_t seen, std::size_t working) {
    return working >= kLongSchedule && (seen < 2 || seen * kCrewShare < working);
}

// Per person, the people an open same-person question pairs them with («Benny» and «Ben Clarke»).
std::unordered_map<Id, std::vector<Id>> asked_partners(const Collections& c, Lookup& lookup) {
    std::unordered_map<Id, std::vector<Id>> out;
    const auto& questions = lookup.numbering().names.matching().questions;
    if (questions.empty()) return out;
    std::unordered_map<std::string, Id> by_name;
    for (const Id person : c.people) by_name.emplace(lookup.person_name(person), person);
    for (const auto& q : questions) {
        const auto* pair = q.as<model::question::SamePerson>();
        if (!pair) continue;
        const auto a = by_name.find(pair->a);
        const auto b = by_name.find(pair->b);
        if (a == by_name.end() || b == by_name.end()) continue;
        out[a->second].push_back(b->second);
        out[b->second].push_back(a->second);
    }
    return out;
}

}  // namespace

void check_not_booked(const Collections& c, Lookup& lookup, Result& out) {
    if (c.working_dates.empty()) return;
    // Two names the user is asked about may be one person: on a day one of them is booked, the
    // other's "has nothing" waits for the answer, which tells whether anyone is missing at all.
    const auto partners = asked_partners(c, lookup);
    auto booked_as = [&](Id person, Date d) {
        const auto rank = lookup.people.rank_of(person);
        return c.day(rank, d) || c.has_status(rank, d) || c.booked.contains(pack(rank, d));
    };
    for (const Id person : c.people) {
        // A post nobody holds yet is nobody who could be left without work.
        if (lookup.person_kind(person) != classify::EntityKind::Other || lookup.is_unfilled_post(person)) continue;
        const auto& name = lookup.person_name(person);
        const auto rank = lookup.people.rank_of(person);
        // Any status counts as booked, and so does work at the shop or travel, or hours at no job.
        auto booked = [&](Date d) { return c.day(rank, d) || c.has_status(rank, d) || c.booked.contains(pack(rank, d)); };
        const auto seen = static_cast<std::size_t>(std::count_if(c.working_dates.begin(), c.working_dates.end(), booked));
        if (!c.crew_listed && occasional(seen, c.working_dates.size())) continue;
        const auto asked = partners.find(person);
        for (const Date d : c.working_dates) {
            if (booked(d)) continue;
            if (asked != partners.end() &&
                std::any_of(asked->second.begin(), asked->second.end(), [&](Id other) { return booked_as(other, d); }))
                continue;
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

    // A job the sheet names on a row or column of its own is expected on every working date of a
    // week in which nobody is on it at all, unless the sheet says no work is done there that day. In
    // a week it is worked, it runs on the days it is shown: a board leaves a job's cell empty on the
    // days it is not booked (a two-day spray job, a small job on Thursday only), and an office reads
    // no problem there.
    std::map<Date, bool> worked_in_week;
    for (const auto& [site, own_place] : c.labels) {
        if (own_place) continue;
        worked_in_week.clear();
        for (const Date d : c.working_dates) {
            bool& worked = worked_in_week[calendar::monday_of(d)];
            worked = worked || !uncovered(site, d);
        }
        for (const Date d : c.working_dates)
            if (!worked_in_week[calendar::monday_of(d)] && !c.no_work.contains(pack(site, d)) && uncovered(site, d))
                nobody.emplace_back(d, site);
    }

    // A job written on a day with nobody on it (a row of a list, a line of a day's plan) is a job
    // nobody is on that day. A job is expected only where the sheet shows it: on its own row or
    // column, or on such a line. A day between two worked days of a job without a row of its own is
    // no day it runs: a customer called on Tuesday and Thursday needs nobody on Wednesday.
    for (const auto& [date, site] : c.unmanned) {
        if (lookup.is_own_place(site) || !std::binary_search(c.working_dates.begin(), c.working_dates.end(), date))
            continue;
        if (!c.no_work.contains(pack(site, date)) && uncovered(site, date)) nobody.emplace_back(date, site);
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
