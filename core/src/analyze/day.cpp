// The checks of one person's day: double bookings, the same job written twice, split days, the shop
// beside a job, a company at several jobs, and work on a day the person is off.
//
// A day usually holds one or two pieces of work, but a pasted or generated sheet can pile thousands
// onto one person's day, so overlaps are found by sorting spans rather than by testing every pair.

#include <algorithm>
#include <bitset>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "analyze/internal.hpp"

namespace crewlark::analyze::detail {

namespace {

constexpr int kNoon = 720;
constexpr int kDay = 1440;

// The distinct places of a day in order of first appearance, and the place of each piece of work.
struct Places {
    std::vector<Id> sites;
    std::vector<std::size_t> of_work;

    explicit Places(const std::vector<Piece>& works) {
        std::unordered_map<Id, std::size_t> index;
        of_work.reserve(works.size());
        for (const auto& w : works) {
            std::size_t p = sites.size();
            if (sites.size() < 8) {  // a day rarely has more places than this: look them over
                p = static_cast<std::size_t>(std::find(sites.begin(), sites.end(), w.site) - sites.begin());
                if (p == sites.size()) sites.push_back(w.site);
                if (sites.size() == 8)
                    for (std::size_t i = 0; i < sites.size(); ++i) index.emplace(sites[i], i);
            } else {
                const auto [it, added] = index.emplace(w.site, sites.size());
                if (added) sites.push_back(w.site);
                p = it->second;
            }
            of_work.push_back(p);
        }
    }
};

struct Ranged {
    WorkMinutes span;
    std::size_t place;
};

// Ranges sorted by their beginning; whole days and unknown spans left out.
std::vector<Ranged> sorted_ranges(const std::vector<WorkMinutes>& spans, const std::vector<std::size_t>& place_of,
                                  const std::vector<bool>& included) {
    std::vector<Ranged> out;
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (included[place_of[i]] && spans[i].kind == WorkMinutes::Kind::Range) out.push_back({spans[i], place_of[i]});
    std::stable_sort(out.begin(), out.end(), [](const Ranged& a, const Ranged& b) { return a.span.from < b.span.from; });
    return out;
}

// Per place: whether two of its pieces of work overlap.
std::vector<bool> listed_twice(const std::vector<WorkMinutes>& spans, const Places& places) {
    const std::size_t n = places.sites.size();
    std::vector<std::size_t> count(n, 0);
    std::vector<bool> whole(n, false), twice(n, false);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        ++count[places.of_work[i]];
        if (spans[i].kind == WorkMinutes::Kind::WholeDay) whole[places.of_work[i]] = true;
    }
    // A whole day overlaps every other piece of work at the place.
    for (std::size_t p = 0; p < n; ++p) twice[p] = whole[p] && count[p] >= 2;
    // Sorted by beginning, a range overlaps an earlier one exactly when it begins before the
    // latest end seen so far at its place.
    std::vector<int> latest_end(n, -1);
    for (const auto& r : sorted_ranges(spans, places.of_work, std::vector<bool>(n, true))) {
        if (r.span.from < latest_end[r.place]) twice[r.place] = true;
        latest_end[r.place] = std::max(latest_end[r.place], r.span.to);
    }
    return twice;
}

// Per place: whether one of its pieces of work overlaps a piece of work at another of the job sites.
std::vector<bool> clashing(const std::vector<WorkMinutes>& spans, const Places& places,
                           const std::vector<bool>& is_job) {
    const std::size_t n = places.sites.size();
    std::vector<bool> clash(n, false);
    std::size_t job_count = 0, whole_count = 0;
    std::vector<bool> whole(n, false);
    for (std::size_t p = 0; p < n; ++p) job_count += is_job[p];
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto p = places.of_work[i];
        if (is_job[p] && spans[i].kind == WorkMinutes::Kind::WholeDay && !whole[p]) {
            whole[p] = true;
            ++whole_count;
        }
    }
    // A whole day at one job site clashes with any work at any other job site.
    for (std::size_t p = 0; p < n; ++p) {
        if (!is_job[p]) continue;
        if (whole[p] ? job_count >= 2 : whole_count >= 1) clash[p] = true;
    }
    // Sorted by beginning, a range overlaps an earlier range exactly when the earlier one ends after
    // it begins; the earlier range that ends latest at another site is the one to compare with.
    // Keeping the latest end and the latest end at a different site than that one is enough.
    struct End {
        int to = -1;
        std::size_t place = 0;
    };
    End first, second;  // second.place != first.place whenever second.to >= 0
    for (const auto& r : sorted_ranges(spans, places.of_work, is_job)) {
        const End& other = first.place != r.place ? first : second;
        if (other.to > r.span.from) {
            clash[r.place] = true;
            clash[other.place] = true;
        }
        if (r.span.to > first.to) {
            if (first.place != r.place) second = first;
            first = {r.span.to, r.place};
        } else if (r.place != first.place && r.span.to > second.to) {
            second = {r.span.to, r.place};
        }
    }
    return clash;
}

// Two job sites in a day, one written for a morning or an afternoon only and the other with no time at
// all («Hove (am)» and «Kemp Town»): the other takes the rest of the day, as an office writes a split
// day. Anything more or less than that keeps its whole day.
void fill_other_half(const std::vector<Piece>& works, std::vector<WorkMinutes>& spans, const Places& places,
                     const std::vector<bool>& is_job) {
    constexpr int kHalf = 720;
    constexpr int kWhole = 1440;
    std::optional<std::size_t> halved, whole;  // the two job sites
    std::optional<model::Part> half_part;
    for (std::size_t i = 0; i < works.size(); ++i) {
        const auto p = places.of_work[i];
        if (!is_job[p]) continue;
        const Piece& w = works[i];
        const bool half = !w.start && !w.end && (w.part == model::Part::Am || w.part == model::Part::Pm);
        const bool all_day = spans[i].kind == WorkMinutes::Kind::WholeDay;
        if (!half && !all_day) return;
        std::optional<std::size_t>& slot = half ? halved : whole;
        if ((slot && *slot != p) || (half && whole == p) || (all_day && halved == p)) return;
        if (half && half_part && half_part != w.part) return;
        if (half) half_part = w.part;
        slot = p;
    }
    if (!halved || !whole) return;
    const bool morning = half_part == model::Part::Am;
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (places.of_work[i] == *whole)
            spans[i] = morning ? WorkMinutes{WorkMinutes::Kind::Range, kHalf, kWhole}
                               : WorkMinutes{WorkMinutes::Kind::Range, 0, kHalf};
}

model::Info note(model::InfoKind kind, Date date, const std::string& person, std::vector<std::string> sites,
                 std::string message) {
    return model::Info{kind, date, person, std::move(sites), std::move(message)};
}

void check_person_day(const std::string& name, Date date, const std::vector<Piece>& works, Lookup& lookup,
                      std::chrono::year this_year, Result& out) {
    const Places places(works);
    const std::size_t n = places.sites.size();
    std::vector<bool> is_job(n);
    std::size_t job_count = 0;
    for (std::size_t p = 0; p < n; ++p) {
        is_job[p] = !lookup.is_own_place(places.sites[p]);
        job_count += is_job[p];
    }
    std::vector<WorkMinutes> spans;
    spans.reserve(works.size());
    for (const auto& w : works) spans.push_back(span_of(w.start, w.end, w.part));
    fill_other_half(works, spans, places, is_job);

    const auto twice = listed_twice(spans, places);
    for (std::size_t p = 0; p < n; ++p) {
        if (!twice[p]) continue;
        const auto& place = lookup.site_name(places.sites[p]);
        out.infos.push_back(note(model::InfoKind::DuplicateEntry, date, name, {place},
                                 fmt::format("{} is listed twice at {} on {}.", name, place, message_date(date, this_year))));
    }

    auto all_places = [&] {
        std::vector<std::string> names;
        for (const Id p : places.sites) names.push_back(lookup.site_name(p));
        return names;
    };
    if (job_count >= 2) {
        const auto clash = clashing(spans, places, is_job);
        std::vector<std::string> sites;  // in the order of the day's job sites
        for (std::size_t p = 0; p < n; ++p)
            if (clash[p]) sites.push_back(lookup.site_name(places.sites[p]));
        if (!sites.empty()) {
            model::Flag flag;
            flag.kind = model::FlagKind::DoubleBooked;
            flag.date = date;
            flag.person = name;
            flag.message = fmt::format("{} is at {} on {}.", name, list(sites), message_date(date, this_year));
            flag.sites = std::move(sites);
            out.flags.push_back(std::move(flag));
        } else {
            auto names = all_places();
            auto message = fmt::format("{} splits {} between {} at different times.", name, message_date(date, this_year),
                                       list(names));
            out.infos.push_back(note(model::InfoKind::SplitDay, date, name, std::move(names), std::move(message)));
        }
    } else if (n >= 2) {
        auto names = all_places();
        auto message = fmt::format("{} is at {} on {}.", name, list(names), message_date(date, this_year));
        out.infos.push_back(note(model::InfoKind::InternalPlusSite, date, name, std::move(names), std::move(message)));
    }
}

void check_company_day(const std::string& name, Date date, const std::vector<Piece>& works, Lookup& lookup,
                       std::chrono::year this_year, Result& out) {
    const Places places(works);
    std::vector<std::string> sites;
    for (const Id p : places.sites)
        if (!lookup.is_own_place(p)) sites.push_back(lookup.site_name(p));
    if (sites.size() < 2) return;
    auto message =
            fmt::format("{} is at {} on {}. That's normal for a subcontractor.", name, list(sites), message_date(date, this_year));
    out.infos.push_back(note(model::InfoKind::SubcontractorMultiSite, date, name, std::move(sites), std::move(message)));
}

// Minutes the work begins and ends for the morning and afternoon tests, or none when neither both
// times nor a morning or afternoon part tell it.
std::optional<std::pair<int, int>> known_bounds(const Piece& w) {
    if (w.start && w.end) {
        const int from = *w.start;
        int to = *w.end;
        if (to <= from) to += kDay;
        return std::pair{from, to};
    }
    if (w.part == model::Part::Am) return std::pair{0, kNoon};
    if (w.part == model::Part::Pm) return std::pair{kNoon, kDay};
    return std::nullopt;
}

bool conflicts(const StatusEntry& status, const Piece& w) {
    if (!status.second) return true;  // off the whole day
    if (*status.second == model::Part::HalfDay) return false;
    const auto bounds = known_bounds(w);
    if (!bounds) return true;
    if (*status.second == model::Part::Am) return bounds->first < kNoon;
    return bounds->second > kNoon;
}

}  // namespace

void check_days(const Collections& c, Lookup& lookup, Result& out) {
    std::vector<Piece> works;
    for (const auto& day : c.days) {
        if (day.count < 2) continue;  // one piece of work at one place: nothing to say
        works.assign(c.pieces.begin() + static_cast<std::ptrdiff_t>(day.first),
                     c.pieces.begin() + static_cast<std::ptrdiff_t>(day.first + day.count));
        switch (lookup.person_kind(day.person)) {
            case classify::EntityKind::Placeholder: break;  // a role, not someone who can be double-booked
            case classify::EntityKind::Company:
                check_company_day(lookup.person_name(day.person), day.date, works, lookup, c.this_year, out);
                break;
            case classify::EntityKind::Other:
                check_person_day(lookup.person_name(day.person), day.date, works, lookup, c.this_year, out);
                break;
        }
    }
}

void check_off_days(const Collections& c, Lookup& lookup, Result& out) {
    for (const auto& day : c.statuses) {
        if (lookup.person_kind(day.person) != classify::EntityKind::Other) continue;
        const DayWork* work = c.day(lookup.people.rank_of(day.person), day.date);
        if (!work) continue;  // a status alone is no problem
        const auto first = c.pieces.begin() + static_cast<std::ptrdiff_t>(work->first);
        const auto last = first + static_cast<std::ptrdiff_t>(work->count);
        std::bitset<32> examined;  // a repeated (status, part) finds what its first copy found
        for (std::size_t k = day.first; k < day.first + day.count; ++k) {
            const auto& status = c.status_list[k];
            const std::size_t id = static_cast<std::size_t>(status.first) * 4 +
                                   (status.second ? static_cast<std::size_t>(*status.second) + 1 : 0);
            if (examined.test(id)) continue;
            examined.set(id);
            std::vector<std::string> sites;
            std::unordered_set<Id> seen;
            for (auto w = first; w != last; ++w) {
                if (!conflicts(status, *w)) continue;
                const auto& site = lookup.site_name(w->site);
                // Each shown name once, even when two sites show the same name.
                if (seen.insert(w->site).second && std::find(sites.begin(), sites.end(), site) == sites.end())
                    sites.push_back(site);
            }
            if (sites.empty()) continue;
            const auto& name = lookup.person_name(day.person);
            model::Flag flag;
            flag.kind = model::FlagKind::AssignedWhileOff;
            flag.date = day.date;
            flag.person = name;
            flag.status = status.first;
            flag.message = fmt::format("{} is {} on {} but is also on {}.", name, status_phrase(status.first),
                                       message_date(day.date, c.this_year), list(sites));
            flag.sites = std::move(sites);
            out.flags.push_back(std::move(flag));
            break;  // the first status with a conflict speaks for the day
        }
    }
}

}  // namespace crewlark::analyze::detail

namespace crewlark::analyze {

std::string_view status_phrase(model::Status status) {
    switch (status) {
        case model::Status::Off: return "off";
        case model::Status::Pto: return "on PTO";
        case model::Status::Vacation: return "on vacation";
        case model::Status::Sick: return "out sick";
        case model::Status::Holiday: return "off for the holiday";
        case model::Status::Out: return "out";
    }
    return "off";
}

}  // namespace crewlark::analyze
