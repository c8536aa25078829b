#include "interpret/classify.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Whether a key may hold what the number patterns look for: both need a digit, and an ASCII key's
// only digits are 0 to 9. Most keys (names, sites) hold none and are spared both patterns.
bool may_hold_number(std::string_view key) {
    return std::any_of(key.begin(), key.end(),
                       [](char c) { return (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80; });
}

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

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text holds the seven digits a phone number has at least: the cheap look before phone_at.
bool digits_for_phone(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return is_digit(c); }) >= 7;
}

// The work a trade firm sells, as the last word of its name («AB Concrete Pumping», «Capital Post
// Hole Boring», «Apex Plastering»): a person's name never ends in one.
bool is_trade_work(std::string_view token) {
    static constexpr std::string_view kWork[] = {
        "pumping", "boring", "drilling", "piling", "plastering", "scaffolding", "tiling", "rendering",
        "cladding", "guttering", "surfacing", "decorating", "decorators", "fencing", "joinery", "carpentry",
        "brickwork", "groundworks", "demolition", "drainage", "haulage", "hire", "cranes", "lifts",
        "elevators", "glaziers", "plumbers", "electricians", "roofers", "plasterers", "scaffolders"};
    return std::find(std::begin(kWork), std::end(kWork), token) != std::end(kWork);
}

// The name before a head count at its end («LaborMax x2», «Apex Plastering x 3», «Labourer ×2»),
// none when the text ends in no count.
std::optional<std::string_view> before_head_count(std::string_view key) {
    std::size_t end = key.size();
    while (end > 0 && is_digit(key[end - 1])) --end;
    if (end == key.size() || key.size() - end > 2) return std::nullopt;
    while (end > 0 && key[end - 1] == ' ') --end;
    std::size_t mark = 0;
    if (end >= 1 && key[end - 1] == 'x') mark = 1;
    else if (end >= 2 && key.substr(end - 2, 2) == "\u00d7") mark = 2;
    if (mark == 0 || end == mark || key[end - mark - 1] != ' ') return std::nullopt;
    const std::string_view name = unicode::trim(key.substr(0, end - mark));
    if (name.empty()) return std::nullopt;
    return name;
}

// Trades and their short forms as written in brackets after a name: «(carp)», «(elec)», «(lab)».
bool is_trade_mark(std::string_view key) {
    static constexpr std::string_view kShort[] = {
        "carp", "carps", "elec", "plumb", "plmb", "lab", "lbr", "app", "appr", "fore", "frmn", "super", "sup",
        "op", "oper", "paint", "ptr", "tile", "trim", "frame", "drywall", "dw", "hvac", "tech", "mech", "weld",
        "welder", "conc", "roof", "demo", "driver", "jman", "j/m", "jm", "fm", "mgr", "gc"};
    if (std::find(std::begin(kShort), std::end(kShort), key) != std::end(kShort)) return true;
    return lexicon::is_placeholder(key) || lexicon::is_trade_word(key);
}

// Whether digit groups have the shape of a phone number as offices write them: «555-1234»,
// «555-345-6789», «1 555 345 6789», «0412 345 678», «(02) 9876 5432», or ten or eleven digits run
// together. A job number run into another («4521-2231») has none of these shapes.
bool phone_groups(const std::vector<std::size_t>& g) {
    using G = std::vector<std::size_t>;
    static const G kShapes[] = {{3, 4}, {3, 3, 4}, {1, 3, 3, 4}, {4, 3, 3}, {2, 4, 4}, {10}, {11}};
    return std::find(std::begin(kShapes), std::end(kShapes), g) != std::end(kShapes);
}

// Where a phone number starts in `text` and where it ends: a run of digit groups joined by
// brackets, dashes, dots and spaces, standing apart from the words beside it, in a phone's shape.
std::optional<std::pair<std::size_t, std::size_t>> phone_at(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!(is_digit(c) || c == '(' || c == '+')) continue;
        if (i > 0 && text[i - 1] != ' ' && text[i - 1] != ',' && text[i - 1] != ':' && text[i - 1] != '-') continue;
        std::size_t j = i;
        std::vector<std::size_t> groups;
        std::size_t last_digit = i;
        bool in_group = false;
        while (j < text.size()) {
            const char d = text[j];
            if (is_digit(d)) {
                if (!in_group) groups.push_back(0);
                ++groups.back();
                in_group = true;
                last_digit = j;
            } else if (d == '(' || d == ')' || d == '-' || d == '.' || d == '+' || d == ' ') {
                in_group = false;
            } else {
                break;
            }
            ++j;
        }
        std::size_t end = last_digit + 1;
        if (end < text.size() && text[end] == ')') ++end;
        const bool apart = end >= text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
        if (apart && phone_groups(groups)) return std::pair{i, end};
        i = std::max(i, j > 0 ? j - 1 : 0);
    }
    return std::nullopt;
}

// Whether a word, as written, opens with a capital letter.
bool opens_capital(std::string_view word) {
    if (word.empty()) return false;
    const auto d = unicode::decode_at(word, 0);
    if (!unicode::is_alphabetic(d.cp)) return false;
    const std::string first(word.substr(0, d.len));
    return unicode::to_lower(first) != first;
}

// A single capitalised word of name characters, two letters or more: «Iñaki», «Etxeberria».
bool capitalised_word(std::string_view word) {
    return word.find(' ') == std::string_view::npos && unicode::length(word) >= 2 && opens_capital(word) &&
           only_name_characters(word);
}

// The two shapes only a name takes, whatever the names are: a surname, a comma and a given name
// («Etxeberria, Iñaki»), and a given name with an initial and its stop («Unai O.»). Names the
// lexicon does not know (every office has some) still read as names by their shape.
bool name_shaped(std::string_view text) {
    const std::string_view t = unicode::trim(text);
    if (const std::size_t comma = t.find(','); comma != std::string_view::npos)
        return t.find(',', comma + 1) == std::string_view::npos && capitalised_word(unicode::trim(t.substr(0, comma))) &&
               capitalised_word(unicode::trim(t.substr(comma + 1)));
    const std::size_t space = t.rfind(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view initial = t.substr(space + 1);
    return capitalised_word(t.substr(0, space)) && initial.size() == 2 && initial[0] >= 'A' && initial[0] <= 'Z' &&
           initial[1] == '.';
}

// The text before a closing bracket remark («Goiri, Josu (de Casco Viejo)» → «Goiri, Josu»), when
// there is text before it: whom the remark is about is what says whether it names a person.
// A text ending in a bracket, cut before it and inside it: «Goiri, Josu (de Casco Viejo)» gives
// «Goiri, Josu» and «de Casco Viejo». None when no text stands before the bracket.
struct Remarked {
    std::string_view before;
    std::string_view inside;
};
std::optional<Remarked> before_remark(std::string_view text) {
    const std::string_view t = unicode::trim(text);
    if (!t.ends_with(')')) return std::nullopt;
    const std::size_t open = t.rfind('(');
    if (open == std::string_view::npos || open == 0) return std::nullopt;
    const std::string_view before = unicode::trim(t.substr(0, open));
    if (before.empty() || before.find_first_of("()") != std::string_view::npos) return std::nullopt;
    return Remarked{before, unicode::trim(t.substr(open + 1, t.size() - open - 2))};
}

// «Encargado – Rubén Castaño», «Rubén Castaño - foreman»: a name and a trade or role title on either
// side of a spaced dash give the name. Only one such dash: more may join anything.
std::optional<std::string> name_beside_role(std::string_view text) {
    std::size_t at = std::string_view::npos, width = 0;
    for (const std::string_view dash : text::kSpacedDashes) {
        const std::size_t found = text.find(dash);
        if (found == std::string_view::npos) continue;
        if (at != std::string_view::npos || text.find(dash, found + 1) != std::string_view::npos) return std::nullopt;
        at = found;
        width = dash.size();
    }
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view left = unicode::trim(text.substr(0, at)), right = unicode::trim(text.substr(at + width));
    if (left.empty() || right.empty()) return std::nullopt;
    if (is_trade_mark(text::key(left)) && !is_trade_mark(text::key(right))) return text::clean(right);
    if (is_trade_mark(text::key(right)) && !is_trade_mark(text::key(left))) return text::clean(left);
    return std::nullopt;
}

}  // namespace

// A full name and a remark in brackets after it, «Goiri, Josu (de Casco Viejo)», «Zac Bell (from
// service)»: the name alone, to weigh how much the text looks like a person's. A single word before
// a bracket may be anything («Kitchen (2nd fix)»), so only a name whole by its shape or its first
// name counts. The text itself is kept as written: a bracket may still tell rows apart.
std::optional<std::string_view> name_before_remark(std::string_view text) {
    const auto remarked = before_remark(text);
    if (!remarked) return std::nullopt;
    const std::string_view before = remarked->before, inside = remarked->inside;
    // A remark is written in words, «(de Casco Viejo)»; a capital or a code in brackets may be the
    // name the person goes by («(Big Mike)») or the site the row is for («(WP)»).
    if (inside.empty() || opens_capital(inside) || !unicode::is_alphabetic(unicode::decode_at(inside, 0).cp))
        return std::nullopt;
    // «(sub)», «(agency)»: someone from outside, never the staff member of that name.
    if (lexicon::marks_outside_worker(text::key(inside))) return std::nullopt;
    if (name_shaped(before)) return before;
    const Tokens words = text::tokens(before);
    if (words.size() >= 2 && words.size() <= 3 && lexicon::is_first_name(words.front()) &&
        only_name_characters(before))
        return before;
    return std::nullopt;
}

std::optional<std::string> name_without_contact(std::string_view text) {
    const bool phone_digits = digits_for_phone(text);
    const bool bracket = text.find('(') != std::string_view::npos;
    if (!phone_digits && !bracket) return name_beside_role(text);
    std::string out(text);
    bool changed = false;
    if (phone_digits)
        if (auto phone = phone_at(out)) {
            out.erase(phone->first, phone->second - phone->first);
            changed = true;
        }
    for (std::size_t open = out.find('('); open != std::string::npos; open = out.find('(', open + 1)) {
        const std::size_t close = out.find(')', open);
        if (close == std::string::npos) break;
        if (!is_trade_mark(text::key(std::string_view(out).substr(open + 1, close - open - 1)))) continue;
        out.erase(open, close - open + 1);
        changed = true;
        if (open == 0) continue;
        --open;
    }
    if (!changed) return name_beside_role(text);
    std::string cleaned = text::clean(text::strip(out, " ,-:"));
    if (cleaned.empty()) return std::nullopt;
    return cleaned;
}

bool holds_phone_number(std::string_view text) { return digits_for_phone(text) && phone_at(text).has_value(); }

bool is_phone_number(std::string_view text) {
    const std::string_view t = unicode::trim(text);
    if (t.empty() || !(is_digit(t.front()) || t.front() == '(' || t.front() == '+')) return false;
    const auto phone = phone_at(t);
    return phone && phone->first == 0 && phone->second == t.size();
}

bool is_company(std::string_view text) { return company_tokens(text::tokens(text)); }

float site_score(std::string_view text) {
    const std::string key = text::key(text);
    if (key.empty()) return 0.0f;
    if (lexicon::status_word(key) || lexicon::is_unstaffed_marker(key) || lexicon::part_word(key)) return 0.0f;
    if (lexicon::is_own_place(key)) return 0.95f;
    const bool number = may_hold_number(key);
    if (number && HOUSE_NUMBER.search(key)) return 0.95f;
    if (number && JOB_NUMBER.search(key)) return 0.9f;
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
    // A phone number or a trade beside the name says nothing against it being a name.
    if (auto name = name_without_contact(text)) return person_score(*name);
    const std::string key = text::key(text);
    if (key.empty() || key.size() > 40) return 0.0f;
    if (lexicon::status_word(key) || lexicon::is_unstaffed_marker(key) || lexicon::part_word(key) ||
        lexicon::is_own_place(key))
        return 0.0f;
    if (lexicon::is_placeholder(key)) return 0.8f;
    if (const auto name = name_before_remark(text)) return person_score(*name);
    if (lexicon::crew_name(key)) return 0.6f;
    const Tokens tokens = text::tokens(text);
    if (company_tokens(tokens)) return 0.7f;
    if (tokens.empty() || tokens.size() > 4) return 0.05f;
    if (has_ascii_digit(tokens)) return 0.05f;
    if (may_hold_number(key) && (HOUSE_NUMBER.search(key) || JOB_NUMBER.search(key))) return 0.05f;
    if (street_suffix_after_first(tokens)) return 0.1f;
    for (const auto& t : tokens)
        if (lexicon::JOB_WORDS.contains(t) && !lexicon::is_first_name(t) && !lexicon::is_surname(t)) return 0.1f;
    if (lexicon::is_first_name(tokens.front())) return tokens.size() == 1 ? 0.85f : 0.95f;
    // «Ng, Ana»: a surname, a comma and a first name is a name written surname first.
    if (tokens.size() == 2 && lexicon::is_surname(tokens[0]) && lexicon::is_first_name(tokens[1]) &&
        std::count(key.begin(), key.end(), ',') == 1 && key.find(' ') > key.find(','))
        return 0.95f;
    // An initial and a surname ("J Alvarez"); an initial before a short unknown word falls through.
    if (tokens.front().size() == 1 && tokens.size() >= 2 &&
        (lexicon::is_surname(tokens[1]) || tokens[1].size() > 2))
        return 0.85f;
    if (tokens.size() >= 2 && lexicon::is_surname(tokens.back())) return 0.7f;
    if (tokens.size() == 1 && lexicon::is_surname(tokens.front())) return 0.45f;
    if (name_shaped(text)) return 0.75f;
    if (only_name_characters(text)) return 0.4f;
    return 0.1f;
}

EntityKind entity_kind(std::string_view text) {
    const std::string key = text::key(text);
    if (lexicon::is_placeholder(key)) return EntityKind::Placeholder;
    // «NEW HIRE (starts 1/5)»: a remark in brackets says nothing of what the name is.
    if (text.ends_with(")"))
        if (const auto open = text.rfind('('); open != std::string_view::npos && open > 0 &&
                                               lexicon::is_placeholder(text::key(text.substr(0, open))))
            return EntityKind::Placeholder;
    if (is_company(text)) return EntityKind::Company;
    // Several hands sent under one name («Apex Plastering x2», «LaborMax x2») are a firm's, or open
    // places when the name is no one's («Labourer x2»).
    if (const auto name = before_head_count(key))
        return lexicon::is_placeholder(*name) ? EntityKind::Placeholder : EntityKind::Company;
    if (const std::size_t space = key.rfind(' '); space != std::string::npos && is_trade_work(std::string_view(key).substr(space + 1)))
        return EntityKind::Company;
    // Labour from outside the staff, by its own name («Agency lab») or a bracket («LaborMax (agency)»).
    if (lexicon::marks_outside_worker(key)) return EntityKind::Company;
    if (const std::size_t open = key.rfind('('); open != std::string::npos && open > 0)
        if (lexicon::marks_outside_worker(key.substr(open + 1))) return EntityKind::Company;
    return EntityKind::Other;
}

}  // namespace crewlark::classify
