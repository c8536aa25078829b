#pragma once
// Text keys: the normalisations through which the engine compares texts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::text {

// The dashes offices set between two parts of a text, with a space either side: the hyphen, the en
// dash and the em dash («Oak St - bring ladder», «Encargado – Rubén»).
inline constexpr std::array<std::string_view, 3> kSpacedDashes{" - ", " \u2013 ", " \u2014 "};

// Runs of White_Space become one space; white space at both ends goes. Everything else is kept.
std::string clean(std::string_view s);
// Canonical decomposition with every Mark character dropped ("é" -> "e"; "ß", "ø", "ﬁ" unchanged).
std::string fold_accents(std::string_view s);
// clean, then fold_accents, then full lower-casing: the key of every word-list lookup.
std::string key(std::string_view s);
// The words of key(s): runs of word characters; apostrophes (' and ’) inside are dropped.
std::vector<std::string> tokens(std::string_view s);

// Drops every leading / trailing / leading-and-trailing byte that is one of the ASCII `chars`.
std::string_view strip_front(std::string_view s, std::string_view chars);
std::string_view strip_back(std::string_view s, std::string_view chars);
std::string_view strip(std::string_view s, std::string_view chars);

// The text without its parts in round or square brackets, nested ones included; an unmatched closing
// bracket is kept.
std::string without_brackets(std::string_view s);

}  // namespace crewlark::text
