#pragma once
// The working collections of one week check and the steps that read them. Everything here lives
// only for one call of analyze::analyze.
//
// People and sites are numbered once, so that the per-day collections of a large sheet are built
// from small integer keys instead of copied texts; their ranks give the byte order of their keys.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/memo.hpp"
#include "crewlark/analyze.hpp"
#include "crewlark/classify.hpp"

namespace crewlark::analyze {

// One piece of work of one person on one date, made from an entry that names a job.
struct Work {
    std::string site;  // canonical site key
    std::optional<uint16_t> start;
    std::optional<uint16_t> end;
    std::optional<model::Part> part;
    bool operator==(const Work&) const = default;
};

// The minutes a piece of work covers from the start of its date: the whole day, a half-open
// range [from, to) that may run past midnight (to up to 2880), or nothing known.
struct WorkMinutes {
    enum class Kind : uint8_t { WholeDay, Range, Unknown };
    Kind kind = Kind::Unknown;
    int from = 0;
    int to = 0;
    bool operator==(const WorkMinutes&) const = default;
};

// "A", "A and B", "A, B and C"; the empty text for no names.
std::string list(const std::vector<std::string>& names);

// The span of a piece of work (an end at or before its start runs past midnight).
WorkMinutes span(const Work& work);
// Whether two pieces of work overlap: a whole day overlaps everything; ranges that only touch do not.
bool overlap(const Work& a, const Work& b);

// The words a finding uses for a status ("off", "on PTO", "out sick", ...).
std::string_view status_phrase(model::Status status);

}  // namespace crewlark::analyze

namespace crewlark::analyze::detail {

using Id = uint32_t;
using StatusEntry = std::pair<model::Status, std::optional<model::Part>>;

// A piece of work with its site numbered.
struct Piece {
    Id site = 0;
    std::optional<uint16_t> start;
    std::optional<uint16_t> end;
    std::optional<model::Part> part;
};

// The byte order of a numbering's keys, by id.
class Ranking {
public:
    // Ranks the keys; call after the last new key.
    void rank(const std::vector<std::string>& keys);
    uint32_t rank_of(Id id) const { return ranks_[id]; }

private:
    std::vector<uint32_t> ranks_;
};

// The reading's written names, numbered once after matching (matching::Numbering), with what the
// check asks of each person and site, each worked out once.
class Lookup {
public:
    explicit Lookup(matching::Numbering& numbering) : numbering_(numbering) {}

    const matching::Numbering& numbering() const { return numbering_; }
    const std::string& person_name(Id person) { return numbering_.names.person_name(person); }
    const std::string& site_name(Id site) { return numbering_.names.site_name(site); }
    // classify::entity_kind of the person's display name; a company too for one whose entries say
    // they are not on the staff (mark_outside_worker).
    classify::EntityKind person_kind(Id person);
    // The person's entries call them a subcontractor, agency or hired labour («Marta (agency)»).
    void mark_outside_worker(Id person) { outside_workers_.insert(person); }
    // Whether the site's display name is one of the contractor's own places or travel.
    bool is_own_place(Id site);
    // Whether the person's display name is a post nobody holds yet (lexicon::is_unfilled_post).
    bool is_unfilled_post(Id person);
    // Ranks people and sites by their keys.
    void rank();

    Ranking people, sites;

private:
    matching::Numbering& numbering_;
    IdMemo<classify::EntityKind> person_kinds_;  // by person id
    IdMemo<bool> own_places_;                    // by site id
    IdMemo<bool> unfilled_posts_;                // by person id
    std::unordered_set<Id> outside_workers_;
};

// (person or site, or its rank, and a date) packed into one number that orders as the pair does.
inline uint64_t pack(uint32_t id, Date d) {
    // Day numbers count from 1970; the offset keeps every representable year positive.
    const auto day = static_cast<uint32_t>(calendar::day_number(d) + (1L << 31));
    return (uint64_t{id} << 32) | day;
}

// A sorted, duplicate-free list of packed keys, searched by halving.
struct KeySet {
    std::vector<uint64_t> keys;
    void add(uint64_t key) { keys.push_back(key); }
    // Sorts and drops repeats; call once after the last add.
    void seal();
    bool contains(uint64_t key) const;
};

struct DayWork {
    Id person = 0;
    Date date;
    std::size_t first = 0, count = 0;  // its pieces of work in Collections::pieces, in entry order
};

struct DayStatus {
    Id person = 0;
    Date date;
    std::size_t first = 0, count = 0;  // its statuses in Collections::status_list, in entry order
};

// The reading's entries sorted into per-day collections. Days are kept in flat lists, so that a
// sheet of thousands of entries costs a handful of allocations rather than one per day.
struct Collections {
    std::vector<DayWork> days;                   // by person key bytes, then date
    std::vector<uint64_t> day_keys;              // (person rank, date) of each day, ascending
    std::vector<Piece> pieces;
    std::vector<DayStatus> statuses;             // by person key bytes, then date
    std::vector<uint64_t> status_keys;           // (person rank, date) of each, ascending
    std::vector<StatusEntry> status_list;
    KeySet booked;                               // (person rank, date) with hours at no named job
    KeySet staffed;                              // (site, date) with someone working there
    KeySet open_slot_days;                       // (site, date) with an open slot
    std::vector<std::pair<Date, Id>> open_slots;        // by date, then site key bytes; each once
    std::vector<std::pair<Date, Id>> unmanned;   // (date, site) of a job written with nobody on it
    std::vector<Id> people;                      // people to check, by key bytes
    bool crew_listed = false;                    // people is the sheet's own crew list
    std::vector<Date> working_dates;             // ascending
    std::vector<std::pair<Id, bool>> labels;     // job labels: site and whether written as an own place
    KeySet no_work;                              // (site, date) said to have no work
    std::chrono::year this_year;                 // today's: a date in another year names its year

    // The day's work of a person (by rank), or null.
    const DayWork* day(uint32_t person_rank, Date d) const;
    bool has_status(uint32_t person_rank, Date d) const;
};

// A date as the messages write it: "Mon 3/2", or "Mon 3/2/2027" outside today's year.
std::string message_date(Date d, std::chrono::year this_year);
// The span of a piece of work from its times and part.
WorkMinutes span_of(const std::optional<uint16_t>& start, const std::optional<uint16_t>& end,
             const std::optional<model::Part>& part);

Collections collect(const model::Reading& reading, const settings::Settings& settings, Lookup& lookup);
// Double bookings and the notes of each person's day.
void check_days(const Collections& c, Lookup& lookup, Result& out);
// Work on a day the person is off.
void check_off_days(const Collections& c, Lookup& lookup, Result& out);
// People with nothing on a working date.
void check_not_booked(const Collections& c, Lookup& lookup, Result& out);
// Open slots, then jobs with nobody on them.
void check_unstaffed(const Collections& c, Lookup& lookup, Result& out);
// The positions of the merges whose resulting names each finding shows.
void add_chips(std::vector<model::Flag>& flags, const std::vector<matching::Merge>& merges);
// The stable order of findings and notes.
void sort_result(Result& out);

}  // namespace crewlark::analyze::detail
