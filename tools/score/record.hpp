#pragma once
// The committed record of each case's last reading, and whether a new reading is worse.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "score.hpp"

namespace crewlark::score {

using Record = std::map<std::string, CaseScore>;  // by case id

std::string record_text(const Record& record);
// The record in a text, or nothing when the text is not one.
std::optional<Record> parse_record(const std::string& text);

// How `now` reads worse than `before`, one sentence each; empty when it reads no worse.
std::vector<std::string> worse(const CaseScore& before, const CaseScore& now);

}  // namespace crewlark::score
