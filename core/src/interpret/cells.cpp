#include "crewlark/cells.hpp"
#include "interpret/cells.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "interpret/classify.hpp"
#include "interpret/surname_first.hpp"

namespace crewlark::cells {

namespace {

using model::Part;
using Views = std::vector<std::string_view>;

// ---- Small text helpers (all cuts fall on ASCII bytes, so UTF-8 stays whole) ----

bool is_ascii_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trimming decodes only the characters at the ends, and only when they are not ASCII: cell texts
// are short but many, and most of them are clean already.
std::string_view trim_end(std::string_view s) {
    while (!s.empty()) {
        const auto last = static_cast<unsigned char>(s.back());
        if (last < 0x80) {
            if (!is_ascii_space(last)) break;
            s.remove_suffix(1);
            continue;
        }
        std::size_t start = s.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        if (!unicode::is_white_space(unicode::decode_at(s, start).cp)) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

std::string_view trim_start(std::string_view s) {
    while (!s.empty()) {
        const auto first = static_cast<unsigned char>(s.front());
        if (first < 0x80) {
            if (!is_ascii_space(first)) break;
            s.remove_prefix(1);
            continue;
        }
        const auto d = unicode::decode_at(s, 0);
        if (!unicode::is_white_space(d.cp)) break;
        s.remove_prefix(d.len);
    }
    return s;
}

std::string_view trim(std::string_view s) { return trim_start(trim_end(s)); }

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The text with a span cut out, the two sides joined by one space and cleaned. A span that stood
// alone in brackets («Oak St (7-3:30)») takes its brackets with it, so no empty «( )» is left on the name.
std::string cut_out(std::string_view s, const times::Found& f) {
    std::string_view before = trim_end(s.substr(0, f.from));
    std::string_view after = trim_start(s.substr(f.to));
    if (!before.empty() && !after.empty() &&
        ((before.back() == '(' && after.front() == ')') || (before.back() == '[' && after.front() == ']'))) {
        before.remove_suffix(1);
        after.remove_prefix(1);
    } else {
        before = s.substr(0, f.from);
        after = s.substr(f.to);
    }
    std::string joined;
    joined.reserve(before.size() + after.size() + 1);
    joined.append(before).append(" ").append(after);
    return text::clean(joined);
}

// ---- Part-of-day phrases ----

struct PartPhrase {
    std::string_view phrase;
    Part part;
    std::size_t words;
};

// Two-word phrases come before their first word, so «Smith am only» loses both words.
constexpr std::array<PartPhrase, 13> kPartPhrases{{
    {"am only", Part::Am, 2},     {"pm only", Part::Pm, 2},   {"half day", Part::HalfDay, 2},
    {"half-day", Part::HalfDay, 1}, {"am", Part::Am, 1},      {"pm", Part::Pm, 1},
    {"a.m.", Part::Am, 1},        {"p.m.", Part::Pm, 1},      {"morning", Part::Am, 1},
    {"afternoon", Part::Pm, 1},   {"manana", Part::Am, 1},    {"tarde", Part::Pm, 1},
    {"medio dia", Part::HalfDay, 2},
}};
static_assert(std::all_of(kPartPhrases.begin(), kPartPhrases.end(), [](const PartPhrase& p) {
    return p.words == 1 + static_cast<std::size_t>(std::count(p.phrase.begin(), p.phrase.end(), ' '));
}));

struct StrippedView {
    std::string_view text;
    std::optional<Part> part;
};

// Byte offset of the n-th space (1-based) counted from the end of `s`, or npos.
std::size_t nth_space_from_end(std::string_view s, std::size_t n) {
    std::size_t pos = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (pos == 0) return std::string_view::npos;
        pos = s.rfind(' ', pos - 1);
        if (pos == std::string_view::npos) return pos;
    }
    return pos;
}

// Byte offset of the n-th space (1-based) counted from the start of `s`, or npos.
std::size_t nth_space_from_start(std::string_view s, std::size_t n) {
    std::size_t pos = std::string_view::npos;
    for (std::size_t i = 0; i < n; ++i) {
        pos = s.find(' ', pos + 1);
        if (pos == std::string_view::npos) return pos;
    }
    return pos;
}

// `clean` is a cleaned text and `k` its key. The phrase is found in the key, but removed from the text
// as written: the key may be shorter or longer than the text (folded accents, decomposed letters,
// multi-character lower case), while its spaces stand one for one for the text's spaces. So the
// phrase's words are cut at the matching space of the text, never by counting characters.
StrippedView strip_part_keyed(std::string_view clean, std::string_view k) {
    for (const auto& [phrase, part, words] : kPartPhrases) {
        if (k == phrase) return {{}, part};
        if (k.size() <= phrase.size()) continue;
        if (k.back() == phrase.back() && k.ends_with(phrase) && k[k.size() - phrase.size() - 1] == ' ') {
            const std::size_t cut = nth_space_from_end(clean, words);
            if (cut != std::string_view::npos) return {text::strip_back(clean.substr(0, cut), " ,-"), part};
        }
        if (k.front() == phrase.front() && k.starts_with(phrase) && k[phrase.size()] == ' ') {
            const std::size_t cut = nth_space_from_start(clean, words);
            if (cut != std::string_view::npos) return {text::strip_front(clean.substr(cut + 1), " -:"), part};
        }
    }
    return {clean, std::nullopt};
}

std::optional<StatusPart> status_keyed(std::string_view clean, std::string_view k) {
    if (auto s = lexicon::status_word(k)) return StatusPart{*s, std::nullopt};
    const StrippedView stripped = strip_part_keyed(clean, k);
    if (!stripped.part) return std::nullopt;
    const std::string rest = text::key(stripped.text);
    // The key holds no white space but single spaces, so the ASCII set covers it.
    if (auto s = lexicon::status_word(text::strip(rest, " ()-"))) return StatusPart{*s, stripped.part};
    return std::nullopt;
}

struct ParenView {
    std::string_view before;
    std::string_view inside;
};

std::optional<ParenView> paren_view(std::string_view s) {
    const std::string_view t = trim_end(s);
    if (t.empty() || t.back() != ')') return std::nullopt;
    const std::size_t open = t.rfind('(');
    if (open == std::string_view::npos) return std::nullopt;
    const std::string_view inside = trim(t.substr(open + 1, t.size() - open - 2));
    const std::string_view before = trim_end(t.substr(0, open));
    if (before.empty() || inside.empty()) return std::nullopt;
    return ParenView{before, inside};
}

// A bracket that opens or closes with a part of the day and says what is done in it («(visit am)»,
// «(PM walk-thru)», «(am, finish gloss)»): the part, and the remark. `inside_key` is the key of `inside`.
struct PartRemark {
    Part part;
    std::string_view remark;
};
std::optional<PartRemark> part_with_remark(std::string_view inside, std::string_view inside_key) {
    if (const StrippedView stripped = strip_part_keyed(inside, inside_key); stripped.part)
        return PartRemark{*stripped.part, stripped.text};
    const std::size_t comma = inside.find_first_of(",;");
    if (comma == std::string_view::npos) return std::nullopt;
    const auto part = lexicon::part_word(text::key(inside.substr(0, comma)));
    const std::string_view remark = trim(inside.substr(comma + 1));
    if (!part || remark.empty()) return std::nullopt;
    return PartRemark{*part, remark};
}

// ---- Segments ----

// «and» and «with» in English, Spanish, French and Catalan.
constexpr std::array<std::string_view, 18> kPeopleSeparators{
    ",", ";", "&", " w/ ", "/", "+", " and ", " And ", " AND ", " y ", " Y ", " with ", " con ", " et ", " Et ",
    " avec ", " i ", " amb "};
constexpr std::array<std::string_view, 3> kSitePlainSeparators{"/", ";", " + "};
constexpr std::array<std::string_view, 5> kSiteGuardedSeparators{",", " & ", " and ", " And ", " y "};
constexpr float kSiteCutThreshold = 0.45f;
// A score at which a piece is plainly a site on its own (an address, a job word, the shop).
constexpr float kClearlySite = 0.85f;

// Whether byte `pos` of `s` lies inside brackets opened before it: «Luc (plow, salt)» is one name
// with its note, never cut at the comma in the brackets.
bool inside_brackets(std::string_view s, std::size_t pos) {
    int depth = 0;
    for (std::size_t i = 0; i < pos; ++i) {
        if (s[i] == '(' || s[i] == '[') ++depth;
        else if ((s[i] == ')' || s[i] == ']') && depth > 0) --depth;
    }
    return depth > 0;
}

// Replaces every piece by its parts at every occurrence of `sep` outside brackets that `parts` (the
// piece and the offset of the occurrence) says parts two things.
template <class Parts>
void cut_where(Views& pieces, std::string_view sep, Parts parts) {
    Views out;
    out.reserve(pieces.size() + 2);
    for (std::string_view p : pieces) {
        const bool brackets = p.find_first_of("([") != std::string_view::npos;
        std::size_t start = 0;
        for (std::size_t pos, from = 0; (pos = p.find(sep, from)) != std::string_view::npos;) {
            from = pos + sep.size();
            if ((brackets && inside_brackets(p, pos)) || !parts(p, pos)) continue;
            out.push_back(p.substr(start, pos - start));
            start = from;
        }
        out.push_back(p.substr(start));
    }
    pieces.swap(out);
}

// Replaces every piece by its parts at every occurrence of `sep` outside brackets.
void cut_all(Views& pieces, std::string_view sep) {
    if (std::none_of(pieces.begin(), pieces.end(), [&](std::string_view p) { return contains(p, sep); })) return;
    cut_where(pieces, sep, [](std::string_view, std::size_t) { return true; });
}

// The first slash at or after `from` that parts two things: the slash of «w/» («Carlos w/ Rosa»,
// «Dr appt w/ kid») says "with" and is passed over.
bool says_with(std::string_view s, std::size_t at) {
    return at > 0 && (s[at - 1] | 0x20) == 'w' && (at == 1 || s[at - 2] == ' ');
}
std::size_t parting_slash(std::string_view s, std::size_t from) {
    std::size_t at = s.find('/', from);
    while (at != std::string_view::npos && says_with(s, at)) at = s.find('/', at + 1);
    return at;
}

// Whether the slash at `at` shortens a word of an address: a lone letter before it and a space or a
// word after it («C/ Sueca 32», «local c/Feria 42»: calle). «w/» says "with" and shortens none.
bool address_slash(std::string_view s, std::size_t at) {
    if (at == 0 || at + 1 >= s.size()) return false;
    const char letter = static_cast<char>(s[at - 1] | 0x20);
    if (letter < 'a' || letter > 'z' || letter == 'w' || (at >= 2 && s[at - 2] != ' ')) return false;
    const auto is_letter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    return s[at + 1] == ' ' || (is_letter(s[at + 1]) && at + 2 < s.size() && is_letter(s[at + 2]));
}

// Whether the slash at `at` joins two words of one name: a letter right before it and a small letter
// right after it («Leckhampton kitchen/diner», «Prestbury hall/stairs», «Shop/dispatch»), where two
// sites are written with spaces or a capital («Oak St / Pine Rd», «Oak St/Pine Rd»).
bool word_slash(std::string_view s, std::size_t at) {
    if (at == 0 || at + 1 >= s.size()) return false;
    const char before = static_cast<char>(s[at - 1] | 0x20), after = s[at + 1];
    return before >= 'a' && before <= 'z' && after >= 'a' && after <= 'z';
}

// Whether the slash at `at` joins two lone letters into one short form written beside other words
// («O/T Crookes»: overtime, «Crookes N/A»): a letter standing alone on each side, where a site's name
// is longer than a letter.
bool initials_slash(std::string_view s, std::size_t at) {
    if (at == 0 || at + 1 >= s.size()) return false;
    const auto is_letter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    const auto apart = [](char c) { return c == ' ' || c == ',' || c == '(' || c == ')'; };
    // Alone in the piece («W/L») they may be two codes of the sheet's key, and are parted as before.
    return is_letter(s[at - 1]) && (at == 1 || apart(s[at - 2])) && is_letter(s[at + 1]) &&
           (at + 2 == s.size() || apart(s[at + 2])) && trim(s).size() > 3;
}

// Whether the slash at `at` joins one job's name written in two languages («Tournée / Rounds»,
// «Taller / Shop»), as bilingual offices write every word of their sheets.
bool two_language_slash(std::string_view s, std::size_t at) {
    const std::string before = text::key(s.substr(0, at)), after = text::key(s.substr(at + 1));
    return lexicon::same_work_in_two_languages(before, after);
}

// Replaces every site by its parts at every slash that parts two sites.
void cut_site_slashes(Views& pieces) {
    cut_where(pieces, "/", [](std::string_view p, std::size_t at) {
        return !address_slash(p, at) && !word_slash(p, at) && !initials_slash(p, at) && !two_language_slash(p, at);
    });
}

// Replaces every piece by its parts at every parting slash.
void cut_slashes(Views& pieces) {
    cut_where(pieces, "/", [](std::string_view p, std::size_t at) { return !says_with(p, at); });
}

Views trimmed_non_empty(const Views& pieces) {
    Views out;
    out.reserve(pieces.size());
    for (std::string_view p : pieces)
        if (auto t = trim(p); !t.empty()) out.push_back(t);
    return out;
}

// Separators that join the last names of a list («Carlos, Rosa & Pedro»): a comma before them
// parts names, never a surname from its first name.
constexpr std::array<std::string_view, 14> kPeopleConjunctions{
    "&", " w/ ", "+", " and ", " And ", " AND ", " y ", " Y ", " with ", " con ", " et ", " avec ", " i ", " amb "};

// People are cut at every separator, except that a group between slashes and semicolons written
// around commas alone keeps each name written surname first whole («Lopez, Maria», «Lee, John, Ng, Ana»).
// «Chino e Israel», «Ana e Hilda»: Spanish writes «y» as «e» before a word that sounds of «i»; the
// «e» parts two names only there, as a word «e» may stand in a name otherwise.
void cut_e_before_i(Views& pieces) {
    Views out;
    out.reserve(pieces.size() + 1);
    for (std::string_view p : pieces) {
        std::size_t start = 0;
        for (std::size_t pos = p.find(" e "); pos != std::string_view::npos; pos = p.find(" e ", pos + 1)) {
            const std::string_view next = p.substr(pos + 3);
            const bool sounds_i = !next.empty() && ((next[0] | 0x20) == 'i' || next.starts_with("\xC3\x8D") ||
                                                    next.starts_with("\xC3\xAD") ||
                                                    (next.size() > 1 && (next[0] | 0x20) == 'h' && (next[1] | 0x20) == 'i'));
            if (!sounds_i) continue;
            out.push_back(p.substr(start, pos - start));
            start = pos + 3;
        }
        out.push_back(p.substr(start));
    }
    pieces.swap(out);
}

// «+ Tubos y Conexiones Angelópolis (sub)»: a firm brought in whose name joins two words by «y»,
// «and», «&» is cut there as two people would be. Where the piece after the word ends in a bracket
// saying outside labour and neither piece opens with a first name, the two are the firm's one name.
// The pieces are views of `s` in order.
bool opens_with_first_name(std::string_view piece) {
    const auto tokens = text::tokens(piece);
    return !tokens.empty() && lexicon::is_first_name(tokens.front());
}

// Whether the text between two pieces is a word that joins them («y», «and», «&»).
bool joining_word(std::string_view gap) {
    static constexpr std::string_view kAnd[] = {"y", "Y", "and", "And", "AND", "&", "et", "e", "i"};
    return std::find(std::begin(kAnd), std::end(kAnd), trim(gap)) != std::end(kAnd);
}

void join_firm_named_with_and(std::string_view s, Views& pieces) {
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::string_view a = trim(pieces[i]), b = trim(pieces[i + 1]);
        if (a.empty() || !b.ends_with(")")) continue;
        const std::size_t open = b.rfind('(');
        if (open == std::string_view::npos || open == 0 ||
            !lexicon::marks_outside_worker(text::key(b.substr(open + 1, b.size() - open - 2))))
            continue;
        if (a.data() < s.data() || b.data() + b.size() > s.data() + s.size() || b.data() < a.data() + a.size()) continue;
        if (!joining_word(std::string_view(a.data() + a.size(), static_cast<std::size_t>(b.data() - a.data()) - a.size())))
            continue;
        if (opens_with_first_name(a) || opens_with_first_name(b.substr(0, open))) continue;
        pieces[i] = std::string_view(a.data(), static_cast<std::size_t>(b.data() + b.size() - a.data()));
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// «Gang B less Kyle, Bradley»: the names after a word leaving people out of a crew, listed by
// commas, are all left out; the comma goes on with that list rather than naming someone added
// («Gang C less Luke + Scott» adds Scott). The pieces are views of `s` in order.
void join_names_left_out(std::string_view s, Views& pieces) {
    static constexpr std::string_view kLess[] = {" less ", " minus ", " without ", " except ", " w/o ",
                                                 " menos ", " sin ", " excepto ", " sauf ", " sans "};
    const auto holds_less = [](std::string_view piece) {
        const auto same = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; };
        return std::any_of(std::begin(kLess), std::end(kLess), [&](std::string_view w) {
            return std::search(piece.begin(), piece.end(), w.begin(), w.end(), same) != piece.end();
        });
    };
    if (pieces.size() < 2) return;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!holds_less(pieces[i])) continue;
        while (i + 1 < pieces.size()) {
            const std::string_view a = pieces[i], b = pieces[i + 1];
            if (b.data() < a.data() + a.size() || b.data() + b.size() > s.data() + s.size()) break;
            const std::string_view gap = trim(std::string_view(a.data() + a.size(), static_cast<std::size_t>(b.data() - a.data()) - a.size()));
            if (gap != "," || text::tokens(b).size() != 1) break;
            pieces[i] = std::string_view(a.data(), static_cast<std::size_t>(b.data() + b.size() - a.data()));
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
}

Views people_segments(std::string_view s, const SurnameFirst& names) {
    auto cut_every = [](Views pieces) {
        for (std::string_view sep : kPeopleSeparators) cut_all(pieces, sep);
        if (std::any_of(pieces.begin(), pieces.end(), [](std::string_view p) { return contains(p, " e "); }))
            cut_e_before_i(pieces);
        return pieces;
    };
    if (!contains(s, ",")) {
        Views pieces = cut_every({s});
        if (contains(s, "(")) join_firm_named_with_and(s, pieces);
        return trimmed_non_empty(pieces);
    }
    Views groups{s};
    cut_all(groups, ";");
    cut_slashes(groups);
    Views pieces;
    for (std::string_view group : groups) {
        const bool listed = std::any_of(kPeopleConjunctions.begin(), kPeopleConjunctions.end(),
                                        [group](std::string_view sep) { return contains(group, sep); });
        if (!listed && contains(group, ","))
            if (auto whole = surname_first_names(group, names)) {
                pieces.insert(pieces.end(), whole->begin(), whole->end());
                continue;
            }
        const Views cut = cut_every({group});
        pieces.insert(pieces.end(), cut.begin(), cut.end());
    }
    if (contains(s, "(")) join_firm_named_with_and(s, pieces);
    join_names_left_out(s, pieces);
    return trimmed_non_empty(pieces);
}

// Whether a line is a street address alone: a house number, then words, the last a street's
// («4112 Belt Line Rd»).
bool is_street_line(std::string_view line) {
    const auto words = text::tokens(line);
    if (words.size() < 3 || words.front().find_first_not_of("0123456789") != std::string::npos) return false;
    return lexicon::STREET_SUFFIXES.contains(words.back());
}

// A piece after the first that only continues an address: «TX 787», «Springfield».
bool is_address_tail(std::string_view k) {
    if (std::none_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = k.find(' ', start);
        const std::string_view word = k.substr(start, space == std::string_view::npos ? k.npos : space - start);
        const bool digits =
            !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (word.size() != 2 && !digits) return false;
        if (space == std::string_view::npos) return true;
        start = space + 1;
    }
}

}  // namespace

bool is_number_tail(std::string_view p) {
    bool digit = false;
    std::size_t run = 0;
    for (std::size_t i = 0; i < p.size();) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= 0x80) {  // one letter of another script or an ordinal mark, whatever its length
            ++run;
            ++i;
            while (i < p.size() && (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80) ++i;
        } else {
            if (c >= '0' && c <= '9') digit = true;
            run = ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? run + 1 : 0;
            ++i;
        }
        if (run >= 2) return false;
    }
    return digit;
}

namespace {

// Joins to the piece before it every piece after a comma that only numbers it (is_number_tail). The
// pieces are views of `s` in order, so a joined piece runs from the first's start to the last's end.
void join_number_tails(std::string_view s, Views& pieces) {
    Views out;
    out.reserve(pieces.size());
    for (std::string_view p : pieces) {
        if (!out.empty() && !out.back().empty() && is_number_tail(p)) {
            const std::size_t from = static_cast<std::size_t>(out.back().data() - s.data());
            out.back() = s.substr(from, static_cast<std::size_t>(p.data() - s.data()) + p.size() - from);
        } else {
            out.push_back(p);
        }
    }
    pieces.swap(out);
}

// Whether a key holds exactly one word with a letter in it, and that word no digit: «ruiz», «7:30 ruiz».
bool one_worded(std::string_view k) {
    std::size_t worded = 0;
    for (std::size_t at = 0; at < k.size();) {
        const std::size_t end = std::min(k.find(' ', at), k.size());
        const std::string_view word = k.substr(at, end - at);
        at = end + 1;
        const bool letter = std::any_of(word.begin(), word.end(), [](char c) { return c < '0' || c > ':'; });
        const bool digit = std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (letter && digit) return false;
        worded += letter;
    }
    return worded == 1;
}

Views split_sites_view(std::string_view s, std::string_view sep, float threshold) {
    if (!contains(s, sep)) return {s};
    Views pieces{s};
    cut_all(pieces, sep);
    for (auto& p : pieces) p = trim(p);
    if (sep == ",") {
        join_number_tails(s, pieces);
        if (pieces.size() == 1) return {s};
    }

    std::vector<std::optional<float>> scores(pieces.size());
    auto score = [&](std::size_t i) {
        if (!scores[i]) scores[i] = classify::site_score(pieces[i]);
        return *scores[i];
    };

    // «Smith & Jones remodel» is one job named after two people, unless the first piece is a site itself.
    if (sep != "," && pieces.size() == 2 && !contains(pieces[0], " ")) {
        const std::string_view second = pieces[1];
        const std::size_t last_space = second.rfind(' ');
        if (last_space != std::string_view::npos &&
            lexicon::JOB_WORDS.contains(text::key(second.substr(last_space + 1))) && score(0) < kClearlySite)
            return {s};
    }

    std::vector<std::string> keys(pieces.size());
    std::vector<bool> marker(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) return {s};
        keys[i] = text::key(pieces[i]);
        marker[i] = lexicon::status_word(keys[i]).has_value() || lexicon::is_unstaffed_marker(keys[i]);
        if (!marker[i] && score(i) < threshold) return {s};
    }

    // «1420 Oak St, TX 787» is one address, not a site and a second one.
    if (sep == "," && score(0) >= kClearlySite) {
        bool tails_only = true;
        for (std::size_t i = 1; i < pieces.size() && tails_only; ++i)
            tails_only = !marker[i] && is_address_tail(keys[i]) && score(i) < kClearlySite;
        if (tails_only) return {s};
    }
    // «Hinojosa, 1142 W Mistletoe», «7:30 Ruiz, 8810 Datapoint»: a customer named in one word (after
    // the time, if any), then the street address of the job.
    if (sep == "," && pieces.size() == 2 && !marker[0] && !marker[1] && one_worded(keys[0]) &&
        classify::HOUSE_NUMBER.search(keys[1]))
        return {s};
    return pieces;
}

Views site_segments(std::string_view s) {
    Views pieces{s};
    for (std::string_view sep : kSitePlainSeparators) {
        if (sep == "/") {
            if (contains(s, "/")) cut_site_slashes(pieces);
        } else {
            cut_all(pieces, sep);
        }
    }
    Views result;
    for (std::string_view entry : pieces) {
        Views sub{entry};
        for (std::string_view sep : kSiteGuardedSeparators) {
            if (std::none_of(sub.begin(), sub.end(), [&](std::string_view p) { return contains(p, sep); })) continue;
            Views next;
            for (std::string_view e : sub) {
                Views cut = split_sites_view(e, sep, kSiteCutThreshold);
                next.insert(next.end(), cut.begin(), cut.end());
            }
            sub.swap(next);
        }
        result.insert(result.end(), sub.begin(), sub.end());
    }
    return trimmed_non_empty(result);
}

Views segments(std::string_view s, Mode mode, const SurnameFirst& names) {
    return mode == Mode::People ? people_segments(s, names) : site_segments(s);
}

// What a cell read without its sheet knows of names written surname first: the rule alone.
const SurnameFirst& no_sheet() {
    static const SurnameFirst none;
    return none;
}

std::vector<std::string> to_strings(const Views& views) { return {views.begin(), views.end()}; }

// ---- One cell ----

constexpr std::array<std::string_view, 4> kNoteSeparators{" - ", " \u2013 ", " \u2014 ", " -- "};

// The kinds of work a dispatch or a calendar writes before the job it names («INSTALL - Dunbar»,
// «Install - Castellano patio», «Reparación - Ruiz», «Entretien - Parc Lafontaine»).
constexpr std::string_view kKindsOfWork[] = {
    "install", "installs", "installation", "repair", "repairs", "service", "maintenance", "maint", "mowing",
    "cleanup", "clean up", "demo", "demolition", "delivery", "estimate", "quote", "inspection", "warranty",
    "callback", "call back", "punch", "punch list", "changeout", "replacement", "startup",
    "instalacion", "reparacion", "mantenimiento", "servicio", "limpieza", "entrega", "presupuesto",
    "inspeccion", "garantia", "cambio", "entretien", "reparation", "depannage", "remplacement", "livraison",
    "devis", "nettoyage"};

bool is_kind_of_work(std::string_view key) {
    return std::find(std::begin(kKindsOfWork), std::end(kKindsOfWork), key) != std::end(kKindsOfWork);
}

// Whether a text opens with a capital letter: a job's or a customer's name, where the work itself
// after a kind is written in lower case («Repair - leaking tap»).
bool opens_with_capital(std::string_view text) {
    if (text.empty()) return false;
    const auto first = unicode::decode_at(text, 0);
    if (!unicode::is_alphabetic(first.cp)) return false;
    std::string letter;
    unicode::append_utf8(letter, first.cp);
    return unicode::to_lower(letter) != letter;
}

// Whether the text before a dash is only a kind of work and the text after it the job it names.
bool kind_of_work_before_job(std::string_view before, std::string_view after) {
    if (before.size() > 16) return false;
    return is_kind_of_work(text::key(before)) && opens_with_capital(after) && !is_kind_of_work(text::key(after));
}

// Where the job's name after a kind of work ends: before the first word that says what is fitted or
// who goes («Dunbar 3T + coil», «Dunbar w/ Trey & Sonny», «Dunbar (day 1)»), or a line break; the
// whole text when there is none. A name's own words and joins stay («Castellano patio + plantings»).
std::size_t job_name_end(std::string_view text) {
    std::size_t word = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
        const std::string_view w = text.substr(word, i - word);
        const bool detail = w.find_first_of("0123456789(") != std::string_view::npos || w == "w/" || w == "W/";
        if (detail && word > 0) return word;
        if (i < text.size() && text[i] == '\n') return i;
        word = i + 1;
    }
    return text.size();
}

// "½ day" and "1/2 day" read as "half day", so that the part-of-day words find them.
std::string spell_half_day(std::string_view raw) {
    std::string s(raw);
    auto replace_all = [&s](std::string_view from, std::string_view to) {
        for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
            s.replace(pos, from.size(), to);
    };
    replace_all("1/2 day", "half day");
    replace_all("1/2 Day", "half day");
    replace_all("1/2 DAY", "half day");
    replace_all("\u00BD day", "half day");
    replace_all("\u00BD", "half day");
    return s;
}

// «A/L» and «S/L» (annual and sick leave) are one word each: spelled out, so that the slash does
// not cut them into two names and the status words find them.
bool has_leave_abbreviation(std::string_view raw) {
    for (std::size_t pos = raw.find('/'); pos != std::string_view::npos; pos = raw.find('/', pos + 1)) {
        if (pos == 0 || pos + 1 >= raw.size()) continue;
        const char before = static_cast<char>(raw[pos - 1] | 0x20);
        const char after = static_cast<char>(raw[pos + 1] | 0x20);
        if ((before == 'a' || before == 's') && after == 'l') return true;
    }
    return false;
}

// The line with each standalone «A/L» or «S/L» written out as the leave it stands for.
std::string spell_leave(std::string_view raw) {
    auto is_word_char = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    std::string out;
    out.reserve(raw.size() + 16);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (i + 2 < raw.size() && raw[i + 1] == '/' && (raw[i + 2] | 0x20) == 'l' &&
            ((raw[i] | 0x20) == 'a' || (raw[i] | 0x20) == 's') && (i == 0 || !is_word_char(raw[i - 1])) &&
            (i + 3 >= raw.size() || !is_word_char(raw[i + 3]))) {
            out.append((raw[i] | 0x20) == 'a' ? "annual leave" : "sick leave");
            i += 2;
            continue;
        }
        out.push_back(raw[i]);
    }
    return out;
}

// A time or a date written beside an appointment: «2pm», «10:30», «@2», «3/12».
bool is_time_word(std::string_view word) {
    word = text::strip_front(word, "@");
    if (word.empty()) return false;
    if (std::all_of(word.begin(), word.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == ':' || c == '/' || c == '.' || c == '-'; }))
        return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    return times::parse_single(word).has_value() || times::parse_range(word).has_value();
}

// Whether a text reads as an appointment, a course or leave («DR APPT 10-12», «dentist 2pm»,
// «training day», «Dr appt for Maria», «Dentist (kid)»): an appointment word, with nothing beside it
// but the words that go with one, times and parts of the day; whom or what it is for, after «for» or
// «w/», and a closing parenthesis are its own. A name that holds the word («Oak Dentist», «Dentist
// office», «Funeral home», «Training Center», «Smith Appt Bldg», «Doctor Ramos») is a job.
bool is_appointment_text(std::string_view key) {
    if (!lexicon::is_appointment(key)) return false;
    std::string_view left = key;
    if (const auto paren = paren_view(left)) left = paren->before;
    std::string rest;  // the key without its times
    while (const auto found = times::find_range(left)) {
        rest.append(left.substr(0, found->from)).push_back(' ');
        left.remove_prefix(found->to);
    }
    rest.append(left);
    bool named = false;
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find_first_of(" /,;()", start);
        if (end == std::string::npos) end = rest.size();
        // «w/» is one word, "with".
        if (end < rest.size() && rest[end] == '/' && end == start + 1 && rest[start] == 'w') ++end;
        std::string_view word = text::strip(std::string_view(rest).substr(start, end - start), ".:!?*\"'");
        start = end + 1;
        for (std::string_view possessive : {"'s", "\u2019s"})
            if (word.ends_with(possessive)) word.remove_suffix(possessive.size());
        if (word.empty()) continue;
        if (lexicon::is_appointment_word(word)) {
            named = true;
            continue;
        }
        if (named && (word == "for" || word == "w/" || word == "with" || word == "para" || word == "con")) return true;
        if (lexicon::goes_with_appointment(word) || lexicon::part_word(word) || is_time_word(word)) continue;
        return false;
    }
    return named;
}

constexpr const auto& kDashes = text::kSpacedDashes;

bool is_note_separator(std::string_view sep) { return std::find(kDashes.begin(), kDashes.end(), sep) != kDashes.end(); }

// Whether a line is an appointment with a note after a dash («Funeral - family», «Training - forklift»).
bool is_appointment_with_note(std::string_view line) {
    for (std::string_view sep : kDashes) {
        const std::size_t at = line.find(sep);
        if (at != std::string_view::npos && at > 0 && is_appointment_text(text::key(line.substr(0, at)))) return true;
    }
    return false;
}

// Whether a word as written is a scheme's or a body's initials: two to six capitals and digits, two
// capitals at least («CPCS», «CEU», «NVQ2», «OSHA»).
bool is_scheme_initials(std::string_view word) {
    word = text::strip(word, ".:,;");
    if (word.size() < 2 || word.size() > 6) return false;
    std::size_t capitals = 0;
    for (char c : word) {
        if (c >= 'A' && c <= 'Z') ++capitals;
        else if (c < '0' || c > '9') return false;
    }
    return capitals >= 2;
}

// Spanish and French open a course with its noun («curso de PRL», «examen de manejo», «formation
// CACES»): the noun first names the sitting whatever follows.
bool opens_with_course_noun(std::string_view first_key) {
    for (std::string_view noun : {"curso", "cursos", "cursillo", "examen", "formacion", "capacitacion", "formation"})
        if (first_key == noun) return true;
    return false;
}

// Whether a line is a day at a course, a class or a certification test: a course word beside the
// scheme's initials, a number or what the course is about, with nothing else but small words,
// times and parts of the day («CISRS course», «CPCS 360 test», «CEU class - pesticide license»,
// «OSHA 10 class», «curso de PRL»). What follows a dash or stands in brackets is the course's note.
// A site named with such a word has a word of its own beside it («Pine Valley golf course»,
// «soakaway test», «Training Center») and stays a job.
bool is_course_day(std::string_view line, std::string_view line_key) {
    // Most lines hold no course word at all: they are turned away on their key before any cutting.
    bool any = false;
    for (std::size_t at = 0; at < line_key.size() && !any;) {
        std::size_t end = line_key.find(' ', at);
        if (end == std::string_view::npos) end = line_key.size();
        any = lexicon::is_course_word(text::strip(line_key.substr(at, end - at), ".:,;()-!?*"));
        at = end + 1;
    }
    if (!any) return false;
    std::string_view head = line;
    for (std::string_view cut : {" - ", " \u2013 ", " \u2014 ", "(", ",", ";"}) head = head.substr(0, head.find(cut));
    head = trim(head);
    bool course = false, about = false;
    std::size_t words = 0;
    for (std::size_t at = 0; at < head.size();) {
        std::size_t end = head.find(' ', at);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view word = head.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (++words > 7) return false;
        const std::string word_key = text::key(word);
        const std::string_view k = text::strip(word_key, ".:,;!?*'\"");
        if (k.empty()) continue;
        if (lexicon::is_course_word(k)) {
            course = true;
            about = about || (words == 1 && opens_with_course_noun(k));
        } else if (is_scheme_initials(word) || lexicon::is_course_subject(k) ||
                   std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            about = true;
        } else if (lexicon::goes_with_appointment(k)) {
            // «safety», «forklift», «first aid», «cpr» say what the course is; «at», «the», «for» do not.
            about = about || k.size() > 3 || k == "cpr" || k == "aid";
        } else if (!lexicon::part_word(k) && !is_time_word(k)) {
            return false;
        }
    }
    return course && about;
}

// The separators at which an appointment is told apart from the job beside it.
constexpr std::array<std::string_view, 7> kAppointmentCuts{"/", ";", ",", " - ", " \u2013 ", " \u2014 ", " + "};

// «Maple / DR APPT 10-12», «Oak St (dentist 2pm)»: an appointment written beside a job is a note on
// that job, never a second job, and its times are its own. Takes the appointment pieces out of the
// line and answers them joined; the line keeps the rest. Nothing is taken when every piece is one.
// `mixed` tells whether the line holds anything besides appointments.
std::optional<std::string> take_appointments(std::string& line, bool& mixed) {
    mixed = false;
    if (auto p = paren_view(line);
        p && is_appointment_text(text::key(p->inside)) && !lexicon::is_appointment(text::key(p->before))) {
        std::string note(p->inside);
        line = std::string(p->before);
        mixed = true;
        return note;
    }
    // The pieces with the separator before each (none before the first).
    struct Piece {
        std::string_view sep;
        std::string_view text;
    };
    std::vector<Piece> pieces;
    const std::string_view all = line;
    std::size_t start = 0;
    std::string_view sep_before;
    // A separator inside a remark in brackets («Tomás (in 11am - dentist), Ángel») is the remark's own.
    const auto bracketed = [&](std::size_t at) {
        return std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at), '(') >
               std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at), ')');
    };
    while (true) {
        std::size_t best = std::string_view::npos;
        std::string_view best_sep;
        for (std::size_t from = start; best == std::string_view::npos && from < all.size();) {
            std::size_t next = std::string_view::npos;
            std::string_view next_sep;
            for (std::string_view sep : kAppointmentCuts) {
                const std::size_t at = sep == "/" ? parting_slash(all, from) : all.find(sep, from);
                if (at < next) {
                    next = at;
                    next_sep = sep;
                }
            }
            if (next == std::string_view::npos) break;
            if (!bracketed(next)) {
                best = next;
                best_sep = next_sep;
            }
            from = next + next_sep.size();
        }
        pieces.push_back({sep_before, all.substr(start, best == std::string_view::npos ? all.npos : best - start)});
        if (best == std::string_view::npos) break;
        sep_before = best_sep;
        start = best + best_sep.size();
    }
    if (pieces.size() < 2) return std::nullopt;
    std::string note;
    std::string rest;
    bool after_appointment = false;  // the piece before was an appointment
    for (const Piece& p : pieces) {
        const std::string_view t = trim(p.text);
        if (t.empty()) continue;
        // «Dr appt - knee»: what follows an appointment after a dash is said of the appointment.
        if (after_appointment && is_note_separator(p.sep)) {
            note.append(p.sep).append(t);
            continue;
        }
        after_appointment = is_appointment_text(text::key(t));
        if (after_appointment) {
            if (!note.empty()) note.append("; ");
            note.append(t);
        } else {
            if (!rest.empty()) rest.append(p.sep);
            rest.append(p.text);
        }
    }
    mixed = !trim(rest).empty();
    if (note.empty() || !mixed) return std::nullopt;
    // «PTO - dentist»: beside a status the appointment says why; the dash already makes it the note.
    const std::string rest_key = text::key(rest);
    if (lexicon::status_word(rest_key) || lexicon::is_unstaffed_marker(rest_key) || lexicon::is_inactive_marker(rest_key))
        return std::nullopt;
    line = text::clean(rest);
    return note;
}

void set_once(std::optional<Part>& slot, std::optional<Part> value) {
    if (!slot && value) slot = value;
}

// A job number written beside a site's name («Jones - 4522», «Smith (4521)», «4521 - Smith») names
// the job as much as the name does: two jobs of one client differ only by it.
bool is_site_job_number(std::string_view text, Mode mode) {
    return mode == Mode::Sites && lexicon::is_job_number(text::key(text));
}

// One more «TBD» in the cell: one more person the job still needs.
void mark_open_slot(Parsed& out) {
    out.open_slot = true;
    if (out.open_slots < UINT8_MAX) ++out.open_slots;
}

// Words that say a piece of work follows another («then 1:00 Oak», «luego 4:00 …»).
constexpr std::string_view kNextWords[] = {"then", "after", "later", "luego", "despues", "puis", "ensuite"};

bool is_next_word(std::string_view w) {
    const auto lower = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; };
    return std::any_of(std::begin(kNextWords), std::end(kNextWords), [&](std::string_view n) {
        return n.size() == w.size() && std::equal(w.begin(), w.end(), n.begin(), lower);
    });
}

// Whether a bracket after several people says the last of them is outside labour («(sub)») and that
// last one is a firm, not a person like those before it: the bracket is the firm's alone.
// Whether the text before a dash is work written in lower case and the text after it a person's name
// («snag - Tommy», «touch up - Ana»): names are capitalised, a task mostly is not.
bool task_before_name(std::string_view before, std::string_view after) {
    const auto lower_word = [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; };
    if (before.empty() || !std::all_of(before.begin(), before.end(), lower_word)) return false;
    if (after.empty() || !(after.front() >= 'A' && after.front() <= 'Z')) return false;
    constexpr float kPerson = 0.5f;
    return classify::person_score(after) >= kPerson && classify::person_score(before) < kPerson;
}

bool outside_firm_last(std::string_view before, std::string_view inside, const SurnameFirst& names) {
    if (!lexicon::marks_outside_worker(text::key(inside))) return false;
    const Views people = segments(before, Mode::People, names);
    if (people.size() < 2) return false;
    if (classify::is_company(people.back())) return true;
    // A name that reads as no person («Mid Canterbury Post Driving») after names that read as people
    // or are shorter.
    constexpr float kPerson = 0.5f;
    const auto words = [](std::string_view p) { return static_cast<std::size_t>(std::count(p.begin(), p.end(), ' ')) + 1; };
    const float last = classify::person_score(people.back());
    // «Tubos y Conexiones Angelópolis (sub)»: a firm whose name joins words by «y», «and» may have
    // been cut at it, and its first part is no person either.
    const std::string_view previous = people[people.size() - 2];
    const auto inside_before = [&](std::string_view v) {
        return std::less_equal<>()(before.data(), v.data()) &&
               std::less_equal<>()(v.data() + v.size(), before.data() + before.size());
    };
    if (!inside_before(previous) || !inside_before(people.back()) || previous.data() > people.back().data()) return false;
    const std::size_t gap_from = static_cast<std::size_t>(previous.data() + previous.size() - before.data());
    const std::size_t gap_to = static_cast<std::size_t>(people.back().data() - before.data());
    const std::string_view gap = trim(before.substr(gap_from, gap_to - gap_from));
    if (joining_word(gap) && !opens_with_first_name(previous) && !opens_with_first_name(people.back())) return true;
    if (std::any_of(gap.begin(), gap.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '&'; }))
        return false;
    return last < kPerson && std::all_of(people.begin(), people.end() - 1, [&](std::string_view p) {
               return words(p) < words(people.back()) || classify::person_score(p) >= kPerson;
           });
}

// The minutes of a text that is one time of day written like a clock («1:30 PM», «10am»), not a
// bare number.
std::optional<times::Minutes> clock_time_alone(std::string_view s) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front()))) return std::nullopt;
    if (s.find(':') == std::string_view::npos && !std::isalpha(static_cast<unsigned char>(s.back()))) return std::nullopt;
    return times::parse_single(s);
}

// A clock time that opens a name, and the name after it: «7:00 Summerlin Hosp», «10am Oak»,
// «then 1:00 Red Rock». The time is written with minutes or a half of the day, so that a house
// number («12 Oak St») or a count stays in the name.
struct LeadingStart {
    times::Minutes start = 0;
    std::string_view rest;
};
std::optional<LeadingStart> leading_start(std::string_view body) {
    body = trim(body);
    if (body.empty()) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(body.front()))) {
        const std::size_t space = body.find(' ');
        if (space == std::string_view::npos || !is_next_word(body.substr(0, space))) return std::nullopt;
        body = trim(body.substr(space + 1));
        if (body.empty() || !std::isdigit(static_cast<unsigned char>(body.front()))) return std::nullopt;
    }
    const std::size_t space = body.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view time = body.substr(0, space);
    const bool marked = time.find(':') != std::string_view::npos ||
                        std::isalpha(static_cast<unsigned char>(time.back()));
    if (!marked) return std::nullopt;
    const auto minutes = times::parse_single(time);
    if (!minutes) return std::nullopt;
    std::string_view rest = trim(body.substr(space + 1));
    while (!rest.empty() && (rest.front() == '-' || rest.front() == '@' || rest.front() == ',')) rest = trim(rest.substr(1));
    if (rest.empty() || !unicode::is_alphabetic(unicode::decode_at(rest, 0).cp)) return std::nullopt;
    return LeadingStart{*minutes, rest};
}

// «Pili (16:00)», «Andrés, Pili (4pm)»: a time of day alone in brackets is when the work begins.
std::optional<times::Minutes> bracketed_start(std::string_view inside) {
    inside = trim(inside);
    if (inside.empty() || !std::isdigit(static_cast<unsigned char>(inside.front()))) return std::nullopt;
    const bool marked = inside.find(':') != std::string_view::npos || std::isalpha(static_cast<unsigned char>(inside.back()));
    return marked ? times::parse_single(inside) : std::nullopt;
}

// `known_key` is the key of `segment` when the caller has it already (empty otherwise).
void read_segment(std::string_view segment, std::string_view known_key, bool own_spans,
                  const std::optional<std::string>& line_note, Mode mode, Parsed& out) {
    const std::string_view seg = trim(segment);
    if (seg.empty()) return;
    std::string computed_key;
    if (known_key.empty()) {
        computed_key = text::key(seg);
        known_key = computed_key;
    }
    const std::string_view seg_key = known_key;
    if (auto sp = status_keyed(seg, seg_key)) {
        out.status = sp;
        return;
    }
    if (lexicon::is_unstaffed_marker(seg_key)) {
        mark_open_slot(out);
        return;
    }
    if (auto part = lexicon::part_word(seg_key)) {
        set_once(out.part, part);
        return;
    }

    Item item;
    std::string storage;  // holds the name's text once a span or a parenthesis is cut from it
    std::string_view body = seg;
    bool body_changed = false;
    if (own_spans) {
        if (auto f = times::find_range(body)) {
            item.span = f->span();
            storage = cut_out(body, *f);
            body = storage;
            body_changed = true;
        }
    }
    if (!item.span) {
        if (const auto lead = leading_start(body)) {
            item.start = lead->start;
            body = lead->rest;
            body_changed = true;
        }
    }
    std::optional<Part> paren_part;
    if (auto p = paren_view(body); p && !is_site_job_number(p->inside, mode)) {
        const std::string inside_key = text::key(p->inside);
        if (auto part = lexicon::part_word(inside_key)) {
            paren_part = part;
        } else if (const auto with_remark = part_with_remark(p->inside, inside_key)) {
            paren_part = with_remark->part;
            item.note = std::string(with_remark->remark);
        } else if (const auto start = bracketed_start(p->inside); start && !item.start && !item.span) {
            item.start = start;
        } else {
            item.note = std::string(p->inside);
        }
        body = p->before;
        body_changed = true;
    }
    const std::string body_key = body_changed ? text::key(body) : std::string();
    const StrippedView stripped = strip_part_keyed(body, body_changed ? std::string_view(body_key) : seg_key);
    item.part = paren_part ? paren_part : stripped.part;
    if (stripped.text.empty()) {
        set_once(out.part, item.part);
        return;
    }
    std::string_view name = stripped.text;
    // «COX (360) am»: the remark in brackets stands before the part of the day.
    if (stripped.part && !item.note && !paren_part)
        if (auto p = paren_view(name); p && !is_site_job_number(p->inside, mode) && !lexicon::part_word(text::key(p->inside))) {
            item.note = std::string(p->inside);
            name = p->before;
        }
    item.text = std::string(name);
    if (item.note && line_note)
        item.note = *item.note + "; " + *line_note;
    else if (line_note)
        item.note = line_note;
    out.items.push_back(std::move(item));
}

// «1. Oak Hills HOA», «2. -> Smith res.», «3) Stone Oak»: the number of a stop on the day's route,
// with the arrow that says the crew goes on to it. The order of the stops, not a part of the site's
// name nor a route between two places on one line. How many bytes the marker takes at the front, 0
// when the line starts with none: a number of one or two digits closed by a dot or a bracket (or
// led by «#»), then a space, and a name after it.
std::size_t stop_number_length(std::string_view line) {
    std::size_t i = 0;
    if (i < line.size() && line[i] == '#') ++i;
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - digits < 3) ++i;
    if (i == digits || i - digits > 2 || i >= line.size()) return 0;
    // «12 Oak St», «#12 Oak St»: a number with no mark after it is the house's or the job's, unless an
    // arrow goes on from it.
    const bool closed = line[i] == '.' || line[i] == ')';
    if (closed)
        ++i;
    else if (digits == 0)
        return 0;
    if (i >= line.size() || line[i] != ' ') return 0;
    std::string_view rest = trim(line.substr(i));
    bool arrow_led = false;
    for (std::string_view arrow : {"\u2192", "->", "=>"})
        if (rest.starts_with(arrow)) {
            rest = trim(rest.substr(arrow.size()));
            arrow_led = true;
            break;
        }
    const auto letter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    if ((!closed && !arrow_led) || rest.empty() || std::none_of(rest.begin(), rest.end(), letter)) return 0;
    return line.size() - rest.size();
}

// «WPT→GTC», «Oak St -> Elm St»: one site, then the other the same day, as a supervisor goes on from
// one building to the next. The two sides when the line holds one arrow with a name on each side;
// an arrow alone carries a job on and is no route.
std::optional<std::pair<std::string_view, std::string_view>> route_legs(std::string_view line) {
    for (std::string_view arrow : {"\u2192", "->"}) {
        const std::size_t at = line.find(arrow);
        if (at == std::string_view::npos) continue;
        const std::string_view from = trim(line.substr(0, at));
        const std::string_view to = trim(line.substr(at + arrow.size()));
        if (from.empty() || to.empty() || to.find("\u2192") != std::string_view::npos ||
            to.find("->") != std::string_view::npos || from.find("->") != std::string_view::npos)
            return std::nullopt;
        return std::pair{from, to};
    }
    return std::nullopt;
}

// «Bishopthorpe Rd w/ Craig», «Oak St with Dave», «Obra Norte con Paco», «Chantier Laval avec Luc»: a
// crew-mate named after a job says whom the person works beside that day, never a second job; the
// words leave the job's name and stay as its note. Only a name may follow: «with the crane at the
// back» or «con andamio» is the job's own wording. Answers the words taken, none when there are none.
std::optional<std::string> take_companion_tail(std::string& line) {
    static constexpr std::string_view kLeads[] = {"w/", "with ", "con ", "avec "};
    const auto starts_here = [&](std::size_t at, std::string_view lead) {
        if (line.size() - at < lead.size()) return false;
        for (std::size_t i = 0; i < lead.size(); ++i)
            if (static_cast<char>(line[at + i] | 0x20) != lead[i] && !(lead[i] == '/' && line[at + i] == '/'))
                return false;
        return true;
    };
    for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
        const std::size_t from = at + 1;
        for (std::string_view lead : kLeads) {
            if (!starts_here(from, lead)) continue;
            const std::string_view before = trim(std::string_view(line).substr(0, at));
            const std::string_view tail = trim(std::string_view(line).substr(from));
            if (before.empty() || !lexicon::companion_of(text::key(tail))) continue;
            // Only «w/» is plainly "with"; after a word a name is written with its capital.
            const std::string_view name = trim(tail.substr(lead.size()));
            if (lead != "w/" && (name.empty() || (name.front() >= 'a' && name.front() <= 'z'))) continue;
            std::string taken(tail);
            line = std::string(before);
            return taken;
        }
    }
    return std::nullopt;
}

// `cell_key` is the key of `raw` when the line is the whole cell (empty otherwise): a key depends only
// on the cleaned text, so the line's own key is the cell's.
void read_line(std::string_view raw, std::string_view cell_key, Mode mode, const SurnameFirst& names, Parsed& out) {
    const bool has_half = contains(raw, "1/2") || contains(raw, "\u00BD");
    std::string line = has_half ? text::clean(spell_half_day(raw)) : text::clean(raw);
    if (line.empty()) return;
    const bool has_leave = has_leave_abbreviation(line);
    if (has_leave) line = spell_leave(line);

    // The line's key stays valid until the line is cut; a segment that is the whole line reuses it.
    std::string own_key;
    std::string_view line_key = cell_key;
    if (has_half || has_leave || cell_key.empty()) {
        own_key = text::key(line);
        line_key = own_key;
    }
    bool mixed = false;
    const std::optional<std::string> appointment =
            lexicon::is_appointment(line_key) ? take_appointments(line, mixed) : std::nullopt;
    if (appointment) {
        own_key = text::key(line);
        line_key = own_key;
    }
    bool line_cut = false;
    {
        // Work called off for the day («CXL», «Oak St (cancelled)», «moved to Thu»): nobody works
        // there that day and nobody is missing from it.
        if (lexicon::is_called_off(line_key)) {
            out.inactive = true;
            return;
        }
        if (auto sp = status_keyed(line, line_key)) {
            out.status = sp;
            return;
        }
        if (lexicon::is_unstaffed_marker(line_key)) {
            mark_open_slot(out);
            return;
        }
        if (lexicon::is_inactive_marker(line_key)) {
            out.inactive = true;
            return;
        }
        // Among the people of a job, a job stopped that day («DONE - passed insp.», «— SUSPENDIDA —»).
        if (auto life = mode == Mode::People ? lexicon::job_life(line_key) : std::nullopt;
            life && life->kind == lexicon::JobLife::Kind::Halted) {
            out.inactive = true;
            return;
        }
        // An appointment alone takes the person off the job; what it says stays as the note.
        if (!mixed && (is_appointment_text(line_key) || is_appointment_with_note(line))) {
            if (!out.status) out.status = StatusPart{model::Status::Out, std::nullopt};
            out.note = line;
            return;
        }
        if (mode == Mode::Sites && !mixed && is_course_day(line, line_key)) {
            if (!out.status) out.status = StatusPart{model::Status::Out, std::nullopt};
            out.note = line;
            return;
        }
    }

    // Among the people of a job, a line wholly in brackets («(wall lift)») is a note on the job's day,
    // never a person.
    if (mode == Mode::People) {
        const std::string_view t = trim(line);
        if (t.size() > 2 && t.front() == '(' && t.back() == ')' && t.find_first_of("()", 1) == t.size() - 1) {
            const std::string_view inside = trim(t.substr(1, t.size() - 2));
            if (!inside.empty()) out.note = out.note ? *out.note + "; " + std::string(inside) : std::string(inside);
            return;
        }
    }

    // One span belongs to the whole line; with several, each name keeps its own.
    std::optional<times::Span> line_span;
    bool several_spans = false;
    if (auto first = times::find_range(line)) {
        if (times::find_range(std::string_view(line).substr(first->to))) {
            several_spans = true;
        } else {
            line_span = first->span();
            const std::string rest = cut_out(line, *first);
            line = std::string(text::strip(rest, " ,-@"));
            line_cut = true;
        }
    }

    std::optional<std::string> line_note;
    std::optional<times::Minutes> line_start;
    // «Marc T (training), Dylan (exam), Jenn (dr appt AM)»: where names before it carry brackets of
    // their own, the last bracket is its name's too, not the whole line's.
    if (auto p = paren_view(line); p && !is_site_job_number(p->inside, mode) &&
                                   !(mode == Mode::People && p->before.find(')') != std::string_view::npos)) {
        const std::string inside_key = text::key(p->inside);
        if (auto part = lexicon::part_word(inside_key)) {
            set_once(out.part, part);
            line.resize(p->before.size());
            line_cut = true;
        } else if (const auto with_remark = part_with_remark(p->inside, inside_key);
                   with_remark && (mode == Mode::Sites || segments(p->before, mode, names).size() > 1)) {
            // «Pancho, Chente, Dave (PM walk-thru)», «Baz, Shaz (am, finish gloss)»: the part and the
            // remark are the whole line's.
            set_once(out.part, with_remark->part);
            line_note = std::string(with_remark->remark);
            line.resize(p->before.size());
            line_cut = true;
        } else if (const auto start = bracketed_start(p->inside);
                   start && !line_span && mode == Mode::People && segments(p->before, mode, names).size() > 1) {
            line_start = start;
            line.resize(p->before.size());
            line_cut = true;
        } else if (mode == Mode::People && outside_firm_last(p->before, p->inside, names)) {
            // «Hamish + Tyson + Mid Canterbury Post Driving (sub)»: a firm named last is the one
            // brought in, and the bracket stays with it.
        } else if (mode == Mode::Sites || segments(p->before, mode, names).size() > 1) {
            // A parenthesis after several names, or after a site, speaks for the whole line.
            line_note = std::string(p->inside);
            line.resize(p->before.size());
            line_cut = true;
        }
    }

    if (mode == Mode::Sites)
        if (auto companion = take_companion_tail(line)) {
            line_note = line_note ? *line_note + "; " + *companion : std::move(*companion);
            line_cut = true;
        }

    bool one_job = false;
    for (std::string_view sep : kNoteSeparators) {
        // Every separator's second byte is a dash or the lead byte of one; most lines have none.
        if (line.find(sep[1]) == std::string::npos) continue;
        const std::size_t pos = line.rfind(sep);
        if (pos == std::string::npos) continue;
        // A dash inside a remark in brackets is the remark's own.
        if (std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(pos), '(') >
            std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(pos), ')'))
            continue;
        const std::string_view after = trim(std::string_view(line).substr(pos + sep.size()));
        const std::string_view before = trim(std::string_view(line).substr(0, pos));
        if (before.empty() || after.empty()) continue;
        if (is_site_job_number(after, mode) || is_site_job_number(before, mode)) break;
        // «INSTALL - Dunbar 3T», «Install - Castellano patio + plantings»: the kind of work first,
        // then the job, one job whatever it joins; what is fitted or who goes stays with the kind as
        // its note.
        if (mode == Mode::Sites && kind_of_work_before_job(before, after)) {
            const std::size_t detail = job_name_end(after);
            std::string kind(before);
            if (detail < after.size()) kind += " " + std::string(trim(after.substr(detail)));
            line_note = line_note ? kind + "; " + *line_note : std::move(kind);
            line = std::string(trim(after.substr(0, detail)));
            line_cut = true;
            one_job = true;
            break;
        }
        // «1:30 PM - Garza res»: a time of day alone before the dash is when the work after it starts.
        if (const auto at = clock_time_alone(before);
            at && unicode::is_alphabetic(unicode::decode_at(after, 0).cp)) {
            line = fmt::format("{}:{:02} {}", *at / 60, *at % 60, after);
            line_cut = true;
            break;
        }
        const std::string after_key = text::key(after);
        // «1/2 day - Oak AM»: a part of the day before the dash marks what follows it, the day's job.
        if (!lexicon::part_word(after_key) && !lexicon::status_word(after_key))
            if (auto part = lexicon::part_word(text::key(before))) {
                set_once(out.part, part);
                line = std::string(after);
                line_cut = true;
                break;
            }
        if (auto part = lexicon::part_word(after_key)) {
            set_once(out.part, part);
        } else if (auto status = lexicon::status_word(after_key)) {
            // «Time Off - Sick»: the status after the dash says which time off it is.
            if (lexicon::status_word(text::key(before))) {
                out.status = StatusPart{*status, std::nullopt};
                line.clear();
                line_cut = true;
                break;
            }
            if (!out.status) out.status = StatusPart{*status, std::nullopt};
        } else if (mode == Mode::People && task_before_name(before, after)) {
            // «snag - Tommy»: the work in lower case, then who does it.
            line_note = std::string(before);
            line = std::string(after);
            line_cut = true;
            break;
        } else {
            // «Zilker Dental - bed refresh (+ Sam)»: beside a site, the bracket read first stays with the
            // dash's note. Beside people the words after the dash may yet be read as their job.
            line_note = mode == Mode::Sites && line_note ? std::string(after) + "; " + *line_note : std::string(after);
        }
        line.resize(pos);
        line_cut = true;
        break;
    }

    if (mode == Mode::Sites)
        if (const std::size_t stop = stop_number_length(line)) {
            line.erase(0, stop);
            line_cut = true;
        }
    const std::size_t first_item = out.items.size();
    if (const auto legs = mode == Mode::Sites && !one_job ? route_legs(line) : std::nullopt) {
        // The first site holds the morning, the one gone on to the afternoon.
        read_segment(legs->first, std::string_view(), several_spans, line_note, mode, out);
        const std::size_t second = out.items.size();
        read_segment(legs->second, std::string_view(), several_spans, line_note, mode, out);
        if (second > first_item && out.items.size() > second)
            for (std::size_t i = first_item; i < out.items.size(); ++i)
                set_once(out.items[i].part, i < second ? Part::Am : Part::Pm);
    } else {
        const Views segs = one_job ? Views{std::string_view(line)} : segments(line, mode, names);
        for (std::string_view seg : segs) {
            const bool whole_line = !line_cut && seg.size() == line.size();
            read_segment(seg, whole_line ? line_key : std::string_view(), several_spans, line_note, mode, out);
        }
    }
    const bool added = out.items.size() > first_item;
    if (line_start)
        for (std::size_t i = first_item; i < out.items.size(); ++i)
            if (!out.items[i].span && !out.items[i].start) out.items[i].start = line_start;

    if (line_span) {
        if (added) {
            for (std::size_t i = first_item; i < out.items.size(); ++i)
                if (!out.items[i].span) out.items[i].span = line_span;
        } else if (!out.span) {
            out.span = line_span;
        }
    }
    if (!added && line_note) out.note = std::move(line_note);
    if (appointment) {
        if (added)
            for (std::size_t i = first_item; i < out.items.size(); ++i)
                out.items[i].note = out.items[i].note ? *out.items[i].note + "; " + *appointment : *appointment;
        else
            out.note = out.note ? *out.note + "; " + *appointment : *appointment;
    }
}

}  // namespace

Parsed parse_cell(std::string_view text, Mode mode) { return parse_cell(text, mode, no_sheet()); }

Parsed parse_cell(std::string_view text, Mode mode, const SurnameFirst& names) {
    Parsed out;
    std::string without_cr;
    if (contains(text, "\r")) {
        without_cr.reserve(text.size());
        for (char c : text)
            if (c != '\r') without_cr.push_back(c);
        text = without_cr;
    }
    if (trim(text).empty()) return out;
    const std::string cell_key = text::key(text);
    if (cell_key.empty()) return out;
    if (lexicon::is_inactive_marker(cell_key)) out.inactive = true;

    const bool one_line = !contains(text, "\n");
    std::size_t start = 0;
    std::size_t line_items = 0;  // the items of the line before
    bool after_street = false;   // the line before is a street address
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view raw = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
        // A line wholly in brackets under the line of a job («(day 1 of 2)») is a remark on that job, and
        // a street address alone under a job named otherwise is where the job is.
        const std::string_view t = trim(raw);
        const bool bracketed =
                t.size() > 2 && t.front() == '(' && t.back() == ')' && t.find_first_of("()", 1) == t.size() - 1;
        const bool street = !bracketed && !after_street && is_street_line(t);
        after_street = street;
        if (mode == Mode::Sites && line_items > 0 && (bracketed || street)) {
            const std::string remark = text::clean(bracketed ? t.substr(1, t.size() - 2) : t);
            for (std::size_t i = out.items.size() - line_items; i < out.items.size(); ++i) {
                auto& note = out.items[i].note;
                note = note ? *note + "; " + remark : remark;
            }
        } else {
            const std::size_t before = out.items.size();
            read_line(raw, one_line ? std::string_view(cell_key) : std::string_view(), mode, names, out);
            line_items = out.items.size() - before;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }

    if (out.inactive && out.items.empty() && !out.status) {
        if (auto s = lexicon::status_word(cell_key)) out.status = StatusPart{*s, std::nullopt};
    }
    return out;
}

Stripped strip_part(std::string_view text) {
    const std::string clean = text::clean(text);
    const std::string k = text::key(clean);
    const StrippedView v = strip_part_keyed(clean, k);
    return {std::string(v.text), v.part};
}

std::optional<Paren> trailing_paren(std::string_view text) {
    auto p = paren_view(text);
    if (!p) return std::nullopt;
    return Paren{std::string(p->before), std::string(p->inside)};
}

std::optional<StatusPart> status_with_part(std::string_view text) {
    const std::string clean = text::clean(text);
    return status_keyed(clean, text::key(clean));
}

std::vector<std::string> split_segments(std::string_view text, Mode mode) {
    return to_strings(segments(text, mode, no_sheet()));
}

std::vector<std::string> split_sites(std::string_view text, std::string_view separator, float threshold) {
    if (separator.empty()) return {std::string(text)};
    return to_strings(split_sites_view(text, separator, threshold));
}

}  // namespace crewlark::cells
