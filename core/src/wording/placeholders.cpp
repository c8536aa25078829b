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

// The code point that starts at byte `i`, with ASCII answered without a lookup.
bool letter_or_digit_at(std::string_view s, std::size_t i, std::size_t& len) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        len = 1;
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               is_letter_or_digit(c);
    }
    const auto d = unicode::decode_at(s, i);
    len = d.len;
    return is_letter_or_digit(d.cp);
}

// Calls `take` with each word of the text: each maximal run of letters and digits.
template <typename F>
void for_each_word(std::string_view text, F&& take) {
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
        const bool inside = letter_or_digit_at(text, i, len);
        if (inside && start == std::string_view::npos) start = i;
        if (!inside && start != std::string_view::npos) {
            take(text.substr(start, i - start));
            start = std::string_view::npos;
        }
    }
    if (start != std::string_view::npos) take(text.substr(start));
}

// Whether a name may stand in a text as a whole word, judged by the text's words alone: each word
// of the name (each run of letters and digits) then stands in the text as one of its words, since
// the bytes around it in the name, or the text's boundaries, end it there too. A name that is not
// UTF-8 is always searched for.
template <typename Words>
bool may_stand_in(std::string_view name, const Words& words) {
    if (!unicode::is_valid_utf8(name)) return true;
    bool all = true;
    for_each_word(name, [&](std::string_view word) { all = all && words.contains(word); });
    return all;
}

}  // namespace

std::string Placeholders::get(std::string_view prefix, std::string_view name) {
    // A schedule writes each name many times: its key is worked out once per spelling.
    if (const auto seen = by_name.find(name); seen != by_name.end()) return seen->second;
    auto key = text::key(name);
    auto it = by_key.find(key);
    if (it == by_key.end()) it = by_key.emplace(std::move(key), fmt::format("{} {}", prefix, by_key.size() + 1)).first;
    by_name.emplace(std::string(name), it->second);
    return it->second;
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
    // Most names of a large schedule (every note, every job) never stand in the text. A name stands
    // only where the text has each of its words, so the words the text holds (and every placeholder
    // written into it adds) let those names pass without a search: the pass stays linear in the
    // text and the list.
    std::string lowered = ascii_lower(text);
    std::unordered_set<std::string, NameHash, std::equal_to<>> words;
    auto add_words = [&words](std::string_view s) { for_each_word(s, [&](std::string_view w) { words.emplace(w); }); };
    add_words(lowered);
    // Every assignment lists its names again; a repeat finds nothing left to replace unless its own
    // placeholder holds the name as a word (then, as the rules say, it is applied once more).
    std::unordered_set<std::string> applied;
    for (const auto& entry : list) {
        const std::string name = ascii_lower(entry.name);
        const bool repeat = !applied.insert(entry.name + '\0' + entry.placeholder).second;
        if (repeat && word_matches(ascii_lower(entry.placeholder), name).empty()) continue;
        if (!may_stand_in(name, words)) continue;
        const auto matches = word_matches(lowered, name);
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
        lowered = ascii_lower(text);
        add_words(ascii_lower(entry.placeholder));
    }
    return text;
}

}  // namespace crewlark::diagnostics
