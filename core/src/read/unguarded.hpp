#pragma once
// The reading of an input without the guard against running out of memory, for the pipeline
// entries that put their own guard around more than the reading.

#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

// As `read::read`, but a failure to allocate reaches the caller.
Result read_unguarded(const model::Input& input);

}  // namespace crewlark::read
