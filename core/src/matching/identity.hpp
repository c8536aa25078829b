#pragma once
// The person and site keys and the weight of a spelling, for name matching and its tests.

#include <cstddef>
#include <string>
#include <string_view>

#include "crewlark/identity.hpp"

namespace crewlark::identity {

// How full a spelling is: its characters, then its non-ASCII characters (the accented one is the careful one).
struct SpellingWeight {
    std::size_t chars = 0;
    std::size_t non_ascii = 0;
    // Whether this spelling should replace one of weight `other`: longer, or as long and more accented.
    bool beats(const SpellingWeight& other) const {
        return chars > other.chars || (chars == other.chars && non_ascii > other.non_ascii);
    }
};

// The weight of a spelling, counted in Unicode scalar values.
SpellingWeight spelling_weight(std::string_view s);

// Cleaned, stripped of , - . * at both ends, lower-cased; accents and inner punctuation stay.
std::string person_key(std::string_view text);
// The words of the text key without "the", street and direction words folded, joined by spaces.
std::string site_key(std::string_view text);

}  // namespace crewlark::identity
