#pragma once
// Readable cells in test failure messages.

#include <ostream>

#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

inline void PrintTo(const Cell& cell, std::ostream* os) {
    static constexpr const char* kKinds[] = {"Blank", "Text", "Number", "Date", "Time", "DateTime", "Bool", "Error"};
    *os << kKinds[cell.value.index()] << "(\"" << cell.text << "\")";
}

}  // namespace crewlark::read
