#include <algorithm>
#include <fmt/format.h>
#include <unordered_set>

#include "wording/placeholders.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::diagnostics {

namespace {

bool is_letter_or_digit(char32_t cp) { return unicode::is_alphabetic(cp) || unicode::is_numeric(cp); }

// The code point that ends just before byte `end` (end > 0).
char32_t code_point_before(std::string_view s, std::size_t end) {
    std::size_t start = end - 1;
    // Step back over at most three continuation bytes to the start of the character.
    for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++i) --start;
    const auto decoded = unicode::decode_at(s, start);
    return start + decoded.len == end ? decoded.cp : U'\uFFFD';
}

// Only A to Z are lowered, so every byte keeps its place and other capitals stay as written.
std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string Placeholders::get(std::string_view prefix, std::string_view name) {
    auto key = text::key(name);
    if (const auto it = by_key.find(key); it != by_key.end()) return it->second;
    auto placeholder = fmt::format("{} {}", prefix, by_key.size() + 1);
    by_key.emplace(std::move(key), placeholder);
    return placeholder;
}

std::vector<std::size_t> word_matches(std::string_view text, std::string_view name) {
    std::vector<std::size_t> out;
    if (name.empty()) return out;
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + name.size())) {
        const std::size_t end = at + name.size();
        const bool open_before = at == 0 || !is_letter_or_digit(code_point_before(text, at));
        const bool open_after = end == text.size() || !is_letter_or_digit(unicode::decode_at(text, end).cp);
        if (open_before && open_after) out.push_back(at);
    }
    return out;
}

void add_replacement(std::vector<Replacement>& list, std::string_view name, std::string placeholder) {
    const auto trimmed = unicode::trim(name);
    if (unicode::length(trimmed) < 2) return;
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    list.push_back({std::string(trimmed), std::move(placeholder)});
}

std::string replace_names(std::string text, std::vector<Replacement> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Replacement& a, const Replacement& b) { return a.name.size() > b.name.size(); });
    // Every assignment lists its names again; a repeat finds nothing left to replace unless its own
    // placeholder holds the name as a word (then, as the rules say, it is applied once more).
    std::unordered_set<std::string> applied;
    for (const auto& entry : list) {
        const std::string name = ascii_lower(entry.name);
        const bool repeat = !applied.insert(entry.name + '\0' + entry.placeholder).second;
        if (repeat && word_matches(ascii_lower(entry.placeholder), name).empty()) continue;
        const auto matches = word_matches(ascii_lower(text), name);
        if (matches.empty()) continue;
        std::string next;
        next.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t at : matches) {
            next.append(text, from, at - from);
            next += entry.placeholder;
            from = at + name.size();
        }
        next.append(text, from);
        text = std::move(next);
    }
    return text;
}

}  // namespace crewlark::diagnostics
