#pragma once
// The state sheet read straight from the part this program writes, as it inflates: the pieces' texts
// joined as they come, without laying out a sheet of cells, so that reopening a large check copies its
// state once. Only the exact form written here is scanned; anything else (a check saved again by a
// spreadsheet program) is left to the spreadsheet reader.

#include <optional>
#include <string>
#include <string_view>

namespace crewlark::export_ {

// The joined pieces of a state sheet's first column, and the check cell beside the first piece.
struct StateText {
    std::string joined;
    std::optional<std::string> check;
    // A piece as long as a spreadsheet program's cell, or one unit short of it where a character of
    // two units would not fit: the program cut it (no piece is written that long).
    bool cut_piece = false;
};

// Appends a piece to the state text; marks a piece a spreadsheet program cut.
void add_piece(StateText& out, std::string_view piece);
// The same, freeing the piece, so that a sheet's texts and the joined text are not held twice over.
void take_piece(StateText& out, std::string& piece);
// Keeps the check cell's text; once it tells the whole length, the joined text is made that large at
// once rather than grown piece by piece, copying what it holds at every step.
void found_check(StateText& out, std::string check);

// The state of a saved check in the package form this program writes (its workbook part and
// relationships as written, the state sheet's part in the form write_state_sheet gives it); none for
// any other package, a damaged part, or one larger than a saved check's state.
std::optional<StateText> scan_written_state(std::string_view bytes);

}  // namespace crewlark::export_
