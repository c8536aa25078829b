#pragma once
// The pieces of the question wording that only it and its tests call.

#include <string>
#include <vector>

#include "crewlark/describe.hpp"

namespace crewlark::describe {

// "Yes", "No".
std::vector<std::string> yes_no();

}  // namespace crewlark::describe
