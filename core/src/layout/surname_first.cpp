// Whether «Lee, John» names one person written surname first or two people, judged once per sheet.

#include <optional>
#include <utility>

#include "crewlark/cells.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

namespace {

// The surname and the first name of «Surname, First»: one comma between one known surname and one
// known first name, and nothing else.
std::optional<std::pair<std::string, std::string>> surname_and_first(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return std::nullopt;
    auto left = text::tokens(text.substr(0, comma));
    auto right = text::tokens(text.substr(comma + 1));
    if (left.size() != 1 || right.size() != 1 || !lexicon::is_surname(left.front()) ||
        !lexicon::is_first_name(right.front()))
        return std::nullopt;
    return std::pair{std::move(left.front()), std::move(right.front())};
}

bool is_word_byte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether `words` stands in a text key as whole words.
bool has_words(std::string_view key, std::string_view words) {
    for (auto at = key.find(words); at != std::string_view::npos; at = key.find(words, at + 1)) {
        const auto end = at + words.size();
        if ((at == 0 || !is_word_byte(key[at - 1])) && (end == key.size() || !is_word_byte(key[end]))) return true;
    }
    return false;
}

// Each «surname, first» pair of known names around a comma in a text key (the people side of a
// calendar line, a crew's members): the two words as "first surname", the way round it would be
// written elsewhere.
void reversed_pairs(std::string_view key, std::vector<std::string>& out) {
    auto word_byte = [](char c) { return is_word_byte(c) || c == '\''; };
    for (auto comma = key.find(','); comma != std::string_view::npos; comma = key.find(',', comma + 1)) {
        std::size_t start = comma;
        while (start > 0 && word_byte(key[start - 1])) --start;
        std::size_t from = comma + 1;
        while (from < key.size() && key[from] == ' ') ++from;
        std::size_t end = from;
        while (end < key.size() && word_byte(key[end])) ++end;
        if (start == comma || end == from) continue;
        std::string surname(key.substr(start, comma - start));
        std::string first(key.substr(from, end - from));
        std::erase(surname, '\'');
        std::erase(first, '\'');
        if (lexicon::is_surname(surname) && lexicon::is_first_name(first)) out.push_back(first + " " + surname);
    }
}

}  // namespace

SurnameFirst SurnameFirst::of(const std::vector<std::string>& texts, const TextFactTable& facts) {
    SurnameFirst out;
    // Text keys keep the comma, so most texts are passed over without looking at a word.
    std::size_t written = 0;            // texts that write a name surname first
    std::vector<std::string> reversed;  // those names as "first surname"
    for (std::size_t id = 0; id < texts.size() && id < facts.size(); ++id) {
        if (facts[id].key.find(',') == std::string::npos) continue;
        const std::size_t before = reversed.size();
        reversed_pairs(facts[id].key, reversed);
        if (reversed.size() > before) ++written;
    }
    if (written == 0) return out;

    // The texts that name someone: a known first name among their words.
    std::size_t naming = 0;
    for (std::size_t id = 0; id < texts.size() && id < facts.size(); ++id) {
        const auto& key = facts[id].key;
        if (key.empty()) continue;
        for (const auto& word : text::tokens(key))
            if (lexicon::is_first_name(word)) {
                ++naming;
                break;
            }
    }
    out.sheet_wide = 2 * written > naming;
    if (out.sheet_wide) return out;
    for (const auto& words : reversed) {
        if (out.elsewhere.contains(words)) continue;
        for (std::size_t id = 0; id < texts.size() && id < facts.size(); ++id)
            if (has_words(facts[id].key, words)) {
                out.elsewhere.insert(words);
                break;
            }
    }
    return out;
}

bool SurnameFirst::one_person(std::string_view text) const {
    if (!sheet_wide && elsewhere.empty()) return false;  // most sheets: no text is judged at all
    const auto names = surname_and_first(text);
    return names && (sheet_wide || elsewhere.contains(names->second + " " + names->first));
}

cells::Parsed people_in(const SheetCtx& ctx, std::string_view text) {
    cells::Parsed parsed = cells::parse_cell(text, cells::Mode::People);
    if (!ctx.surname_first.one_person(text)) return parsed;
    // Only the two names and the comma: a cell that says more (a time, a note) is read as written.
    auto plain = [](const cells::Item& item) { return !item.note && !item.span && !item.part; };
    if (parsed.items.size() != 2 || !plain(parsed.items[0]) || !plain(parsed.items[1]) || parsed.status ||
        parsed.span || parsed.part || parsed.note || parsed.open_slot || parsed.inactive)
        return parsed;
    parsed.items.pop_back();
    parsed.items[0].text = text::clean(text);
    return parsed;
}

}  // namespace crewlark::layout
