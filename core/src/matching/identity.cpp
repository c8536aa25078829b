/*
 * Turns written names into comparison keys and picks which spelling to show for a key. The key
 * functions drop differences that should not separate two names, while Tally counts every spelling
 * of a key and Names keeps just one. Where spellings compete, both weigh them by spelling_weight.
 */
#include "matching/identity.hpp"

#include <array>
#include <utility>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::identity {

namespace {

bool is_edge_mark(char c) { return c == ',' || c == '-' || c == '.' || c == '*'; }

// Street and direction words have several common spellings; the site key keeps one of each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kFolds = {{
    {"av", "ave"},          {"avenue", "ave"},    {"street", "st"},      {"road", "rd"},
    {"drive", "dr"},        {"lane", "ln"},       {"court", "ct"},       {"place", "pl"},
    {"highway", "hwy"},     {"circle", "cir"},    {"terrace", "ter"},    {"trail", "trl"},
    {"square", "sq"},       {"suite", "ste"},     {"parkway", "pkwy"},   {"boulevard", "blvd"},
    {"building", "bldg"},   {"apartment", "apt"}, {"apartments", "apts"}, {"mount", "mt"},
    {"north", "n"},         {"south", "s"},       {"east", "e"},         {"west", "w"},
}};

// Compares whole words only, so "streets" is left as it is; a word outside the table comes back
// unchanged.
std::string_view fold_word(std::string_view word) {
    for (const auto& [from, to] : kFolds)
        if (word == from) return to;
    return word;
}


}  // namespace

// Marks are stripped from the two ends only, so "*J.-Paul." becomes "j.-paul" with its inner marks
// kept. A text made of nothing but marks gives an empty key.
std::string person_key(std::string_view text) {
    const std::string cleaned = text::clean(text);
    std::string_view s = cleaned;
    while (!s.empty() && is_edge_mark(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_edge_mark(s.back())) s.remove_suffix(1);
    return unicode::to_lower(s);
}

// The words "the", "north", "street" give "n st". "the" is dropped wherever it stands, so a text
// with no other word gives an empty key.
std::string site_key(std::string_view text) {
    std::string out;
    for (const auto& word : text::tokens(text)) {
        if (word == "the") continue;
        if (!out.empty()) out.push_back(' ');
        out.append(fold_word(word));
    }
    return out;
}

// Counts code points rather than bytes: "césar" weighs 5 characters, 1 of them non-ASCII, though
// it takes 6 bytes in UTF-8.
SpellingWeight spelling_weight(std::string_view s) {
    SpellingWeight w;
    for (std::size_t i = 0; i < s.size();) {
        auto d = unicode::decode_at(s, i);
        ++w.chars;
        if (d.cp > 127) ++w.non_ascii;
        i += d.len;
    }
    return w;
}

// Spellings are compared after cleaning, and new ones go to the end, so the list keeps the order
// of first appearance that settles ties in best and fullest.
void Tally::add(const std::string& key, std::string_view spelling, std::size_t times) {
    std::string cleaned = text::clean(spelling);
    auto& list = by_key_[key];
    for (auto& s : list)
        if (s.text == cleaned) {
            s.times += times;
            return;
        }
    list.push_back({std::move(cleaned), times});
}

// The count decides first and the weight only breaks ties. With counts 2, 3 and 3, the second
// spelling replaces the first, and the third wins only if its weight beats the second's. An
// unknown key comes back as its own spelling with a count of 0.
Tally::Spelling Tally::best(const std::string& key) const {
    const auto it = by_key_.find(key);
    if (it == by_key_.end() || it->second.empty()) return {key, 0};
    const Spelling* best = &it->second.front();
    SpellingWeight best_weight = spelling_weight(best->text);
    for (const auto& s : it->second) {
        if (&s == best || s.times < best->times) continue;
        const SpellingWeight w = spelling_weight(s.text);
        if (s.times > best->times || w.beats(best_weight)) {
            best = &s;
            best_weight = w;
        }
    }
    return *best;
}

// Ignores the counts: a spelling seen once wins over one seen ten times if its weight beats it.
std::string Tally::fullest(const std::string& key) const {
    const auto it = by_key_.find(key);
    if (it == by_key_.end() || it->second.empty()) return key;
    const Spelling* best = &it->second.front();
    SpellingWeight best_weight = spelling_weight(best->text);
    for (const auto& s : it->second) {
        const SpellingWeight w = spelling_weight(s.text);
        if (w.beats(best_weight)) {
            best = &s;
            best_weight = w;
        }
    }
    return best->text;
}

// Keeps one spelling per key, replaced only by one that beats it, so on a tie the earlier stays.
void Names::add(std::string_view key, std::string_view spelling) {
    std::string cleaned = text::clean(spelling);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(cleaned));
        return;
    }
    if (cleaned == it->second) return;  // the same spelling again (the common case) cannot beat itself
    if (spelling_weight(cleaned).beats(spelling_weight(it->second))) it->second = std::move(cleaned);
}

// Replaces the display whatever its weight. A later add can still replace it with a spelling that
// beats it.
void Names::set(std::string_view key, std::string display) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(display));
    else
        it->second = std::move(display);
}

// An unknown key is shown as itself, so callers get a text without asking contains first.
std::string Names::display(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? std::string(key) : it->second;
}

bool Names::contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

}  // namespace crewlark::identity
