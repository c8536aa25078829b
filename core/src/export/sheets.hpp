#pragma once
// The saved workbook's sheet that tests look into row by row.

#include "crewlark/model.hpp"
#include "export/package.hpp"

namespace crewlark::export_ {

// The sheet "Cleaned schedule": every assignment, by date and source cell, with display names.
SheetXml cleaned_sheet(const model::Report& report);

}  // namespace crewlark::export_
