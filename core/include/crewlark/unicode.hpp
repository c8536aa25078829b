#pragma once
// Unicode character data and UTF-8 handling for the engine, on ICU.
// Everything here is locale-free: case mapping uses the root locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace crewlark::unicode {

// One decoded code point and the number of bytes it took; invalid bytes decode as U+FFFD.
struct Decoded {
    char32_t cp;
    std::size_t len;
};

// Decodes the code point that starts at byte `i` of `s` (i < s.size()).
Decoded decode_at(std::string_view s, std::size_t i);
// Appends the UTF-8 form of `cp` to `out`.
void append_utf8(std::string& out, char32_t cp);
// Number of code points in `s`.
std::size_t length(std::string_view s);
// True when `s` is well-formed UTF-8.
bool is_valid_utf8(std::string_view s);
// `s` as well-formed UTF-8: each ill-formed sequence (maximal subpart) becomes U+FFFD, as `decode_at`
// reads it. The one repair of bad bytes: the readers (with their note), the diagnostics text and what
// is written for a client that refuses bad bytes (JSON, XML, CSV) all go through here.
std::string to_valid_utf8(std::string_view s);

// The Unicode White_Space property.
bool is_white_space(char32_t cp);
// The Unicode Alphabetic property.
bool is_alphabetic(char32_t cp);
// General category M (Mn, Mc, Me).
bool is_mark(char32_t cp);
// General category Nd (decimal digits of any script).
bool is_decimal_digit(char32_t cp);
// General category Nd, Nl or No.
bool is_numeric(char32_t cp);
// General category L (any letter).
bool is_letter(char32_t cp);
// An ASCII letter or digit, or Alphabetic, or Nd/Nl/No: what makes up a word.
bool is_word_char(char32_t cp);

// Canonical decomposition (NFD) of UTF-8 text.
std::string nfd(std::string_view s);
// Unicode default full lower-case mapping of the whole text (root locale).
std::string to_lower(std::string_view s);
// Unicode default full upper-case mapping of the whole text (root locale).
std::string to_upper(std::string_view s);

// Trims White_Space from both ends.
std::string_view trim(std::string_view s);
// True when `s` holds nothing but White_Space.
bool is_blank(std::string_view s);

}  // namespace crewlark::unicode
