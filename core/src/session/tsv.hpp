#pragma once
// The tab-separated text of an edited table, for the session and its tests.

#include <string>

#include "crewlark/session.hpp"

namespace crewlark::session {

// Rows as tab-separated text: a cell holding a tab, line feed, carriage return or double quote is
// quoted (inner quotes doubled); every row ends with a line feed; no rows give the empty text.
std::string to_tsv(const Rows& rows);

}  // namespace crewlark::session
