#pragma once
// The patterns and tests of the likeness ladders that only classify.cpp and its tests use.

#include <string_view>

#include "crewlark/classify.hpp"
#include "crewlark/pattern.hpp"

namespace crewlark::classify {

// A process-wide pattern compiled on its first use and only read afterwards.
struct SharedPattern {
    const pattern::Regex& (*build)();
    const pattern::Regex& get() const { return build(); }
    bool search(std::string_view subject) const { return build().search(subject); }
};

namespace detail {
const pattern::Regex& job_number();
const pattern::Regex& house_number();
}  // namespace detail

// A job or work-order number in a key ("job 2231", "#4471", "wo-118", "24-113").
inline constexpr SharedPattern JOB_NUMBER{&detail::job_number};
// A key that starts like a street address ("1420 oak st", "12b main").
inline constexpr SharedPattern HOUSE_NUMBER{&detail::house_number};

// Whether the text names a company ("Rivera Roofing", "ABC Supply", but not "Anna Supply").
bool is_company(std::string_view text);

}  // namespace crewlark::classify
