#pragma once
// One cell record of a Numbers table: its packed values, and the text and typed value they give.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "crewlark/read/workbook.hpp"

namespace crewlark::read_numbers {

// The texts that string and rich text cells refer to by key, for one table. A string is a view of its
// bytes in the string table's object, decoded for each cell that shows it, so that a large table is
// never copied; a rich text is joined from its pieces and decoded once.
struct TextTables {
    std::unordered_map<uint32_t, std::string_view> strings;
    std::unordered_map<uint32_t, std::string> rich;
};

// The cell one record gives; a record that is short, of another version, or malformed is blank.
read::Cell decode_cell(std::string_view record, const TextTables& texts);

// A decimal128 number (binary integer decimal, 16 bytes little-endian) as the nearest double. A
// number cell shows it as every reader shows a number (read::number_text).
double decimal128(std::string_view bytes16);

}  // namespace crewlark::read_numbers
