#pragma once
// The placeholder tables of a diagnostics text and the replacement of names in the finished text, for
// the diagnostics text and its tests.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "crewlark/diagnostics.hpp"

namespace crewlark::diagnostics {

// Hashes std::string and std::string_view alike, so lookups with a view allocate nothing.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// One table of placeholders, keyed by text key: the first distinct key asked for gets "{prefix} 1".
struct Placeholders {
    std::unordered_map<std::string, std::string> by_key;
    // Each spelling asked for and its placeholder, so that a repeat skips the key.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> by_name;

    std::string get(std::string_view prefix, std::string_view name);
};

// The three tables of one diagnostics text.
struct Tables {
    Placeholders people;  // "Person"
    Placeholders sites;   // "Site"
    Placeholders texts;   // "Text"
};

// One name to replace in the final text and what replaces it.
struct Replacement {
    std::string name;
    std::string placeholder;
};

// Byte offsets where `name` stands in `text` as a whole word (no letter or digit on either side).
std::vector<std::size_t> word_matches(std::string_view text, std::string_view name);
// Appends (trimmed name, placeholder) unless the trimmed name is shorter than two characters or all
// ASCII digits.
void add_replacement(std::vector<Replacement>& list, std::string_view name, std::string placeholder);
// Replaces every whole-word occurrence of each name (ASCII case ignored), longest names first.
std::string replace_names(std::string text, std::vector<Replacement> list);

}  // namespace crewlark::diagnostics
