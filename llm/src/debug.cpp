// Debug lines on standard error, switched by the environment at every message.

#include "crewlark/llm/debug.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace crewlark::llm {

void debug(std::string_view message) {
    if (std::getenv("CREWLARK_LLM_DEBUG") == nullptr) return;
    // One write per line, so lines of several threads do not interleave.
    std::string line = "[llm] ";
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace crewlark::llm
