#pragma once
// What the records offer only their own tests.

#include <optional>
#include <string_view>

#include "crewlark/model.hpp"

namespace crewlark::model {

// The layout whose label is exactly `label`.
std::optional<Layout> layout_from_label(std::string_view label);

}  // namespace crewlark::model
