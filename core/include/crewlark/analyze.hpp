#pragma once
// The week check: from one reading and its name matching, the findings (double-booked, assigned
// while off, not booked, unstaffed) and the information notes, each with the sentence the user reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crewlark/matching.hpp"
#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"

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

// The findings and the notes of one check, each in the order the user reads them.
struct Result {
    std::vector<model::Flag> flags;
    std::vector<model::Info> infos;
};

// Checks the week of the reading; never fails, an empty reading gives two empty lists.
Result analyze(const model::Reading& reading, const settings::Settings& settings, const matching::Matching& matching);

// "A", "A and B", "A, B and C"; the empty text for no names.
std::string list(const std::vector<std::string>& names);

// The span of a piece of work (an end at or before its start runs past midnight).
WorkMinutes span(const Work& work);
// Whether two pieces of work overlap: a whole day overlaps everything; ranges that only touch do not.
bool overlap(const Work& a, const Work& b);

// The words a finding uses for a status ("off", "on PTO", "out sick", ...).
std::string_view status_phrase(model::Status status);

}  // namespace crewlark::analyze
