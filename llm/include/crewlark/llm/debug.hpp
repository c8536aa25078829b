#pragma once
// The assistant's diagnostics: written to standard error only while CREWLARK_LLM_DEBUG is set.

#include <string_view>

namespace crewlark::llm {

// Writes "[llm] {message}" and a line feed to standard error when CREWLARK_LLM_DEBUG is set, also
// to the empty text; looks the variable up at every call.
void debug(std::string_view message);

}  // namespace crewlark::llm
