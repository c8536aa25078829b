#pragma once
// Names written surname first («Lee, John»): which word may begin one, and how a list of people
// around commas pairs up into such names. The one rule every reader follows, through
// cells::parse_cell; cells::SurnameFirst (crewlark/cells.hpp) carries what a sheet says about it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "crewlark/cells.hpp"

namespace crewlark::cells {

// What the word before a comma says about a name written surname first.
enum class LeftWord : uint8_t {
    None,       // neither a surname nor a first name
    Surname,    // a surname and no first name («Ruiz»): it begins a name wherever it stands
    Either,     // a common surname and a first name too («Lee»): it begins one when the list or sheet says so
    FirstName,  // a first name, and a surname seldom if ever («Tom», «Ana»): it never begins a name
};
// The standing of one word (a text key without spaces).
LeftWord left_word(std::string_view word);

// The names of a group of people written around commas alone (no other separator): each
// «Surname, First» pair as one name, from its surname to its first name (a time, a note or a part of
// the day may follow the first name); none when the group is not written surname first throughout.
std::optional<std::vector<std::string_view>> surname_first_names(std::string_view group, const SurnameFirst& sheet);

}  // namespace crewlark::cells
