// Any bytes as a file the user opened: the dispatch on content reaches every reader (ZIP packages,
// compound documents, text), so this target covers all of them behind the one entry.

#include <cstddef>
#include <cstdint>
#include <string>

#include "crewlark/read.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const model::Input input = model::FileInput{"fuzz.xlsx", std::string(reinterpret_cast<const char*>(data), size)};
    fuzz::check_result(read::read(input));
    return 0;
}
