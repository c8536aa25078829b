#include "interpret/classify.hpp"

#include <string>
#include <vector>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::classify {

namespace detail {

const pattern::Regex& job_number() {
    static const pattern::Regex re(R"((^|\s)(j|job|#|no\.?|wo|po)\s*-?\s*#?\d{2,}|^\d{2,}-\d{2,}(\s|$)|^#\d+)");
    return re;
}

const pattern::Regex& house_number() {
    static const pattern::Regex re(R"(^\d{1,6}[a-z]?\s+[a-z])");
    return re;
}

}  // namespace detail

namespace {

using Tokens = std::vector<std::string>;

bool has_ascii_digit(const Tokens& tokens) {
    for (const auto& t : tokens)
        for (char c : t)
            if (c >= '0' && c <= '9') return true;
    return false;
}

bool street_suffix_after_first(const Tokens& tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i)
        if (lexicon::STREET_SUFFIXES.contains(tokens[i])) return true;
    return false;
}

bool any_job_word(const Tokens& tokens) {
    for (const auto& t : tokens)
        if (lexicon::JOB_WORDS.contains(t)) return true;
    return false;
}

// "Lee's", "Lee’s", "the Joneses'": a possessive usually names the customer's place.
bool is_possessive(std::string_view text) {
    return text.find("'s") != std::string_view::npos || text.find("\u2019s") != std::string_view::npos ||
           text.ends_with("s'");
}

bool company_tokens(const Tokens& tokens) {
    for (const auto& t : tokens)
        if (lexicon::is_legal_suffix(t)) return tokens.size() >= 2;  // "LLC" alone names nobody
    if (tokens.size() < 2) return false;
    if (lexicon::is_trade_word(tokens.back())) return true;
    if (!lexicon::is_company_token(tokens.back())) return false;
    if (lexicon::is_first_name(tokens.front())) return false;  // "Anna Supply" is more likely a person
    for (const auto& t : tokens)
        if (lexicon::JOB_WORDS.contains(t) && !lexicon::is_company_token(t)) return false;  // "Kitchen Service"
    return true;
}

// Letters, spaces, apostrophes, periods and hyphens: the stuff of names. A combining mark counts
// with the letter it follows, so a name reads the same whether its accents come composed or not.
bool only_name_characters(std::string_view text) {
    bool after_letter = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto d = unicode::decode_at(text, i);
        i += d.len;
        if (unicode::is_alphabetic(d.cp)) {
            after_letter = true;
        } else if (unicode::is_mark(d.cp) && after_letter) {
            // stays attached to the letter before it
        } else if (d.cp == U' ' || d.cp == U'\'' || d.cp == U'\u2019' || d.cp == U'.' || d.cp == U'-') {
            after_letter = false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool is_company(std::string_view text) { return company_tokens(text::tokens(text)); }

float site_score(std::string_view text) {
    const std::string key = text::key(text);
    if (key.empty()) return 0.0f;
    if (lexicon::status_word(key) || lexicon::is_unstaffed_marker(key) || lexicon::part_word(key)) return 0.0f;
    if (lexicon::is_own_place(key)) return 0.95f;
    if (HOUSE_NUMBER.search(key)) return 0.95f;
    if (JOB_NUMBER.search(key)) return 0.9f;
    const Tokens tokens = text::tokens(text);
    if (tokens.empty()) return 0.0f;
    if (street_suffix_after_first(tokens) || any_job_word(tokens)) return 0.85f;
    if (is_possessive(text)) return 0.7f;
    if (lexicon::is_placeholder(key) || lexicon::crew_name(key)) return 0.05f;
    if (company_tokens(tokens)) return 0.3f;
    if (has_ascii_digit(tokens)) return 0.5f;
    const bool first = lexicon::is_first_name(tokens.front());
    const bool surname = lexicon::is_surname(tokens.front());
    if (first && !surname) return tokens.size() == 1 ? 0.1f : 0.15f;
    if (tokens.size() == 1 && surname) return first ? 0.3f : 0.45f;
    if (tokens.size() > 1 && first) return 0.15f;
    return 0.4f;
}

float person_score(std::string_view text) {
    const std::string key = text::key(text);
    if (key.empty() || key.size() > 40) return 0.0f;
    if (lexicon::status_word(key) || lexicon::is_unstaffed_marker(key) || lexicon::part_word(key) ||
        lexicon::is_own_place(key))
        return 0.0f;
    if (lexicon::is_placeholder(key)) return 0.8f;
    if (lexicon::crew_name(key)) return 0.6f;
    const Tokens tokens = text::tokens(text);
    if (company_tokens(tokens)) return 0.7f;
    if (tokens.empty() || tokens.size() > 4) return 0.05f;
    if (has_ascii_digit(tokens)) return 0.05f;
    if (HOUSE_NUMBER.search(key) || JOB_NUMBER.search(key)) return 0.05f;
    if (street_suffix_after_first(tokens)) return 0.1f;
    for (const auto& t : tokens)
        if (lexicon::JOB_WORDS.contains(t) && !lexicon::is_first_name(t) && !lexicon::is_surname(t)) return 0.1f;
    if (lexicon::is_first_name(tokens.front())) return tokens.size() == 1 ? 0.85f : 0.95f;
    // An initial and a surname ("J Alvarez"); an initial before a short unknown word falls through.
    if (tokens.front().size() == 1 && tokens.size() >= 2 &&
        (lexicon::is_surname(tokens[1]) || tokens[1].size() > 2))
        return 0.85f;
    if (tokens.size() >= 2 && lexicon::is_surname(tokens.back())) return 0.7f;
    if (tokens.size() == 1 && lexicon::is_surname(tokens.front())) return 0.45f;
    if (only_name_characters(text)) return 0.4f;
    return 0.1f;
}

EntityKind entity_kind(std::string_view text) {
    if (lexicon::is_placeholder(text::key(text))) return EntityKind::Placeholder;
    if (is_company(text)) return EntityKind::Company;
    return EntityKind::Other;
}

}  // namespace crewlark::classify
