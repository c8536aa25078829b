#pragma once
// The rows of the findings, shared by the findings CSV and the workbook's Findings sheet.

#include <array>
#include <string>
#include <vector>

#include "crewlark/export.hpp"

namespace crewlark::export_ {

// Finding, Date, Person, Job, Details, Matches used.
using FindingRow = std::array<std::string, 6>;

// One row per finding in the report's order, then one per information note.
std::vector<FindingRow> finding_rows(const model::Report& report);

}  // namespace crewlark::export_
