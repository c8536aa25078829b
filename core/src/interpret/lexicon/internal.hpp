#pragma once
// The built-in data and the sets built from it that only the vocabulary's own files and its tests use.

#include <span>
#include <string_view>

#include "crewlark/lexicon.hpp"

namespace crewlark::lexicon {

// One row of the nickname table.
struct NicknamePair {
    std::string_view nickname;
    std::span<const std::string_view> full_names;
};

namespace detail {
const WordSet& first_names();
const WordSet& surnames();
const WordSet& common_surnames();
const WordSet& unstaffed_words();
}  // namespace detail

// Keys of the first-name list.
inline constexpr SharedWordSet FIRST_NAMES{&detail::first_names};
// Keys of the surname list.
inline constexpr SharedWordSet SURNAMES{&detail::surnames};
// Words that say nobody is on a job yet ("tbd", "open", "need a guy", ...), as stored.
inline constexpr SharedWordSet UNSTAFFED_WORDS{&detail::unstaffed_words};

// ---- Built-in data ----

// The built-in first-name list: "#" comment lines, then one lower-case name per line, alphabetical.
std::string_view first_name_list();
// The built-in surname list: a "#" comment line, then one lower-case surname per line, most common first.
std::string_view surname_list();

// The word tables, in their stored order.
std::span<const std::string_view> street_suffix_words();  // 37 words
std::span<const std::string_view> job_word_table();       // 147 words
std::span<const std::string_view> unstaffed_word_table(); // 22 words
std::span<const NicknamePair> nickname_table();           // 98 pairs

// ---- Building sets ----

// The keys of a list text: lines split at line feeds, trimmed; empty and "#" lines skipped.
WordSet data_set(std::string_view text);
// The words exactly as given, with no trimming or keying.
WordSet word_set(std::span<const std::string_view> words);

// ---- Word tests ----

// Whether a key names the contractor's own premises ("shop", "the yard", "main office").
bool is_internal_location(std::string_view key);
// Whether a key says the day is spent travelling ("travel", "drive to ...", "viaje a obra").
bool is_travel(std::string_view key);

}  // namespace crewlark::lexicon
