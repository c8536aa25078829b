/*
 * Breaks a written person name into comparable words and tells how far two such names agree.
 * PersonName::parse fills the fields that the comparisons read: first_names_fit tries equality,
 * then initials, then nicknames, and surnames_fit compares the remaining words in order, falling
 * back on jaro_winkler for words spelt differently. The results are relations, not merge
 * decisions; match_people draws those from them. The nickname table is the only data the
 * comparisons share, built at first use and read-only afterwards.
 */
#include "matching/names.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::matching {

namespace {

// Two surname words at least this alike (Jaro-Winkler) are one surname spelt two ways.
constexpr double kSurnameWordLikeness = 0.9;

constexpr std::array<std::string_view, 5> kGenerational = {"jr", "sr", "ii", "iii", "iv"};

bool is_generational(std::string_view word) {
    return std::find(kGenerational.begin(), kGenerational.end(), word) != kGenerational.end();
}

unsigned word_count(std::string_view word) { return word.size() >= 2 ? 2 : 1; }

bool has_white_space(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        auto d = unicode::decode_at(s, i);
        if (unicode::is_white_space(d.cp)) return true;
        i += d.len;
    }
    return false;
}

// "Ferris, Jon" is "Jon Ferris"; a head with a space ("Ferris Lee, Jon") is left as written,
// since the comma there may separate anything.
std::string surname_first_reordered(std::string_view spelling) {
    // Only the first comma splits: "Ferris, Jon, Jr" becomes "Jon, Jr Ferris", so a suffix can end
    // up in the middle, and parse looks for it among all the words.
    const auto comma = spelling.find(',');
    if (comma == std::string_view::npos) return std::string(spelling);
    const auto head = unicode::trim(spelling.substr(0, comma));
    const auto tail = unicode::trim(spelling.substr(comma + 1));
    if (tail.empty() || has_white_space(head)) return std::string(spelling);
    std::string out(tail);
    out.push_back(' ');
    out.append(head);
    return out;
}

// The nickname table with each list of full forms in byte order, built once.
const std::unordered_map<std::string_view, std::vector<std::string>>& sorted_nicknames() {
    // The keys are views and own no text, so what they point at has to outlive this map.
    static const auto map = [] {
        std::unordered_map<std::string_view, std::vector<std::string>> m;
        for (const auto& [nick, forms] : lexicon::NICKNAMES.get()) {
            std::vector<std::string> sorted = forms;
            std::sort(sorted.begin(), sorted.end());
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            // A name listed as its own full form is dropped; erasing keeps the order that contains
            // and nicknames_fit rely on.
            std::erase(sorted, nick);
            m.emplace(nick, std::move(sorted));
        }
        return m;
    }();
    return map;
}

bool contains(const std::vector<std::string>& sorted, std::string_view word) {
    return std::binary_search(sorted.begin(), sorted.end(), word, std::less<>{});
}

}  // namespace

// The order of steps matters: the remark goes before the comma is read, and the suffixes go before
// the first word is taken as the first name. "Ferris, Jon Jr" gives first "jon", surnames
// {"ferris"}, suffix "jr" and joined "jon ferris".
PersonName PersonName::parse(std::string_view spelling) {
    PersonName out;
    // A remark after the name («(de Casco Viejo)», «(from service)») is no part of it.
    const std::string_view name = classify::name_before_remark(spelling).value_or(spelling);
    const std::string reordered = surname_first_reordered(name);
    out.surname_first = reordered != name;
    auto words = text::tokens(reordered);
    auto gen = std::find_if(words.begin(), words.end(), [](const std::string& w) { return is_generational(w); });
    if (gen != words.end()) {
        out.suffix = std::move(*gen);
        words.erase(gen);
    }
    std::erase_if(words, [](const std::string& w) { return lexicon::is_legal_suffix(w); });
    // Built before the words are moved out below, which leaves their strings unspecified.
    for (const auto& w : words) {
        if (!out.joined.empty()) out.joined.push_back(' ');
        out.joined.append(w);
    }
    if (!words.empty()) {
        out.first = std::move(words.front());
        out.surnames.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    }
    // Judged from the whole spelling, remark included, not from the shortened name.
    out.kind = classify::entity_kind(spelling);
    return out;
}

// "Jon Ferris" weighs 4 and "J Ferris" 3; when only one pairing fits, match_people files the
// lighter name under the heavier.
unsigned PersonName::weight() const { return word_count(first) + surname_weight(); }

unsigned PersonName::surname_weight() const {
    unsigned w = 0;
    for (const auto& s : surnames) w += word_count(s);
    return w;
}

namespace {

// The code points of a text into `out`, which has room for one per byte; gives how many.
std::size_t decode_into(std::string_view text, char32_t* out) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto d = unicode::decode_at(text, i);
        out[n++] = d.cp;
        i += d.len;
    }
    return n;
}

// Jaro-Winkler over two code-point arrays, with one matched flag per code point in `flags`.
double jaro_winkler_of(const char32_t* a, std::size_t la, const char32_t* b, std::size_t lb, char* flags) {
    if (la == 0 && lb == 0) return 1.0;
    if (la == 0 || lb == 0) return 0.0;
    char* matched_a = flags;
    char* matched_b = flags + la;
    std::fill(flags, flags + la + lb, 0);

    // Characters match only within this distance of each other: 2 for two words of six letters, 0
    // for lengths up to three. The test keeps the unsigned subtraction from wrapping when both
    // texts have one character.
    const std::size_t half = std::max(la, lb) / 2;
    const std::size_t window = half >= 1 ? half - 1 : 0;
    std::size_t m = 0;
    // Each character of a claims the first free equal one in b, so a repeated letter is not
    // counted twice. When a is much longer than b, lo can pass hi and the inner loop simply does
    // not run.
    for (std::size_t j = 0; j < la; ++j) {
        const std::size_t lo = j >= window ? j - window : 0;
        const std::size_t hi = std::min(lb, j + window + 1);
        for (std::size_t k = lo; k < hi; ++k) {
            if (matched_b[k] || b[k] != a[j]) continue;
            matched_a[j] = 1;
            matched_b[k] = 1;
            ++m;
            break;
        }
    }
    // Also keeps the division by md below from dividing by zero.
    if (m == 0) return 0.0;

    std::size_t out_of_order = 0;
    // Walks the matched characters of both sides in step. Both sides carry exactly m flags, so the
    // search for the next one in b cannot run past its end.
    for (std::size_t j = 0, k = 0; j < la; ++j) {
        if (!matched_a[j]) continue;
        while (!matched_b[k]) ++k;
        if (a[j] != b[k]) ++out_of_order;
        ++k;
    }
    const double t = static_cast<double>(out_of_order) * 0.5;
    const double md = static_cast<double>(m);
    // "jhon" against "john": all 4 match, 2 are out of order, so t is 1 and jaro is (1 + 1 + 0.75)
    // / 3 = 0.917; the shared "j" lifts the result to 0.925.
    const double jaro = ((md / static_cast<double>(la) + md / static_cast<double>(lb)) + (md - t) / md) / 3.0;

    std::size_t prefix = 0;
    // At most four characters count, so the bonus stays within 0.4 and the result within 1.
    const std::size_t limit = std::min<std::size_t>({4, la, lb});
    while (prefix < limit && a[prefix] == b[prefix]) ++prefix;
    const double bonus = static_cast<double>(prefix) * 0.1;
    return jaro + (1.0 - jaro) * bonus;
}

}  // namespace

double jaro_winkler(std::string_view a_text, std::string_view b_text) {
    // It runs for every pair of spellings: names of ordinary length are worked on in place, without
    // allocating; longer texts get arrays of their own.
    constexpr std::size_t kInPlace = 64;
    // The limit is in bytes, and a text has no more code points than bytes, so the arrays cannot
    // overflow.
    if (a_text.size() <= kInPlace && b_text.size() <= kInPlace) {
        char32_t a[kInPlace], b[kInPlace];
        char flags[2 * kInPlace];
        const std::size_t la = decode_into(a_text, a);
        const std::size_t lb = decode_into(b_text, b);
        return jaro_winkler_of(a, la, b, lb, flags);
    }
    std::vector<char32_t> a(a_text.size()), b(b_text.size());
    const std::size_t la = decode_into(a_text, a.data());
    const std::size_t lb = decode_into(b_text, b.data());
    std::vector<char> flags(la + lb);
    return jaro_winkler_of(a.data(), la, b.data(), lb, flags.data());
}

// The reference stays valid for the rest of the program, also for the shared empty list.
const std::vector<std::string>& nick_forms(std::string_view first) {
    static const std::vector<std::string> kNone;
    const auto& map = sorted_nicknames();
    auto it = map.find(first);
    return it == map.end() ? kNone : it->second;
}

// Two equal names that are not in the table give false, so first_names_fit tests equality first.
bool nicknames_fit(std::string_view a, std::string_view b) {
    const auto& fa = nick_forms(a);
    const auto& fb = nick_forms(b);
    if (contains(fa, b) || contains(fb, a)) return true;
    // Both sorted: a merge walk finds a common full form.
    auto i = fa.begin();
    auto j = fb.begin();
    while (i != fa.end() && j != fb.end()) {
        if (*i == *j) return true;
        if (*i < *j) ++i;
        else ++j;
    }
    return false;
}

bool initial_fits(std::string_view letter, const PersonName& name) {
    if (letter.size() != 1 || name.first.size() < 2) return false;
    bool starts = name.first.front() == letter.front();
    if (!starts)
        for (const auto& form : nick_forms(name.first))
            if (!form.empty() && form.front() == letter.front()) starts = true;
    if (!starts) return false;
    // A lone word of two letters or more is only taken for a first name when the list knows it.
    return lexicon::is_first_name(name.first) || !name.surnames.empty();
}

// Two equal initials count as SameFirst. Which side holds the initial is kept because examine asks
// when that side is the heavier name.
std::optional<FirstNameFit> first_names_fit(const PersonName& a, const PersonName& b) {
    if (a.first == b.first) return FirstNameFit::SameFirst;
    if (initial_fits(a.first, b)) return FirstNameFit::LeftInitial;
    if (initial_fits(b.first, a)) return FirstNameFit::RightInitial;
    if (nicknames_fit(a.first, b.first)) return FirstNameFit::SameFirst;
    return std::nullopt;
}

// {"ferris"} against {"ferris", "lee"} is Compatible, but {"lee"} against it is Conflicting, since
// only a shared beginning counts. examine compares the result with <=, so the order of the
// enumerators matters.
SurnameFit surnames_fit(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.empty()) return b.empty() ? SurnameFit::Same : SurnameFit::MissingOrInitial;
    if (b.empty()) return SurnameFit::MissingOrInitial;
    if (a == b) return SurnameFit::Same;
    auto initial_of = [](const std::vector<std::string>& x, const std::vector<std::string>& y) {
        return x.size() == 1 && x.front().size() == 1 && !y.front().empty() && y.front().front() == x.front().front();
    };
    // Has to come before the likeness test: "f" against "ferris" scores only 0.75 there and would
    // be Conflicting.
    if (initial_of(a, b) || initial_of(b, a)) return SurnameFit::MissingOrInitial;
    const auto& shorter = a.size() < b.size() ? a : b;
    const auto& longer = a.size() < b.size() ? b : a;
    if (std::equal(shorter.begin(), shorter.end(), longer.begin())) return SurnameFit::Compatible;
    if (a.size() != b.size()) return SurnameFit::Conflicting;
    // One unlike word is enough to conflict. "ferris" and "feris" score about 0.96 and pass.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && jaro_winkler(a[i], b[i]) < kSurnameWordLikeness) return SurnameFit::Conflicting;
    return SurnameFit::Compatible;
}

}  // namespace crewlark::matching
