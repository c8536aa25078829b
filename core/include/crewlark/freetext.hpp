#pragma once
// Pasted free text (a text message, a dictated list) read through the assistant: each piece of a
// line becomes entries of who works where on which weekday of one week. Without an assistant, or
// when nothing could be read, the user is asked to paste table cells instead.

#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/model.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::freetext {

// The reading of pasted lines: sheet "Pasted", entries with their line as row, every day from the
// first entry to the last; or only the paste-as-table question. Never fails.
model::Reading read(std::string_view text, Date today, const matching::Tiebreaker& tiebreaker);

// Whether an assistant's entries may be used for a piece: every person and site, keyed, is non-empty
// and occurs in the keyed piece, so the assistant cannot invent names. The assistant checks its own
// answers with it too.
bool entries_fit(std::string_view piece, const std::vector<matching::TextEntry>& entries);

}  // namespace crewlark::freetext
