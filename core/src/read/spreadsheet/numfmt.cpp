/*
 * Sorts number formats into plain numbers, dates and elapsed times. code_kind scans a format
 * code's first section character by character, format_kind falls back on the built-in id when the
 * code shows no date, and style_kinds applies this to a workbook's styles in order, so that a
 * style's index also finds its kind.
 */
#include "read/spreadsheet/numfmt.hpp"

namespace crewlark::read::numfmt {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The word must be given in lower case, as only the text is folded.
bool starts_with_folded(std::string_view s, std::string_view word) {
    if (s.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(s[i]) != word[i]) return false;
    return true;
}

// "[h]", "[hh]", "[mm]", "[ss]": one of h, m, s repeated.
bool is_elapsed(std::string_view inner) {
    if (inner.empty()) return false;
    const char first = lower(inner[0]);
    if (first != 'h' && first != 'm' && first != 's') return false;
    for (char c : inner)
        if (lower(c) != first) return false;
    return true;
}

}  // namespace

Kind builtin_kind(uint32_t id) {
    if (id == 46) return Kind::Duration;
    if ((id >= 14 && id <= 22) || id == 45 || id == 47) return Kind::Date;
    return Kind::Plain;
}

Kind code_kind(std::string_view code) {
    bool date = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') break;
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            // An unclosed quote ends the scan, and the letters seen before it still decide.
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown or repeated as written
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos) break;
            // An elapsed unit decides at once, even after date letters: "d [hh]:mm" is a duration.
            if (is_elapsed(code.substr(i + 1, end - i - 1))) return Kind::Duration;
            // The jump keeps letters inside brackets from counting, so the d in "[Red]0.00" makes
            // no date.
            i = end;  // colours, conditions and locale tags
        } else if (starts_with_folded(code.substr(i), "general")) {
            i += 6;
        } else {
            const char l = lower(c);
            if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's') date = true;
        }
    }
    return date ? Kind::Date : Kind::Plain;
}

Kind format_kind(uint32_t id, std::string_view code) {
    const Kind by_code = code_kind(code);
    return by_code == Kind::Plain ? builtin_kind(id) : by_code;
}

std::vector<Kind> style_kinds(const std::vector<uint16_t>& style_formats, const std::map<uint16_t, std::string>& codes) {
    std::map<uint16_t, Kind> classified;
    std::vector<Kind> kinds;
    kinds.reserve(style_formats.size());
    for (const uint16_t id : style_formats) {
        // Plain only holds the place: a fresh entry is classified just below, and later styles
        // with the same id reuse the result.
        auto [at, fresh] = classified.try_emplace(id, Kind::Plain);
        if (fresh) {
            const auto code = codes.find(id);
            at->second = format_kind(id, code == codes.end() ? std::string_view() : std::string_view(code->second));
        }
        kinds.push_back(at->second);
    }
    return kinds;
}

}  // namespace crewlark::read::numfmt
