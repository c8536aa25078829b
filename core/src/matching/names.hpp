#pragma once
// Person names and name similarity: the pure tests from which person matching is built.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/classify.hpp"

namespace crewlark::matching {

// One display spelling split into its words (lower-case, accents folded).
struct PersonName {
    std::string first;                  // first word; empty when the name has no word at all
    std::vector<std::string> surnames;  // the remaining words, in order
    std::optional<std::string> suffix;  // "jr", "sr", "ii", "iii" or "iv" when one was taken out
    std::string joined;                 // first and surnames joined by single spaces
    classify::EntityKind kind = classify::EntityKind::Other;  // a person, a placeholder or a company
    bool surname_first = false;         // written «Ferris, Jon» and read as "Jon Ferris"

    // Parses a display spelling; "Ferris, Jon" is read as "Jon Ferris".
    static PersonName parse(std::string_view spelling);
    // 2 per word of two bytes or more, 1 per initial (or empty first name): tells the less complete name.
    unsigned weight() const;
    // The same count over the surnames only.
    unsigned surname_weight() const;
};

// How two first names are related.
enum class FirstNameFit : uint8_t {
    SameFirst,     // equal, or nickname-related
    LeftInitial,   // the first argument's first name is an initial of the second's
    RightInitial,  // the second argument's first name is an initial of the first's
};

// Jaro-Winkler similarity over Unicode scalar values, 0..1.
double jaro_winkler(std::string_view a, std::string_view b);
// The full forms a nickname stands for, in byte order; empty for a name that is no nickname.
const std::vector<std::string>& nick_forms(std::string_view first);
// One first name is a nickname of the other, or both are nicknames of one full name.
bool nicknames_fit(std::string_view a, std::string_view b);
// `letter` is a one-letter initial of the name's first name (directly or through a nickname's full form).
bool initial_fits(std::string_view letter, const PersonName& name);
// The relation of the two first names, or none when they are unrelated.
std::optional<FirstNameFit> first_names_fit(const PersonName& a, const PersonName& b);
// How two lists of surnames agree, from the closest to the farthest (the order is compared).
enum class SurnameFit : uint8_t {
    Same,              // equal lists, both empty included
    MissingOrInitial,  // one side has none, or one is the initial of the other's first surname
    Compatible,        // one list begins the other, or the words are alike one by one
    Conflicting,       // anything else
};
// The agreement of surname lists a and b.
SurnameFit surnames_fit(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace crewlark::matching
