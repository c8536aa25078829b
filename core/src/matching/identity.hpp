#pragma once
// The person and site keys and the weight of a spelling, for name matching and its tests.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The spellings written under each key and how often each is written. A name is shown as the
// schedule writes it most often: a spelling written once (a typo, an export's other form) never
// outvotes the one written on every other row.
class Tally {
public:
    // Counts one writing of `spelling` (cleaned) under `key`.
    void add(const std::string& key, std::string_view spelling, std::size_t times = 1);
    struct Spelling {
        std::string text;
        std::size_t times = 0;
    };
    // The spelling written most often under the key, then the fullest (SpellingWeight), then the
    // first written, with how often it is written; the key itself, never written, when nothing was
    // written under it.
    Spelling best(const std::string& key) const;
    // The fullest spelling under the key (SpellingWeight), then the first written: the one that says
    // the most about the name, which the matching rules read.
    std::string fullest(const std::string& key) const;

private:
    std::unordered_map<std::string, std::vector<Spelling>> by_key_;
};

// Cleaned, stripped of , - . * at both ends, lower-cased; accents and inner punctuation stay.
std::string person_key(std::string_view text);
// The words of the text key without "the", street and direction words folded, joined by spaces.
std::string site_key(std::string_view text);

}  // namespace crewlark::identity
