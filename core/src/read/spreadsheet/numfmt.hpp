#pragma once
// Number formats of spreadsheet cells, read only for what they say about dates: whether a
// formatted number is a plain number, a date or time of day, or an elapsed time.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::read::numfmt {

enum class Kind : uint8_t { Plain, Date, Duration };

// The kind of a built-in format that a file names by id alone (14–22 and 45–47 are dates and
// times; 46, [h]:mm:ss, is elapsed time).
Kind builtin_kind(uint32_t id);
// The kind of a format code: [h], [m] or [s] make elapsed time; otherwise y, m, d, h or s outside
// quoted text, escapes and brackets make a date. Only the first section (for positive numbers) counts.
Kind code_kind(std::string_view code);
// The kind of format `id` whose code the file gives as `code` (empty when it gives none): the code
// decides, and a built-in date id keeps its kind when its code says nothing of dates.
Kind format_kind(uint32_t id, std::string_view code);
// The kind of each cell style, given the format id of each and the codes the file gives by id. Each
// format is classified once, however many styles share it: a file can give one long code to a great
// many styles.
std::vector<Kind> style_kinds(const std::vector<uint16_t>& style_formats, const std::map<uint16_t, std::string>& codes);

}  // namespace crewlark::read::numfmt
