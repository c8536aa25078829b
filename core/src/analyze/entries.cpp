// Sorting the reading's entries into per-day collections, which people and dates are checked,
// places and time spans.

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "analyze/internal.hpp"

namespace crewlark::analyze {

namespace {
constexpr int kDay = 1440;
constexpr int kNoon = 720;
// The least time a job written with only its start is taken to hold the person: two hours.
constexpr int kShortestJob = 120;
}  // namespace

WorkMinutes span(const Work& work) { return detail::span_of(work.start, work.end, work.part); }

bool overlap(const Work& a, const Work& b) {
    const WorkMinutes x = span(a), y = span(b);
    if (x.kind == WorkMinutes::Kind::WholeDay || y.kind == WorkMinutes::Kind::WholeDay) return true;
    if (x.kind != WorkMinutes::Kind::Range || y.kind != WorkMinutes::Kind::Range) return false;
    return x.from < y.to && y.from < x.to;
}

}  // namespace crewlark::analyze

namespace crewlark::analyze::detail {

WorkMinutes span_of(const std::optional<uint16_t>& start, const std::optional<uint16_t>& end,
             const std::optional<model::Part>& part) {
    if (start && end) {
        const int from = *start;
        int to = *end;
        // An end at or before the start runs past midnight; equal times are a full 24 hours.
        if (to <= from) to += kDay;
        return {WorkMinutes::Kind::Range, from, to};
    }
    if (part == model::Part::Am) return {WorkMinutes::Kind::Range, 0, kNoon};
    if (part == model::Part::Pm) return {WorkMinutes::Kind::Range, kNoon, kDay};
    if (!start && !part) return {WorkMinutes::Kind::WholeDay, 0, kDay};
    // Only a start: when the work ends is not known, but no job is over within the hour or two it
    // takes to get there and begin. Two starts on two jobs that close (7:00 and 7:30) are one person
    // booked twice; starts further apart, or an end written before the next start, split the day.
    if (start && part != model::Part::HalfDay)
        return {WorkMinutes::Kind::Range, *start, *start + kShortestJob};
    // A half day: when in the day is not known.
    return {WorkMinutes::Kind::Unknown, 0, 0};
}

void Ranking::rank(const std::vector<std::string>& keys) {
    std::vector<Id> order(keys.size());
    std::iota(order.begin(), order.end(), Id{0});
    std::sort(order.begin(), order.end(), [&](Id a, Id b) { return keys[a] < keys[b]; });
    ranks_.assign(keys.size(), 0);
    for (uint32_t r = 0; r < order.size(); ++r) ranks_[order[r]] = r;
}

void Lookup::rank() {
    people.rank(numbering_.names.person_keys());
    sites.rank(numbering_.names.site_keys());
}

classify::EntityKind Lookup::person_kind(Id id) {
    if (outside_workers_.contains(id)) return classify::EntityKind::Company;
    return person_kinds_.get(id,
                             [this](std::size_t i) { return classify::entity_kind(person_name(static_cast<Id>(i))); });
}

bool Lookup::is_own_place(Id id) {
    return own_places_.get(
        id, [this](std::size_t i) { return lexicon::is_own_place(text::key(site_name(static_cast<Id>(i)))); });
}

bool Lookup::is_unfilled_post(Id id) {
    return unfilled_posts_.get(
        id, [this](std::size_t i) { return lexicon::is_unfilled_post(text::key(person_name(static_cast<Id>(i)))); });
}

std::string message_date(Date d, std::chrono::year this_year) {
    return calendar::format(d, d.year() == this_year ? "%a %-m/%-d" : "%a %-m/%-d/%Y");
}

namespace {

constexpr Id kNone = matching::Numbering::kNone;

// What one entry counts as.
enum class Counts : uint8_t { Nothing, OpenSlot, Status, Work, Booked, Unmanned };

Counts counts_as(const model::Assignment& a, Id person, Id site) {
    if (site != kNone && a.unstaffed) return Counts::OpenSlot;  // the job alone, even with a name beside it
    // A job worked that day with nobody written on it: the day counts for the job, nobody staffs it.
    if (person == kNone) return site != kNone && !a.status ? Counts::Unmanned : Counts::Nothing;
    if (a.status) return Counts::Status;  // its job, if any, is not worked that day
    // Hours written with no job: the person works that day, though at no job the sheet names.
    if (site == kNone) return a.start || a.end ? Counts::Booked : Counts::Nothing;
    return Counts::Work;
}

}  // namespace

void KeySet::seal() {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

bool KeySet::contains(uint64_t key) const { return std::binary_search(keys.begin(), keys.end(), key); }

const DayWork* Collections::day(uint32_t person_rank, Date d) const {
    const auto it = std::lower_bound(day_keys.begin(), day_keys.end(), pack(person_rank, d));
    if (it == day_keys.end() || *it != pack(person_rank, d)) return nullptr;
    return &days[static_cast<std::size_t>(it - day_keys.begin())];
}

bool Collections::has_status(uint32_t person_rank, Date d) const {
    return std::binary_search(status_keys.begin(), status_keys.end(), pack(person_rank, d));
}

// Dates the schedule itself marks as a holiday for everyone («Holiday» or «Closed» down a day's
// cells): nobody works, and at least half of the people to check are on holiday, or, on a board of
// jobs, every job it names is not worked that day. Such a day is no working day for the people left
// blank or for the jobs, as a day off for everyone is.
static std::set<Date> closed_dates(const Collections& c, const std::vector<Date>& dates) {
    std::map<Date, std::size_t> on_holiday;
    for (const DayStatus& s : c.statuses)
        for (std::size_t i = s.first; i < s.first + s.count; ++i)
            if (c.status_list[i].first == model::Status::Holiday) {
                ++on_holiday[s.date];
                break;
            }
    const bool jobs = std::any_of(c.labels.begin(), c.labels.end(), [](const auto& l) { return !l.second; });
    if (on_holiday.empty() && (!jobs || c.no_work.keys.empty())) return {};
    std::set<Date> worked;
    for (const DayWork& d : c.days) worked.insert(d.date);
    std::set<Date> out;
    for (const auto& [date, people] : on_holiday)
        if (!worked.contains(date) && 2 * people >= c.people.size()) out.insert(date);
    if (jobs)
        for (const Date d : dates)
            if (!worked.contains(d) && std::all_of(c.labels.begin(), c.labels.end(), [&](const auto& l) {
                    return l.second || c.no_work.contains(pack(l.first, d));
                }))
                out.insert(d);
    return out;
}

// Saturdays and Sundays on which fewer than half of the people to check work, while the working
// days are still the every-day default: most offices leave the weekend blank or give it to one
// person's overtime, and nobody is expected there. Double bookings and work while off are still
// checked on such a day; it only asks nobody to be booked.
static std::set<Date> quiet_weekend_dates(const model::Reading& reading, const settings::Settings& settings,
                                          const Collections& c, const Lookup& lookup) {
    std::set<Date> out;
    if (settings::workdays_chosen(settings) || c.people.empty()) return out;
    std::vector<uint32_t> ranks;
    ranks.reserve(c.people.size());
    for (const Id person : c.people) ranks.push_back(lookup.people.rank_of(person));
    std::size_t weekend_days = 0;
    for (const Date d : reading.dates) {
        if (calendar::weekday(d) < 5) continue;
        ++weekend_days;
        std::size_t working = 0;
        for (const uint32_t rank : ranks)
            if (c.day(rank, d) || c.booked.contains(pack(rank, d))) ++working;
        if (2 * working < c.people.size()) out.insert(d);
    }
    // A schedule whose weekend days are mostly quiet keeps its weekends as overtime: a busier Saturday
    // among them (a shutdown's first weekend) asks nobody to be booked either.
    if (2 * out.size() > weekend_days)
        for (const Date d : reading.dates)
            if (calendar::weekday(d) >= 5) out.insert(d);
    return out;
}

// Weekdays on which fewer than a quarter of the people to check work while on at least two other
// weekdays most of them do: a holiday the office keeps with a skeleton crew (a call-out, the one
// site that never closes). Nobody is expected on such a day; what is written on it is still checked.
static std::set<Date> skeleton_weekdays(const model::Reading& reading, const Collections& c, const Lookup& lookup) {
    std::set<Date> out;
    if (c.people.size() < 4) return out;
    std::vector<uint32_t> ranks;
    ranks.reserve(c.people.size());
    for (const Id person : c.people) ranks.push_back(lookup.people.rank_of(person));
    std::vector<std::pair<Date, std::size_t>> working_on;
    for (const Date d : reading.dates) {
        if (calendar::weekday(d) >= 5) continue;
        std::size_t working = 0;
        for (const uint32_t rank : ranks)
            if (c.day(rank, d) || c.booked.contains(pack(rank, d))) ++working;
        working_on.emplace_back(d, working);
    }
    const auto busy = static_cast<std::size_t>(std::count_if(working_on.begin(), working_on.end(), [&](const auto& w) {
        return 2 * w.second >= c.people.size();
    }));
    if (busy < 2) return out;
    for (const auto& [d, working] : working_on)
        if (4 * working < c.people.size()) out.insert(d);
    return out;
}

// Who the entries call labour from outside the staff («Jay (sub)», «Marta (agency)»). A mark the
// reader gave every name of a cell («Podge, Ronan, Marta (agency)») is each one's only where the
// sheet never writes that person without one: staff written bare on other days are the office's
// own, and the mark was the last name's. A mark of one name alone in its cell always counts.
static void mark_outside_workers(const std::vector<model::Assignment>& entries, const std::vector<Id>& person,
                                 Lookup& lookup) {
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const auto& a = entries[i]; a.person && a.note && lexicon::marks_outside_worker(text::key(*a.note)))
            marked.push_back(i);
    if (marked.empty()) return;
    // The marked entries by cell and note: several people under one mark in one cell share it.
    std::sort(marked.begin(), marked.end(), [&](std::size_t x, std::size_t y) {
        return std::tie(entries[x].cell, *entries[x].note, x) < std::tie(entries[y].cell, *entries[y].note, y);
    });
    std::vector<Id> shared;
    for (std::size_t k = 0; k < marked.size();) {
        std::size_t end = k + 1;
        const auto& first = entries[marked[k]];
        while (end < marked.size() && entries[marked[end]].cell == first.cell && *entries[marked[end]].note == *first.note)
            ++end;
        std::vector<Id> here;
        for (std::size_t j = k; j < end; ++j) here.push_back(person[marked[j]]);
        std::sort(here.begin(), here.end());
        here.erase(std::unique(here.begin(), here.end()), here.end());
        if (here.size() == 1) lookup.mark_outside_worker(here.front());
        else shared.insert(shared.end(), here.begin(), here.end());
        k = end;
    }
    if (shared.empty()) return;
    std::sort(shared.begin(), shared.end());
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    std::vector<char> bare(shared.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& a = entries[i];
        // Work written for the person; a status the sheet gives everyone (a bank holiday) writes no name.
        if (!a.person || a.status) continue;
        const auto at = std::lower_bound(shared.begin(), shared.end(), person[i]);
        if (at == shared.end() || *at != person[i] || bare[static_cast<std::size_t>(at - shared.begin())]) continue;
        if (!a.note || !lexicon::marks_outside_worker(text::key(*a.note))) bare[static_cast<std::size_t>(at - shared.begin())] = 1;
    }
    for (std::size_t k = 0; k < shared.size(); ++k)
        if (!bare[k]) lookup.mark_outside_worker(shared[k]);
}

Collections collect(const model::Reading& reading, const settings::Settings& settings, Lookup& lookup) {
    const auto& entries = reading.assignments;
    const auto& numbered = lookup.numbering();
    const auto& person = numbered.people;
    const auto& site = numbered.sites;
    Collections c;
    c.this_year = settings.today.year();
    for (std::size_t i = 0; i < reading.jobs.size(); ++i)
        c.labels.emplace_back(numbered.jobs[i], lexicon::is_own_place(text::key(reading.jobs[i])));
    for (std::size_t i = 0; i < reading.inactive_days.size(); ++i)
        c.no_work.add(pack(numbered.no_work[i], reading.inactive_days[i].second));
    lookup.rank();

    // (rank of the person or site, date) packed, then the entry: sorting puts each collection in key
    // order, with entries in reading order within one key.
    using Key = std::pair<uint64_t, std::size_t>;
    std::vector<Key> works, statuses;
    std::vector<Id> booked_people;
    mark_outside_workers(entries, person, lookup);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& a = entries[i];
        switch (counts_as(a, person[i], site[i])) {
            case Counts::Nothing: break;
            case Counts::Booked:
                c.booked.add(pack(lookup.people.rank_of(person[i]), a.date));
                booked_people.push_back(person[i]);
                break;
            case Counts::OpenSlot:
                c.open_slot_days.add(pack(site[i], a.date));
                c.open_slots.emplace_back(a.date, site[i]);
                break;
            case Counts::Unmanned: c.unmanned.emplace_back(a.date, site[i]); break;
            case Counts::Status: statuses.emplace_back(pack(lookup.people.rank_of(person[i]), a.date), i); break;
            case Counts::Work:
                // Work on the row of a post nobody holds yet («NEW HIRE», «vacant») is the job's day
                // with nobody on it: someone else there staffs it, else it is unstaffed.
                if (lookup.is_unfilled_post(person[i])) {
                    c.unmanned.emplace_back(a.date, site[i]);
                    break;
                }
                c.staffed.add(pack(site[i], a.date));
                works.emplace_back(pack(lookup.people.rank_of(person[i]), a.date), i);
                break;
        }
    }
    c.staffed.seal();
    c.booked.seal();
    c.open_slot_days.seal();
    c.no_work.seal();
    std::sort(works.begin(), works.end());
    std::sort(statuses.begin(), statuses.end());

    c.pieces.reserve(works.size());
    for (const auto& [key, i] : works) {
        const auto& a = entries[i];
        if (c.day_keys.empty() || c.day_keys.back() != key) {
            c.day_keys.push_back(key);
            c.days.push_back({person[i], a.date, c.pieces.size(), 0});
        }
        c.pieces.push_back({site[i], a.start, a.end, a.part});
        ++c.days.back().count;
    }
    c.status_list.reserve(statuses.size());
    for (const auto& [key, i] : statuses) {
        const auto& a = entries[i];
        if (c.status_keys.empty() || c.status_keys.back() != key) {
            c.status_keys.push_back(key);
            c.statuses.push_back({person[i], a.date, c.status_list.size(), 0});
        }
        c.status_list.emplace_back(*a.status, a.part);
        ++c.statuses.back().count;
    }
    std::sort(c.open_slots.begin(), c.open_slots.end(), [&](const auto& a, const auto& b) {
        return std::pair{a.first, lookup.sites.rank_of(a.second)} < std::pair{b.first, lookup.sites.rank_of(b.second)};
    });
    c.open_slots.erase(std::unique(c.open_slots.begin(), c.open_slots.end()), c.open_slots.end());

    // With a crew list (even an empty one) exactly its names are checked; otherwise everyone who
    // has work or a status. Names seen only beside open slots are not.
    if (reading.crew_list) {
        c.people = numbered.crew;
        c.crew_listed = true;
    } else {
        for (const auto& d : c.days) c.people.push_back(d.person);
        for (const auto& s : c.statuses) c.people.push_back(s.person);
        c.people.insert(c.people.end(), booked_people.begin(), booked_people.end());
    }
    std::sort(c.people.begin(), c.people.end(),
              [&](Id a, Id b) { return lookup.people.rank_of(a) < lookup.people.rank_of(b); });
    c.people.erase(std::unique(c.people.begin(), c.people.end()), c.people.end());

    const std::set<Date> closed = closed_dates(c, reading.dates);
    const std::set<Date> quiet = quiet_weekend_dates(reading, settings, c, lookup);
    const std::set<Date> skeleton = skeleton_weekdays(reading, c, lookup);
    for (const Date d : reading.dates)
        if (settings::is_working_date(settings, d) && !closed.contains(d) && !quiet.contains(d) &&
            !skeleton.contains(d))
            c.working_dates.push_back(d);
    return c;
}

}  // namespace crewlark::analyze::detail
