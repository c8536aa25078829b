/*
 * Loads a whole test fixture into a string, from the directory the CREWLARK_FIXTURES_DIR macro
 * names.
 */
#pragma once
// The bytes of a committed test fixture.

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crewlark::testing {

inline std::string fixture_bytes(std::string_view name) {
    const std::string path = std::string(CREWLARK_FIXTURES_DIR) + "/" + std::string(name);
    // Binary mode stops Windows from translating line endings inside the fixture.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace crewlark::testing
