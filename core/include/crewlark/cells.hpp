#pragma once
// One schedule cell's free text, read: the people or job sites it names, each with its own time span,
// part of the day and note, and what the cell says as a whole (a status such as off or PTO, an open
// slot, a place where no work happens, a span, a note, a part of the day).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "crewlark/model.hpp"
#include "crewlark/times.hpp"

namespace crewlark::cells {

// What a cell lists: people (a cell under a job) or job sites (a cell under a person).
enum class Mode : uint8_t { People = 0, Sites = 1 };

// A status with the part of the day it covers («PTO am»).
struct StatusPart {
    model::Status status = model::Status::Off;
    std::optional<model::Part> part;
    bool operator==(const StatusPart&) const = default;
};

// One person or site named in a cell.
struct Item {
    std::string text;                 // the name as written, cleaned, without time, note and part-of-day words
    std::optional<std::string> note;  // the item's note, then the line's, joined by "; "
    std::optional<times::Span> span;
    std::optional<model::Part> part;
    // A time of day written before the name with no end («7:00 Summerlin Hosp», «then 1:00 Oak»):
    // when the work there begins.
    std::optional<times::Minutes> start = std::nullopt;
    bool operator==(const Item&) const = default;
};

// The reading of one cell.
struct Parsed {
    std::vector<Item> items;          // in reading order
    std::optional<std::string> note;  // a note that belongs to no item
    std::optional<times::Span> span;  // a span that belongs to no item
    std::optional<StatusPart> status;
    bool open_slot = false;  // the job still needs someone («TBD», "need a guy")
    uint8_t open_slots = 0;  // how many such marks the cell holds: «TBD; TBD» wants two people
    bool inactive = false;   // no work happens there ("done", "on hold", «x»)
    std::optional<model::Part> part;  // a part of the day stated outside items and status
    bool operator==(const Parsed&) const = default;
};

// A text without its leading or trailing part-of-day phrase, and that phrase's part.
struct Stripped {
    std::string text;
    std::optional<model::Part> part;
    bool operator==(const Stripped&) const = default;
};

// A text split before its final parenthesis: «Lopez (late)» is «Lopez» and «late».
struct Paren {
    std::string before;
    std::string inside;
    bool operator==(const Paren&) const = default;
};

// How one sheet writes a person's name around a comma. «Ruiz, Ana» is one person written surname
// first wherever it stands: «Ruiz» is a surname and no first name. «Lee, John», whose «Lee» is a
// common surname and a first name too, is one person when the same list writes another name so
// («Lee, John, Ng, Ana»), when the sheet writes its names surname first (most of them, as an export
// does, or some beyond doubt, as «Ng, Ana», and more than it writes two first names around a comma),
// or when it writes «John Lee» elsewhere; else it is two people. A left side that is a common first
// name and seldom a surname («Tom, Luis») never begins a name: two first names around a comma are two
// people.
struct SurnameFirst {
    bool sheet_wide = false;                    // the sheet writes its names surname first
    std::unordered_set<std::string> elsewhere;  // "john lee": names the sheet writes both ways round
    bool initials = false;                      // the sheet writes a first name as its initial («Murray, K.»)

    // Judges a sheet by the keys of its distinct texts (text::key). Cheap when no key holds a comma
    // between two names.
    static SurnameFirst of(const std::vector<std::string_view>& keys);
    bool operator==(const SurnameFirst&) const = default;
};

// Reads one cell's text (carriage returns ignored, one line per line feed). A cell that lists people
// keeps a name written surname first as one person, by what the sheet says (`names`) or, without
// it, by the rule alone.
Parsed parse_cell(std::string_view text, Mode mode);
Parsed parse_cell(std::string_view text, Mode mode, const SurnameFirst& names);

// Whether a piece written after a comma holds no word of two letters or more («45», «3ª», «2º B»):
// it names nothing by itself, so it is the number, floor or door of the address before the comma.
bool is_number_tail(std::string_view piece);

}  // namespace crewlark::cells
