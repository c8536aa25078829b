#pragma once
// Byte tests the xlsx and ods cell scanners share, written to be inlined into their hot loops.

#include <cstddef>
#include <cstring>

namespace crewlark::read::scan {

// Whether the bytes at p start with the literal `prefix`; its size is known here, so the comparison
// needs no call.
template <std::size_t N>
bool starts_with(const char* p, const char* end, const char (&prefix)[N]) {
    return static_cast<std::size_t>(end - p) >= N - 1 && std::memcmp(p, prefix, N - 1) == 0;
}

}  // namespace crewlark::read::scan
