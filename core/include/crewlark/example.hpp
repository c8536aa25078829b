#pragma once
// The built-in example week: a small crew schedule, dated by today, that the application opens at
// start and on request, and that the self test checks.

#include <string>

#include "crewlark/calendar.hpp"

namespace crewlark::example {

// The example as tab-separated text (9 lines of 6 cells, each line ending with a line feed) for the
// Monday-to-Friday week holding `today`, or the next one when today is a Saturday or Sunday.
std::string text(Date today);

}  // namespace crewlark::example
