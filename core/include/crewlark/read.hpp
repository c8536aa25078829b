#pragma once
// The one entry through which every input becomes a workbook. The reader is chosen from the content
// alone: a file's name only names its sheet, so a workbook saved under a wrong extension still reads.

#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

// Reads pasted text as a table, or a file as a ZIP package, a compound document or text.
Result read(const model::Input& input);

}  // namespace crewlark::read
