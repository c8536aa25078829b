/*
 * Brings text into forms that can be compared: clean trims and collapses white space, key also
 * drops accents and case, and tokens splits a key into words. ASCII text takes a one-pass
 * shortcut, which must give the same result as the Unicode route. The strip functions compare
 * single bytes, so their character sets must be ASCII.
 */
#include "crewlark/text.hpp"

#include "crewlark/unicode.hpp"

namespace crewlark::text {

namespace {

// Gathers the bits of all bytes, so the top bit is set if any byte had it. An empty text counts as
// ASCII.
bool is_ascii(std::string_view s) {
    unsigned char any = 0;
    for (char c : s) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// The ASCII White_Space characters: tab to carriage return, and space.
bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// clean and key of an ASCII text (nearly every cell) in one pass: ASCII has nothing to decompose, and
// lower-casing it needs no Unicode tables.
std::string clean_ascii(std::string_view s, bool lower) {
    // The output can't outgrow the input, since a written space stands for at least one that was
    // read.
    std::string out(s.size(), '\0');
    std::size_t n = 0;
    bool space_pending = false;
    for (char c : s) {
        if (is_ascii_space(c)) {
            // White space is only noted here and written before the next visible character, so
            // leading and trailing runs vanish: "  A \t B " becomes "A B", or "a b" when lowering.
            space_pending = n > 0;
            continue;
        }
        if (space_pending) out[n++] = ' ';
        space_pending = false;
        out[n++] = lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    out.resize(n);
    return out;
}

}  // namespace

// Visible characters are copied as their original bytes, so malformed sequences pass through
// unchanged.
std::string clean(std::string_view s) {
    if (is_ascii(s)) return clean_ascii(s, false);
    std::string out;
    out.reserve(s.size());
    bool space_pending = false;
    for (std::size_t i = 0; i < s.size();) {
        auto d = unicode::decode_at(s, i);
        if (unicode::is_white_space(d.cp)) {
            space_pending = !out.empty();
        } else {
            if (space_pending) out.push_back(' ');
            space_pending = false;
            out.append(s.substr(i, d.len));
        }
        i += d.len;
    }
    return out;
}

// Decomposing first splits an accented letter into its base and combining marks, and the marks are
// then dropped: "é" becomes "e". A letter without a decomposition, such as "ø", stays.
std::string fold_accents(std::string_view s) {
    if (is_ascii(s)) return std::string(s);
    std::string decomposed = unicode::nfd(s);
    std::string out;
    out.reserve(decomposed.size());
    for (std::size_t i = 0; i < decomposed.size();) {
        auto d = unicode::decode_at(decomposed, i);
        if (!unicode::is_mark(d.cp)) out.append(decomposed, i, d.len);
        i += d.len;
    }
    return out;
}

std::string key(std::string_view s) {
    if (is_ascii(s)) return clean_ascii(s, true);
    return unicode::to_lower(fold_accents(clean(s)));
}

// Apostrophes are skipped without ending a word, and other characters that aren't word characters
// separate: "O'Brien-Smith" gives "obrien" and "smith". Repeated words are kept.
std::vector<std::string> tokens(std::string_view s) {
    const std::string k = key(s);
    std::vector<std::string> out;
    std::string word;
    for (std::size_t i = 0; i < k.size();) {
        auto d = unicode::decode_at(k, i);
        if (unicode::is_word_char(d.cp)) {
            word.append(k, i, d.len);
        } else if (d.cp != U'\'' && d.cp != U'\u2019') {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is emptied before the next word.
            word.clear();
        }
        i += d.len;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

namespace {

// The sets are a few characters long: a plain loop costs less than a library search per character.
bool one_of(char c, std::string_view chars) {
    for (char x : chars)
        if (x == c) return true;
    return false;
}

}  // namespace

std::string_view strip_front(std::string_view s, std::string_view chars) {
    while (!s.empty() && one_of(s.front(), chars)) s.remove_prefix(1);
    return s;
}

std::string_view strip_back(std::string_view s, std::string_view chars) {
    while (!s.empty() && one_of(s.back(), chars)) s.remove_suffix(1);
    return s;
}

std::string_view strip(std::string_view s, std::string_view chars) { return strip_back(strip_front(s, chars), chars); }

// Drops bracketed parts, nested ones included, but not the spaces around them. Round and square
// brackets close each other, an unclosed one drops the rest of the text, and a closing one without
// a partner is kept: "Ann (lead) x)" gives "Ann  x)".
std::string without_brackets(std::string_view s) {
    std::string out;
    int depth = 0;
    for (char ch : s) {
        if (ch == '(' || ch == '[') ++depth;
        else if ((ch == ')' || ch == ']') && depth > 0) --depth;
        else if (depth == 0) out.push_back(ch);
    }
    return out;
}

}  // namespace crewlark::text
