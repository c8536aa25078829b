#pragma once
// The keys under which every spelling of a person or a job site is filed, and the table of
// display spellings chosen for those keys.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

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

// Key (person key or site group key) to the spelling shown for it.
class Names {
public:
    // Records a spelling for the key; the longest (then the most accented, then the first) wins.
    void add(std::string_view key, std::string_view spelling);
    // Stores the display text for the key as given, replacing any earlier one.
    void set(std::string_view key, std::string display);
    // The stored display text, or the key itself when none is stored.
    std::string display(std::string_view key) const;
    // Whether a display text is stored for the key.
    bool contains(std::string_view key) const;
    // Every stored key and display text, in key order.
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace crewlark::identity
