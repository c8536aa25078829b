// Whether «Lee, John» is one person written surname first or two people: the word classes, the
// pairing of a comma list, and the judgement of a whole sheet.

#include "interpret/surname_first.hpp"

#include <algorithm>
#include <string>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "interpret/cells.hpp"

namespace crewlark::cells {

namespace {

std::string_view trim_spaces(std::string_view s) { return text::strip(s, " \t"); }

// The one word of a piece, or empty when it has none or several.
std::string one_word(std::string_view piece) {
    auto words = text::tokens(piece);
    return words.size() == 1 ? std::move(words.front()) : std::string();
}

// The first name a piece after a comma names: one known first name, once a time, a parenthesis and a
// part of the day after it are set aside («John 7-3», «Ana (late)», «Maria am»); empty otherwise.
std::string first_name_of(std::string_view piece) {
    std::string rest(trim_spaces(piece));
    if (const auto found = times::find_range(rest)) rest = rest.substr(0, found->from) + " " + rest.substr(found->to);
    if (const auto paren = trailing_paren(rest)) rest = paren->before;
    rest = strip_part(rest).text;
    std::string word = one_word(rest);
    return lexicon::is_first_name(word) ? word : std::string();
}

// Whether a piece after a comma is a first name's initials alone («D.», «J.P.», «D»): with a word
// before the comma it is a surname and the initial of its first name, as dispatch sheets write them.
bool is_initials(std::string_view piece) {
    piece = trim_spaces(piece);
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (piece.size() == 1) return letter(piece[0]);
    if (piece.size() != 2 && piece.size() != 4) return false;
    for (std::size_t i = 0; i < piece.size(); i += 2)
        if (!letter(piece[i]) || piece[i + 1] != '.') return false;
    return true;
}

bool is_word_byte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
}

// Whether `words` stands in a text key as whole words.
bool has_words(std::string_view key, std::string_view words) {
    for (auto at = key.find(words); at != std::string_view::npos; at = key.find(words, at + 1)) {
        const auto end = at + words.size();
        if ((at == 0 || !is_word_byte(key[at - 1])) && (end == key.size() || !is_word_byte(key[end]))) return true;
    }
    return false;
}

// The two words either side of each comma of a text key whose right word is a known first name, as
// (left, right), apostrophes dropped.
std::vector<std::pair<std::string, std::string>> comma_pairs(std::string_view key) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto comma = key.find(','); comma != std::string_view::npos; comma = key.find(',', comma + 1)) {
        std::size_t start = comma;
        while (start > 0 && is_word_byte(key[start - 1])) --start;
        std::size_t from = comma + 1;
        while (from < key.size() && key[from] == ' ') ++from;
        std::size_t end = from;
        while (end < key.size() && is_word_byte(key[end])) ++end;
        if (start == comma || end == from) continue;
        std::string left(key.substr(start, comma - start));
        std::string right(key.substr(from, end - from));
        std::erase(left, '\'');
        std::erase(right, '\'');
        if (lexicon::is_first_name(right)) out.emplace_back(std::move(left), std::move(right));
    }
    return out;
}

// Whether some comma of a text key is a surname and the initial of its first name («murray, k.»).
bool writes_an_initial(std::string_view key) {
    for (std::size_t comma = key.find(','); comma != std::string_view::npos; comma = key.find(',', comma + 1)) {
        const std::size_t next = key.find(',', comma + 1);
        const std::string_view after = key.substr(comma + 1, next == std::string_view::npos ? key.npos : next - comma - 1);
        if (comma > 0 && is_word_byte(key[comma - 1]) && is_initials(after)) return true;
    }
    return false;
}

// «Lavoie, Grant, Leblanc, Reid» on a sheet that writes «Murray, K.»: a sheet that gives a first
// name as its initial would have written these «Lavoie, G., Leblanc, R.»; a list of more than one
// pair of whole words there is one word a person, each a surname.
bool whole_words_on_an_initials_sheet(const std::vector<std::string_view>& pieces, const SurnameFirst& sheet) {
    if (!sheet.initials || pieces.size() < 4) return false;
    for (const std::string_view piece : pieces)
        if (one_word(piece).empty() || is_initials(piece)) return false;
    return true;
}

}  // namespace

LeftWord left_word(std::string_view word) {
    if (word.empty()) return LeftWord::None;
    const bool first = lexicon::is_first_name(word);
    if (!lexicon::is_surname(word)) return first ? LeftWord::FirstName : LeftWord::None;
    if (!first) return LeftWord::Surname;
    return lexicon::is_common_surname(word) ? LeftWord::Either : LeftWord::FirstName;
}

std::optional<std::vector<std::string_view>> surname_first_names(std::string_view group, const SurnameFirst& sheet) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t comma = group.find(',', start);
        pieces.push_back(group.substr(start, comma == std::string_view::npos ? group.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A comma at the very end («Lee, John,») leaves nothing after it.
    while (!pieces.empty() && trim_spaces(pieces.back()).empty()) pieces.pop_back();
    if (pieces.size() < 2 || pieces.size() % 2 != 0) return std::nullopt;
    if (whole_words_on_an_initials_sheet(pieces, sheet)) return std::nullopt;

    struct Pair {
        LeftWord left;
        bool either_known;  // a common surname that is a first name too, which the sheet says begins this name
    };
    std::vector<Pair> pairs;
    bool plain_surname = false;  // some pair begins with a word that is only a surname
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const std::string surname = one_word(pieces[i]);
        if (surname.size() >= 2 && !(surname[0] >= '0' && surname[0] <= '9') && is_initials(pieces[i + 1])) {
            plain_surname = true;
            pairs.push_back({LeftWord::Surname, false});
            continue;
        }
        const std::string first = first_name_of(pieces[i + 1]);
        if (surname.empty() || first.empty()) return std::nullopt;
        const LeftWord left = left_word(surname);
        if (left != LeftWord::Surname && left != LeftWord::Either) return std::nullopt;
        plain_surname = plain_surname || left == LeftWord::Surname;
        pairs.push_back(
            {left, left == LeftWord::Either && (sheet.sheet_wide || sheet.elsewhere.contains(first + " " + surname))});
    }
    // «Lee, John, Ng, Ana»: «Ng» is no first name, so the list is written surname first, «Lee» too.
    for (const Pair& p : pairs)
        if (p.left == LeftWord::Either && !p.either_known && !plain_surname) return std::nullopt;

    std::vector<std::string_view> names;
    names.reserve(pieces.size() / 2);
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const std::size_t from = static_cast<std::size_t>(pieces[i].data() - group.data());
        const std::size_t to = static_cast<std::size_t>(pieces[i + 1].data() - group.data()) + pieces[i + 1].size();
        names.push_back(trim_spaces(group.substr(from, to - from)));
    }
    return names;
}

SurnameFirst SurnameFirst::of(const std::vector<std::string_view>& keys) {
    SurnameFirst out;
    std::size_t written = 0;    // texts that write a name surname first
    std::size_t plain = 0;      // of those, texts whose surname is no first name («Ng, Ana»)
    std::size_t two_first = 0;  // texts that write two first names around a comma («Tom, Luis»)
    std::vector<std::pair<std::string, std::string>> either;  // pairs whose surname is a first name too
    for (const std::string_view key : keys) {
        if (key.find(',') == std::string_view::npos) continue;  // most texts: no word is looked at
        out.initials = out.initials || writes_an_initial(key);
        bool names = false, surnames = false, firsts = false;
        for (auto& [left, right] : comma_pairs(key)) {
            switch (left_word(left)) {
                case LeftWord::Surname: names = surnames = true; break;
                case LeftWord::Either:
                    names = true;
                    either.emplace_back(std::move(left), std::move(right));
                    break;
                case LeftWord::FirstName: firsts = true; break;
                case LeftWord::None: break;
            }
        }
        written += names ? 1 : 0;
        plain += surnames ? 1 : 0;
        two_first += firsts ? 1 : 0;
    }
    if (written == 0 || either.empty()) return out;  // a plain surname needs no judgement

    // The texts that name someone: a known first name among their words.
    std::size_t naming = 0;
    for (const std::string_view key : keys) {
        if (key.empty()) continue;
        for (const auto& word : text::tokens(key))
            if (lexicon::is_first_name(word)) {
                ++naming;
                break;
            }
    }
    // The sheet writes its names surname first when more of its texts do so than write two first
    // names around a comma, and either most of its names are written so (an export) or some name is
    // written so beyond doubt («Ng, Ana»: no first name begins it).
    out.sheet_wide = written > two_first && (2 * written > naming || plain > 0);
    if (out.sheet_wide) return out;
    // Each name once: a long list writes the same few names on many rows.
    std::sort(either.begin(), either.end());
    either.erase(std::unique(either.begin(), either.end()), either.end());
    for (const auto& [surname, first] : either) {
        std::string reversed = first + " " + surname;
        for (const std::string_view key : keys)
            if (has_words(key, reversed)) {
                out.elsewhere.insert(std::move(reversed));
                break;
            }
    }
    return out;
}

}  // namespace crewlark::cells
