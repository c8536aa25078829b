#pragma once
// The records of name matching that a report carries: one merge and its reason.

#include <cstdint>
#include <string>
#include <string_view>

namespace crewlark::matching {

// Why two spellings were merged; the order is the stored order.
enum class MergeReason : uint8_t { Spelling, Nickname, OnlyMatch, Address, JobNumber, Model, Answered };

// Whether a merge is of people or of job sites.
enum class MergeKind : uint8_t { Person = 0, Job = 1 };

// One spelling shown under another name.
struct Merge {
    std::string written;  // the spelling as the schedule has it (cleaned)
    std::string treated;  // the display name it is treated as
    MergeKind kind = MergeKind::Person;
    MergeReason reason = MergeReason::Spelling;
    bool operator==(const Merge&) const = default;
};

// The label the user sees ("same name, different spelling", ...).
std::string_view reason_label(MergeReason r);
// The enumerator name ("Spelling", ...), for the diagnostics text.
std::string_view reason_debug_name(MergeReason r);

}  // namespace crewlark::matching
