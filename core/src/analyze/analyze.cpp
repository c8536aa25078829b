// The week check: sort the entries into days, check each person's day, then look for what is
// missing, and finish the findings with their match chips and their order.

#include "analyze/internal.hpp"

namespace crewlark::analyze {

Result analyze(const model::Reading& reading, const settings::Settings& settings, const matching::Matching& matching) {
    auto numbering = matching::number_names(reading, matching);
    return analyze(reading, settings, numbering);
}

Result analyze(const model::Reading& reading, const settings::Settings& settings, matching::Numbering& numbering) {
    detail::Lookup lookup(numbering);
    const auto collections = detail::collect(reading, settings, lookup);
    Result out;
    // The order of the steps settles ties in the final, stable sort.
    detail::check_days(collections, lookup, out);
    detail::check_off_days(collections, lookup, out);
    detail::check_not_booked(collections, lookup, out);
    detail::check_unstaffed(collections, lookup, out);
    detail::add_chips(out.flags, numbering.names.matching().merges);
    detail::sort_result(out);
    return out;
}

}  // namespace crewlark::analyze
