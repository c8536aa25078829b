#pragma once
// Shift codes a roster defines in its own legend, and what a cell that holds one means.
//
// Rosters write short codes in their day cells («D», «E», «N», «RDO», «A/L», «HT», «B-M») and say
// what each stands for once, in a key block or a legend line under the grid («D = Day 0700-1530»,
// «A/L  Annual leave», «O = day off    V = vacation», «A-M Landaben mañana (6-14) · A-T …»). What the
// legend says decides the cell: a leave or a day off is that status; a time of the day alone (a day,
// an early, a night shift) is work at the place the row belongs to; an on-call rota is no work at all;
// «not rostered» is a day off only where none of the person's rows (one per location in an export)
// books them; anything else names the work itself, and the job is what the legend calls it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crewlark/cells.hpp"
#include "crewlark/model.hpp"
#include "crewlark/times.hpp"

namespace crewlark::layout {

// What one code of a legend stands for.
struct CodeMeaning {
    enum class Kind : uint8_t {
        Shift,    // a time of the day only: work at the row's place
        Status,   // leave, a day off, a holiday, sick
        Nothing,  // on call: neither work nor a status
        Unrostered,  // not rostered on this row: off that day unless another row of the person books them
        Work,     // names the work itself (a site, a patch, a cover): the code is the job
    };
    Kind kind = Kind::Work;
    model::Status status = model::Status::Off;  // for a Status
    std::string meaning;                        // the legend's words, cleaned
    std::optional<times::Span> span;            // the hours the legend gives it
    std::string job;                            // for Work: the job as the legend names it, else empty
    bool operator==(const CodeMeaning&) const = default;
};

// The codes of a sheet's legends, by the key of the code; the first definition found wins.
struct ShiftCodes {
    std::map<std::string, CodeMeaning, std::less<>> by_key;
    // What the code whose key is `key` stands for, or null.
    const CodeMeaning* find(std::string_view key) const;
    bool empty() const { return by_key.empty(); }
    bool operator==(const ShiftCodes&) const = default;
};

// Whether a text has the form of a roster code: one to five capitals, digits and the marks «/», «-»,
// «.», «&» with a capital among them («D», «A/L», «RDO», «B-M»), or a lone dash.
bool is_code_form(std::string_view text);

// The codes and meanings one legend text defines, in order: «D = Day 0700-1530», several in one text
// set apart by «;», «·», a wide gap or «, » before the next code («O = day off    V = vacation»,
// «WP = Westfield, MQ = Macquarie»), or a code and its words with no sign between («A-M Landaben
// mañana (6-14)»). None for a text that defines nothing.
std::vector<std::pair<std::string, std::string>> legend_codes(std::string_view text);

// What a legend's words for a code make of it.
CodeMeaning code_meaning(std::string_view meaning);

// A cell's reading with the sheet's codes in it: a cell that is one code is what the code stands for
// (a status, nothing, or its one item with the legend's hours, named as the legend names the work);
// in a cell of several items («CP/WR», «A/L, D»), a status code gives the status, an on-call code is
// dropped and the others take the legend's name and its hours where they write none. A shift code stays an item; the reader puts it at the
// row's place (shift_code).
void read_codes(const ShiftCodes& codes, std::string_view text, cells::Parsed& parsed);

// The code an item is, when the legend makes it a shift: what the legend says of it, or null.
const CodeMeaning* shift_code(const ShiftCodes& codes, std::string_view item);

}  // namespace crewlark::layout
