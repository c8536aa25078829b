#pragma once
// Text files and pasted text: decoding (UTF-8, UTF-16, windows-1252), the delimiter choice, the table
// reading into one sheet, and the clean-up of spreadsheet error texts that every table reader applies.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

// Reads a file that is no package: refuses binary data, decodes, names the sheet after the file.
Result read_text_file(std::string_view file_name, std::string_view bytes);

// The note of a file in which bytes that are not UTF-8 were read as U+FFFD.
inline constexpr std::string_view kCharactersReplacedNote = "Some characters in the file couldn't be read and show as \uFFFD.";
// UTF-8 with every ill-formed sequence (maximal subpart) replaced by U+FFFD; notes when U+FFFD shows.
std::string utf8_lossy(std::string_view bytes, std::vector<std::string>& notes);
// UTF-16 of the given byte order; an unpaired surrogate or an odd last byte becomes U+FFFD.
std::string utf16_decode(std::string_view bytes, bool big_endian);
// windows-1252, every byte value mapped (0x81, 0x8D, 0x8F, 0x90, 0x9D to the C1 controls).
std::string windows1252_decode(std::string_view bytes);
// The sheet name a file gives: its base name without the last extension.
std::string sheet_name_for_file(std::string_view file_name);

// The score of one delimiter over the text's first records; none when no record splits on it.
std::optional<double> delimiter_score(std::string_view text, char delimiter);
// Tab, comma, semicolon or vertical bar, whichever scores best (earlier wins a tie); none if none fits.
std::optional<char> sniff_delimiter(std::string_view text);
// One sheet of the text: delimited rows when a delimiter fits, else one cell per line; errors cleared.
Sheet parse_delimited(std::string_view text, std::string_view sheet_name, std::vector<std::string>& notes);

// Blanks cells that hold a spreadsheet error and counts formula-looking cells, with a note for each.
void neutralize_errors(std::vector<std::vector<Cell>>& rows, std::vector<std::string>& notes);
// Whether the cell is plainly left alone by neutralize_errors: not an error, and its text starts with a
// visible character other than "#" and "=" (a reader that checks its cells as it keeps them can skip it).
bool plainly_no_error_or_formula(const Cell& cell);
// Whether the text starts like a formula: "=" and a function call, a cell reference or a sheet name.
bool is_formula_text(std::string_view text);

}  // namespace crewlark::read
