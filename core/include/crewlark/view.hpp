#pragma once
// The week grid of one check: people and job rows across the schedule's dates, each cell holding
// what that row has on that date, with the findings drawn onto the cells; and its JSON form.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crewlark/matching.hpp"
#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/view_records.hpp"

namespace crewlark::view {

// The grid of the reading with the marks of the findings; never fails.
WeekView build(const model::Reading& reading, const settings::Settings& settings, const matching::Matching& matching,
               const std::vector<model::Flag>& flags);
// The same with the reading's names already numbered (matching::number_names of this reading), as
// the check before it used them.
WeekView build(const model::Reading& reading, const settings::Settings& settings, matching::Numbering& numbering,
               const std::vector<model::Flag>& flags);

// The word a status is shown as: "Off", "PTO", "Vacation", "Sick", "Holiday", "Out".
std::string_view status_label(model::Status status);

// A minute of the day as the grid writes it: "7a", "12:30p".
std::string time_text(uint16_t minutes);

// The grid as the page reads it: {"dates","working","people","jobs"}; a cell without a mark has no "mark".
nlohmann::ordered_json to_json(const WeekView& view);
// The same, written compactly with only the escapes JSON requires.
std::string json_text(const WeekView& view);

}  // namespace crewlark::view
