#pragma once
// The patterns and the day-shift rules of the times reader that only it and its tests use.

#include <cstdint>
#include <optional>

#include "crewlark/pattern.hpp"
#include "crewlark/times.hpp"

namespace crewlark::times {

// An am/pm marker; a marker text whose first letter is "p" (any case) is Pm, any other is Am.
enum class Marker : uint8_t { Absent, Am, Pm };

// The span pattern (h1[:m1][ap1] separator h2[:m2][ap2]), case-insensitive.
const pattern::Regex& RANGE();
// One time of day as a whole text (h[:m][ap]).
const pattern::Regex& SINGLE();
// Four-digit military times joined by a dash or "to" («0700-1530»).
const pattern::Regex& MILITARY();

// The span of two written times, with the half of the day decided by the am/pm rules.
std::optional<Span> resolve(unsigned h1, unsigned m1, Marker ap1, unsigned h2, unsigned m2, Marker ap2);

}  // namespace crewlark::times
