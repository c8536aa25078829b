#include "crewlark/lib.hpp"

namespace crewlark {

// Placeholder until layout recognition lands: nothing is a schedule yet.
ReadingResult read_schedule_with(const model::Input&, const settings::Settings&, const model::Answers&,
                                 const matching::Tiebreaker&) {
    return model::ReadError::NotASchedule;
}

}  // namespace crewlark
