#pragma once
// The pieces of the week grid that only it and its tests call.

#include <optional>
#include <string>

#include "crewlark/view.hpp"

namespace crewlark::view {

// What an entry shows in a person's cell: status or site, then its times or part of the day
// ("Oak St 7a–3:30p", "PTO (AM)", "Oak St from 7a").
std::string item_text(const model::Assignment& entry, const std::optional<std::string>& site_name);

}  // namespace crewlark::view
