/*
 * Decodes, checks and converts UTF-8, and classifies code points with ICU's property data.
 * decode_at is the base for most loops here: it reports a code point and its byte length, with
 * U+FFFD for malformed input, so walking over bad text still moves on. Normalising and full case
 * mapping go through transform, which converts to UTF-16 for ICU and back. Lengths are handed to
 * ICU as int32_t, so a text must be shorter than 2 GiB.
 */
#include "crewlark/unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <vector>

namespace crewlark::unicode {

// The index must lie inside the text. U8_NEXT moves on by at least one byte even for a malformed
// sequence, which is why callers can add len without risking an endless loop.
Decoded decode_at(std::string_view s, std::size_t i) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    auto pos = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(bytes, pos, length, c);
    if (c < 0) c = 0xFFFD;
    return {static_cast<char32_t>(c), static_cast<std::size_t>(pos) - i};
}

void append_utf8(std::string& out, char32_t cp) {
    // Surrogates and values beyond the Unicode range have no UTF-8 form, so they are written as
    // U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 takes this branch: its upper bits give 0xC3 and its low six bits 0xA9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Counts code points, not visible characters: an "e" followed by a combining accent counts as 2.
std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += decode_at(s, i).len) ++n;
    return n;
}

std::string to_valid_utf8(std::string_view s) {
    if (is_valid_utf8(s)) return std::string(s);
    std::string out;
    // U+FFFD takes three bytes and can replace a single bad one, so the result may grow past the
    // input; the extra room covers a few of these.
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size();) {
        const auto decoded = decode_at(s, i);
        append_utf8(out, decoded.cp);
        i += decoded.len;
    }
    return out;
}

// Stops at the first malformed sequence. An empty text is valid.
bool is_valid_utf8(std::string_view s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    int32_t pos = 0;
    while (pos < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, pos, length, c);
        if (c < 0) return false;
    }
    return true;
}

bool is_white_space(char32_t cp) {
    // Most characters the engine looks at are ASCII; answering those here skips ICU's property lookup.
    if (cp < 0x80) return cp == U' ' || (cp >= U'\t' && cp <= U'\r');
    return u_isUWhiteSpace(static_cast<UChar32>(cp));
}
bool is_alphabetic(char32_t cp) { return u_isUAlphabetic(static_cast<UChar32>(cp)); }

// The mask covers all three mark categories: nonspacing, spacing and enclosing.
bool is_mark(char32_t cp) {
    return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_M_MASK) != 0;
}

// Narrower than is_numeric, which also takes letter numbers and fractions: "½" is numeric but not
// a decimal digit.
bool is_decimal_digit(char32_t cp) { return u_charType(static_cast<UChar32>(cp)) == U_DECIMAL_DIGIT_NUMBER; }

bool is_numeric(char32_t cp) {
    return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_N_MASK) != 0;
}

bool is_letter(char32_t cp) {
    return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_L_MASK) != 0;
}

// The underscore is not a word character here, unlike in a regular expression's \w.
bool is_word_char(char32_t cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return is_alphabetic(cp) || is_numeric(cp);
}

namespace {

std::u16string to_utf16(std::string_view s) {
    std::u16string out;
    // No sequence yields more UTF-16 units than it had bytes, so this reservation is enough.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto d = decode_at(s, i);
        i += d.len;
        if (d.cp < 0x10000) {
            out.push_back(static_cast<char16_t>(d.cp));
        } else {
            // A code point above U+FFFF needs a surrogate pair in UTF-16.
            out.push_back(static_cast<char16_t>(U16_LEAD(d.cp)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(d.cp)));
        }
    }
    return out;
}

std::string to_utf8(const char16_t* s, std::size_t n) {
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n;) {
        UChar32 c = 0;
        U16_NEXT(s, i, n, c);
        // U16_NEXT hands back an unpaired surrogate as it is, and append_utf8 then turns it into
        // U+FFFD.
        append_utf8(out, static_cast<char32_t>(c));
    }
    return out;
}

// Runs one ICU string transform that may need a second pass with a larger buffer.
template <typename Fn>
std::string transform(std::string_view s, Fn fn) {
    // fn must follow ICU's convention: write at most the given capacity and return the full length
    // the result needs, even when it doesn't fit.
    if (s.empty()) return {};
    std::u16string src = to_utf16(s);
    // Leaves room for growth in the first pass: 10 units get a buffer of 10 + 5 + 8 = 23.
    std::vector<char16_t> dest(src.size() + src.size() / 2 + 8);
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = fn(dest.data(), static_cast<int32_t>(dest.size()), src, &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        // n now holds the length that was needed; the extra unit leaves room for a terminator.
        dest.assign(static_cast<std::size_t>(n) + 1, 0);
        // ICU functions return at once when handed a failure code, so it has to be reset before
        // the second call.
        err = U_ZERO_ERROR;
        n = fn(dest.data(), static_cast<int32_t>(dest.size()), src, &err);
    }
    // On any other failure the text comes back unchanged, so callers get no sign of the error.
    if (U_FAILURE(err)) return std::string(s);
    return to_utf8(dest.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string nfd(std::string_view s) {
    UErrorCode init = U_ZERO_ERROR;
    // A shared instance owned by ICU, which must not be closed here.
    const UNormalizer2* norm = unorm2_getNFDInstance(&init);
    if (U_FAILURE(init)) return std::string(s);
    return transform(s, [norm](char16_t* dest, int32_t cap, const std::u16string& src, UErrorCode* err) {
        return unorm2_normalize(norm, reinterpret_cast<const UChar*>(src.data()), static_cast<int32_t>(src.size()),
                                reinterpret_cast<UChar*>(dest), cap, err);
    });
}

// ASCII text is lowered in place without ICU. For the rest, the empty locale name selects ICU's
// root rules, so the result doesn't depend on the machine's language settings.
std::string to_lower(std::string_view s) {
    bool ascii = true;
    for (char c : s) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    return transform(s, [](char16_t* dest, int32_t cap, const std::u16string& src, UErrorCode* err) {
        return u_strToLower(reinterpret_cast<UChar*>(dest), cap, reinterpret_cast<const UChar*>(src.data()),
                            static_cast<int32_t>(src.size()), "", err);
    });
}

// The result can be longer than the input: "ß" becomes "SS".
std::string to_upper(std::string_view s) {
    return transform(s, [](char16_t* dest, int32_t cap, const std::u16string& src, UErrorCode* err) {
        return u_strToUpper(reinterpret_cast<UChar*>(dest), cap, reinterpret_cast<const UChar*>(src.data()),
                            static_cast<int32_t>(src.size()), "", err);
    });
}

// Returns a view into s, so the result lives only as long as the text behind it.
std::string_view trim(std::string_view s) {
    // Most texts begin and end with a visible ASCII character: nothing to trim, nothing to decode.
    auto visible_ascii = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
    if (s.empty() || (visible_ascii(s.front()) && visible_ascii(s.back()))) return s;
    std::size_t begin = 0;
    while (begin < s.size()) {
        auto d = decode_at(s, begin);
        if (!is_white_space(d.cp)) break;
        begin += d.len;
    }
    // Walk back from the end one code point at a time, so a long text costs only its white-space tail.
    std::size_t end = s.size();
    // Each round steps back over at most three continuation bytes to find a lead byte. For "é" and
    // a no-break space (C3 A9 C2 A0), start goes from 3 to 2, the two bytes decode as white space
    // and end becomes 2; the next round finds "é" and stops.
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        auto d = decode_at(s, start);
        if (start + d.len != end) {
            // A malformed tail: it decodes as U+FFFD, which is not white space.
            break;
        }
        if (!is_white_space(d.cp)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

// True for an empty text as well as for one of white space alone.
bool is_blank(std::string_view s) { return trim(s).empty(); }

}  // namespace crewlark::unicode
