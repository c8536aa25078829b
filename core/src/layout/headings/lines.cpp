// One line under a day heading: tidied, split into the people and the job, or read as a repeat of
// another day, a status or a remark that nobody works.

#include <algorithm>
#include <array>
#include <cctype>

#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"
#include "layout/headings/internal.hpp"

namespace crewlark::layout_headings::detail {

namespace {

// What the side a document writes its people on adds to a split that puts them there.
constexpr float kSideBonus = 0.15f;

// The mark that stands for a run of leader dots once a line is tidied.
constexpr std::string_view kLeader = " \u2026 ";

// Bullets a typed line may start with.
constexpr std::array<std::string_view, 9> kBullets = {"- ", "* ", "\u2022 ", "\u00b7 ", "\u2013 ", "\u2014 ", "> ",
                                                      "\u25aa ", "\u25e6 "};

// The separators of an entry line, the leader first: a split at an earlier one wins a tie.
constexpr std::array<std::string_view, 16> kSeparators = {kLeader, " -> ", " => ", " \u2192 ", ": ", " - ", " \u2013 ",
                                                          " \u2014 ", " = ", " @ ", " | ", " to ", " at ",
                                                          " al ", " a la ", " a "};

// The words that lead to a place after a few names («Dee to Montford», «Lalo y el Flaco al hotel»).
bool leads_to_place(std::string_view sep) {
    return sep == " to " || sep == " at " || sep == " al " || sep == " a la " || sep == " a ";
}

bool has_letter(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto d = unicode::decode_at(s, i);
        if (unicode::is_alphabetic(d.cp)) return true;
        i += d.len;
    }
    return false;
}

bool has_digit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t word_count(std::string_view s) {
    std::size_t n = 0;
    bool in = false;
    for (char c : s) {
        const bool space = c == ' ';
        if (!space && !in) ++n;
        in = !space;
    }
    return n;
}

// The words of a key split at white space and punctuation other than «/», «'» and «-» inside a word.
std::vector<std::string> key_words(std::string_view s) {
    const std::string k = text::key(s);
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        const std::string_view w = text::strip(word, "-'");
        if (!w.empty()) out.emplace_back(w);
        word.clear();
    };
    for (char c : k) {
        if (c == ' ' || c == ',' || c == '.' || c == ';' || c == ':' || c == '(' || c == ')' || c == '[' || c == ']' ||
            c == '!' || c == '?' || c == '"')
            flush();
        else
            word.push_back(c);
    }
    flush();
    return out;
}

// Status words that are also ordinary words of a sentence: «personal», «leave», «out» and the marks.
bool ambiguous_status(std::string_view w) {
    static constexpr std::string_view kWords[] = {"personal", "leave", "out", "away", "-", "x", "xx", "--",
                                                  "na",       "n/a",   "no",  "none"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

// The people side of a split and how well it reads as people; a task after «to» or «para» beside
// the names («Lisa to start rough-in») is no part of them.
struct PeopleSide {
    std::string text;
    float likeness = 0;
};

PeopleSide people_side(std::string_view side, const KnownPeople& known) {
    PeopleSide best{std::string(side), people_likeness(side, known)};
    // «Baz, Shaz (am, finish gloss)»: a bracket after the names is their note, and says nothing of
    // whether they are people; it stays with them.
    if (const auto open = side.find('('); open != std::string_view::npos && open > 0 && side.back() == ')' &&
                                          side.find(')') == side.size() - 1) {
        const float l = people_likeness(unicode::trim(side.substr(0, open)), known);
        if (l > best.likeness) best.likeness = l;
    }
    // «Kari todo el dia»: the whole day is said of the names, not part of them.
    const std::string k = text::key(side);
    for (std::string_view whole : {" all day", " todo el dia", " full day", " whole day", " dia completo"})
        if (k.ends_with(whole) && k.size() == side.size()) {
            const std::string_view before = unicode::trim(side.substr(0, side.size() - whole.size()));
            const float l = people_likeness(before, known);
            if (l > best.likeness) best = {std::string(before), l};
        }
    for (std::string_view word : {" to ", " para ", " a "}) {
        const auto at = side.find(word);
        if (at == std::string_view::npos || at == 0) continue;
        const std::string_view before = unicode::trim(side.substr(0, at));
        const float l = people_likeness(before, known);
        if (l > best.likeness) best = {std::string(before), l};
    }
    return best;
}

}  // namespace

std::string tidy_line(std::string_view line) {
    std::string s = text::clean(line);
    for (bool again = true; again;) {
        again = false;
        for (std::string_view bullet : kBullets)
            if (s.starts_with(bullet)) {
                s = text::clean(std::string_view(s).substr(bullet.size()));
                again = true;
            }
    }
    // Leader dots (or underscores, or an ellipsis character) between a job and its people.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        std::size_t marks = 0;
        while (j < s.size()) {
            if (s[j] == '.' || s[j] == '_') {
                ++marks;
                ++j;
            } else if (s.compare(j, 3, "\u2026") == 0) {
                marks += 3;
                j += 3;
            } else if (s[j] == ' ' && marks > 0) {
                ++j;
            } else {
                break;
            }
        }
        if (marks >= 3) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += kLeader;
            i = j;
            while (i < s.size() && s[i] == ' ') ++i;
            continue;
        }
        out.push_back(s[i]);
        ++i;
    }
    return text::clean(out) == text::clean(kLeader) ? std::string() : std::string(unicode::trim(out));
}

float people_likeness(std::string_view text, const KnownPeople& known) {
    const std::string_view t = unicode::trim(text);
    if (t.empty() || !has_letter(t)) return 0.0f;
    const cells::Parsed parsed = cells::parse_cell(t, cells::Mode::People);
    if (parsed.items.empty()) return parsed.open_slot ? 0.5f : 0.0f;
    // Several short names in a row read as a list of people more than one word alone does.
    float sum = 0.1f * static_cast<float>(std::min<std::size_t>(parsed.items.size() - 1, 2)) *
                static_cast<float>(parsed.items.size());
    for (const auto& item : parsed.items) {
        const std::string k = text::key(item.text);
        if (known.contains(k)) sum += 1.0f;
        else if (lexicon::status_word(k) || says_no_work(item.text)) sum += 0.0f;
        else if (has_digit(item.text)) sum += 0.0f;
        else if (word_count(item.text) > 3) sum += 0.05f;
        else sum += classify::person_score(item.text);
    }
    return std::min(1.0f, sum / static_cast<float>(parsed.items.size()));
}

// «Carl and Jonno Crosby», «Steve and Micky Aigburth chimney»: names joined by «and», «&», «+» or «y»
// and, with no mark between, the place. The names end at the one word after the last joiner; each
// name is one or two words with capitals, and together they read as people.
std::optional<Split> names_then_place(std::string_view line, const KnownPeople& known) {
    static constexpr std::string_view kJoin[] = {"and", "&", "+", "y"};
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    std::optional<std::size_t> last_join;
    std::size_t run = 0;  // words of the name being read
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string k(text::strip(text::key(words[i]), ","));
        if (std::find(std::begin(kJoin), std::end(kJoin), k) != std::end(kJoin)) {
            if (run == 0) return std::nullopt;
            last_join = i;
            run = 0;
            continue;
        }
        if (last_join && i == *last_join + 1) {
            // The one word after the last joiner ends the names, when a place follows it.
            const std::size_t next = i + 1;
            if (next >= words.size()) return std::nullopt;
            if (std::find(std::begin(kJoin), std::end(kJoin), text::key(words[next])) != std::end(kJoin)) continue;
            const std::size_t cut = static_cast<std::size_t>(words[next].data() - line.data());
            const std::string people(unicode::trim(text::strip(line.substr(0, cut), " ,")));
            const std::string job(unicode::trim(line.substr(cut)));
            if (!has_letter(job) || people_likeness(people, known) < 0.5f) return std::nullopt;
            return Split{people, job, false, 0};
        }
        const unsigned char c = static_cast<unsigned char>(words[i].front());
        if (!((c >= 'A' && c <= 'Z') || c >= 0x80) || ++run > 2) return std::nullopt;
        if (words[i].ends_with(',')) run = 0;
    }
    return std::nullopt;
}

// Whether a text opens with a time of day: «8», «las 8», «la 1», «7am».
bool tells_time(std::string_view text) {
    std::string_view k = unicode::trim(text);
    for (std::string_view article : {"las ", "la ", "Las ", "La "})
        if (k.starts_with(article)) {
            k.remove_prefix(article.size());
            break;
        }
    return !k.empty() && k.front() >= '0' && k.front() <= '9';
}

// Whether a text holds a Spanish word that leads to a place after a name: « al », « a la », « a ».
bool holds_place_word(std::string_view text) {
    const std::string k = " " + text::key(text) + " ";
    return k.find(" al ") != std::string::npos || k.find(" a ") != std::string::npos;
}

// «Maitland Hospital - theatre 3 (after hours) Col»: the bracket closes the job, and the names after it,
// every one a person the document knows, are its people.
std::optional<Split> known_after_bracket(std::string_view line, const KnownPeople& known) {
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos || line.find('(') > close) return std::nullopt;
    const std::string_view people = unicode::trim(line.substr(close + 1));
    const std::string_view job = unicode::trim(line.substr(0, close + 1));
    if (people.empty() || !has_letter(people) || !has_letter(job)) return std::nullopt;
    // «Steve (paperhanger) + Rosie»: a bracket after a name is that person's note, and the list goes on.
    const char first = people.front();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || static_cast<unsigned char>(first) >= 0x80))
        return std::nullopt;
    const std::string_view before = unicode::trim(line.substr(0, line.rfind('(', close)));
    const std::size_t word = before.find_last_of(" ,+&");
    if (known.contains(text::key(word == std::string_view::npos ? before : before.substr(word + 1)))) return std::nullopt;
    const cells::Parsed parsed = cells::parse_cell(people, cells::Mode::People);
    if (parsed.items.empty() || parsed.status || !std::all_of(parsed.items.begin(), parsed.items.end(), [&](const cells::Item& i) {
            return known.contains(text::key(i.text));
        }))
        return std::nullopt;
    return Split{std::string(people), std::string(job), true, 1.0f};
}

std::optional<Split> split_entry(std::string_view line, const KnownPeople& known, std::optional<bool> people_last) {
    if (auto split = known_after_bracket(line, known)) return split;
    struct Best {
        Split split;
        float score = 0;
    };
    std::optional<Best> best;
    for (std::string_view sep : kSeparators) {
        for (std::size_t at = line.find(sep); at != std::string_view::npos; at = line.find(sep, at + 1)) {
            const std::string_view a = unicode::trim(line.substr(0, at));
            const std::string_view b = unicode::trim(line.substr(at + sep.size()));
            if (a.empty() || b.empty() || !has_letter(a) || !has_letter(b)) continue;
            // «Dee to Montford»: only a short name before «to».
            if (leads_to_place(sep) && word_count(a) > (sep == " to " || sep == " at " ? 3 : 4)) continue;
            // «a las 8», «at 7»: a time of day, not a place.
            if (leads_to_place(sep) && tells_time(b)) continue;
            const PeopleSide pa = people_side(a, known), pb = people_side(b, known);
            const float sa = classify::site_score(a), sb = classify::site_score(b);
            float as_a = pa.likeness + 0.5f * sb - 0.5f * sa;
            float as_b = pb.likeness + 0.5f * sa - 0.5f * sb;
            if (people_last) (*people_last ? as_b : as_a) += kSideBonus;
            const bool people_first = as_a >= as_b;
            const PeopleSide& people = people_first ? pa : pb;
            if (people.likeness < 0.35f) continue;
            // «Saúl y Tino a Garland - la iglesia»: names never hold the word that leads to a place after
            // them; the split is at that word.
            if (people_first && !leads_to_place(sep) && sep != " : " && holds_place_word(a)) continue;
            const float score = people_first ? as_a : as_b;
            if (best && !(score > best->score + 1e-4f)) continue;
            best = Best{{people.text, std::string(people_first ? b : a), !people_first,
                         people_first ? as_a - as_b : as_b - as_a},
                        score};
        }
    }
    if (!best) return names_then_place(line, known);
    return best->split;
}

std::optional<Repeat> repeat_of(std::string_view line) {
    static constexpr std::string_view kOpeners[] = {"same", "ditto", "idem", "igual", "as", "mismo", "lo", "como"};
    static constexpr std::string_view kFillers[] = {"as", "per", "the", "el", "que", "mismo", "del", "on", "for",
                                                    "a",  "lo",  "de",  "al", "with", "for"};
    static constexpr std::string_view kExcept[] = {"except for", "except", "excepto", "salvo", "menos",
                                                   "pero",       "but",    "minus",   "apart from"};
    if (lexicon::is_ditto_mark(text::strip(text::key(line), " .!:"))) {
        Repeat previous;
        previous.previous = true;
        return previous;
    }
    // The words of the cleaned line with their keys, so that what follows the weekday is taken as written.
    const std::string cleaned = text::clean(line);
    std::vector<std::pair<std::string_view, std::string>> words;
    for (std::size_t i = 0; i < cleaned.size();) {
        while (i < cleaned.size() && cleaned[i] == ' ') ++i;
        std::size_t j = i;
        while (j < cleaned.size() && cleaned[j] != ' ') ++j;
        if (j > i) {
            const std::string_view w(cleaned.data() + i, j - i);
            words.emplace_back(w, std::string(text::strip(text::key(w), ",.:;")));
        }
        i = j;
    }
    if (words.empty() || std::find(std::begin(kOpeners), std::end(kOpeners), words.front().second) == std::end(kOpeners))
        return std::nullopt;
    for (std::size_t i = 1; i < words.size() && i <= 5; ++i) {
        if (const auto day = dates::weekday_word(words[i].second)) {
            const std::size_t end = static_cast<std::size_t>(words[i].first.data() + words[i].first.size() - cleaned.data());
            std::string_view rest = unicode::trim(text::strip(std::string_view(cleaned).substr(end), " ,.;:-"));
            const std::string rest_key = text::key(rest);
            for (std::string_view e : kExcept)
                if (rest_key.starts_with(e) && (rest_key.size() == e.size() || rest_key[e.size()] == ' ' ||
                                                rest_key[e.size()] == ',' || rest_key[e.size()] == ':')) {
                    rest = unicode::trim(text::strip(rest.substr(std::min(rest.size(), e.size())), " ,.;:-"));
                    break;
                }
            return Repeat{*day, std::string(rest)};
        }
        if (std::find(std::begin(kFillers), std::end(kFillers), words[i].second) == std::end(kFillers)) break;
    }
    return std::nullopt;
}

bool rests(std::string_view key) {
    static constexpr std::string_view kWords[] = {"descansa", "descansan", "descansar", "de descanso", "rests",
                                                  "resting"};
    return std::find(std::begin(kWords), std::end(kWords), key) != std::end(kWords);
}

std::optional<model::Status> status_phrase(std::string_view sentence) {
    const auto words = key_words(sentence);
    for (const auto& w : words)
        if (rests(w)) return model::Status::Off;
    for (std::size_t n = 3; n >= 1; --n) {
        for (std::size_t i = 0; i + n <= words.size(); ++i) {
            std::string w = words[i];
            for (std::size_t j = 1; j < n; ++j) w += " " + words[i + j];
            if (n == 1 && ambiguous_status(w)) continue;
            if (const auto s = lexicon::status_word(w)) return s;
            if (n == 1 && w.find('/') != std::string::npos) {
                // «A/L», «S/L»: the cell reader spells the abbreviations out.
                const cells::Parsed parsed = cells::parse_cell(w, cells::Mode::Sites);
                if (parsed.status && parsed.items.empty()) return parsed.status->status;
            }
        }
    }
    for (const auto& w : words)
        if (lexicon::is_appointment(w)) return model::Status::Out;
    return std::nullopt;
}

bool says_no_work(std::string_view remark, bool* holiday) {
    if (holiday) *holiday = false;
    static constexpr std::string_view kClosed[] = {"holiday", "holidays", "festivo", "feriado", "fiesta", "asueto",
                                                   "closed",  "cerrado",  "cerrada", "shut",    "shutdown"};
    static constexpr std::string_view kEmpty[] = {"no work", "no works", "nobody", "no one", "noone", "nadie",
                                                  "nothing", "nada",     "none",   "no hay trabajo", "no se trabaja",
                                                  "sin trabajo", "not needed", "not required", "no se ocupa"};
    // The names of holidays: «CHRISTMAS DAY», «Labour Day», «King's Birthday».
    static constexpr std::string_view kNotHolidays[] = {"half", "full", "rain", "pay", "work", "all",
                                                        "same", "next", "first", "last", "each", "every"};
    const auto words = key_words(remark);
    if (words.empty()) return false;
    std::string joined;
    for (const auto& w : words) joined += (joined.empty() ? "" : " ") + w;
    for (std::string_view w : kClosed)
        if (std::find(words.begin(), words.end(), w) != words.end() || joined.find(std::string(w) + " ") == 0) {
            if (holiday) *holiday = true;
            return true;
        }
    if (lexicon::status_word(joined) == model::Status::Holiday) {
        if (holiday) *holiday = true;
        return true;
    }
    const std::size_t day = joined.rfind(" day");
    if (words.size() <= 4 && words.size() >= 2 && day != std::string::npos && day + 4 == joined.size() &&
        std::find(std::begin(kNotHolidays), std::end(kNotHolidays), words[words.size() - 2]) == std::end(kNotHolidays) &&
        !has_digit(joined)) {
        if (holiday) *holiday = true;
        return true;
    }
    for (std::string_view w : kEmpty) {
        const std::string padded = " " + joined + " ";
        if (padded.find(" " + std::string(w) + " ") != std::string::npos) return true;
    }
    return false;
}

bool names_everyone(std::string_view text) {
    const auto group = lexicon::names_everyone(text::key(text));
    return group && group->except.empty();
}

std::vector<std::string> sentences_of(std::string_view line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    auto push = [&](std::size_t to) {
        const std::string_view s = unicode::trim(line.substr(from, to - from));
        if (!s.empty()) out.emplace_back(s);
    };
    int depth = 0;  // no sentence ends inside brackets: «(Mrs. Carter)»
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == '[') ++depth;
        else if ((line[i] == ')' || line[i] == ']') && depth > 0) --depth;
        if (depth > 0) continue;
        if (line[i] == ';') {
            push(i);
            from = i + 1;
        } else if (line[i] == '.' && i + 2 < line.size() && line[i + 1] == ' ') {
            const unsigned char next = static_cast<unsigned char>(line[i + 2]);
            // A sentence ends before a capital; «Dr. Kim» and «Ofic. Yucatan» keep a short word before the dot.
            std::size_t word = i;
            while (word > from && line[word - 1] != ' ') --word;
            // A bracket closed before the dot ends a phrase, however short its last word: «(Hanson). Jo».
            bool short_word = i - word <= 3 && line[i - 1] != ')' && line[i - 1] != ']';
            // «Jo off Tue. Reggie …»: a weekday ends a sentence, unless another follows it («Mon. Tue.»).
            if (short_word && dates::weekday_word(text::key(line.substr(word, i - word)))) {
                std::size_t after = i + 2;
                while (after < line.size() && line[after] != ' ' && line[after] != '.' && line[after] != ',') ++after;
                short_word = dates::weekday_word(text::key(line.substr(i + 2, after - i - 2))).has_value();
            }
            if (((next >= 'A' && next <= 'Z') || next >= 0x80) && !short_word) {
                push(i);
                from = i + 2;
            }
        }
    }
    push(line.size());
    return out;
}

std::string_view after_change_word(std::string_view remark) {
    // The word in the languages the reader knows, singular and plural.
    static constexpr std::string_view kWords[] = {"change",  "changes",  "update",    "updates",   "cambio",
                                                  "cambios", "changement", "changements", "canvi", "canvis",
                                                  "mudanca", "mudancas", "cambiamento", "cambiamenti"};
    const std::string_view t = unicode::trim(remark);
    std::size_t end = 0;
    while (end < t.size() && t[end] != ' ' && t[end] != ':' && t[end] != '-' && t[end] != ',') ++end;
    const std::string word = text::key(t.substr(0, end));
    if (std::find(std::begin(kWords), std::end(kWords), word) == std::end(kWords)) return remark;
    return unicode::trim(text::strip(t.substr(end), " :-,>"));
}

bool asks_for_someone(std::string_view text) {
    // A person not named: «someone», «alguien», «quelqu'un»; or asked for: «who?», «¿quién puede?».
    static constexpr std::string_view kSomeone[] = {"someone", "somebody", "anyone", "anybody", "alguien",
                                                    "quelquun", "algu"};
    static constexpr std::string_view kWho[] = {"who", "whos", "quien", "quienes", "qui"};
    const bool question = text.find('?') != std::string_view::npos;
    for (const std::string& word : text::tokens(text)) {
        if (std::find(std::begin(kSomeone), std::end(kSomeone), word) != std::end(kSomeone)) return true;
        if (question && std::find(std::begin(kWho), std::end(kWho), word) != std::end(kWho)) return true;
    }
    return false;
}

bool opens_with_assent(std::string_view sentence) {
    static constexpr std::string_view kAssent[] = {
        "ok", "okay", "k", "kk", "sure", "fine", "no worries", "no problem", "no probs", "got it", "understood",
        "noted", "roger", "10-4", "sounds good", "vale", "de acuerdo", "entendido", "perfecto", "claro", "sale",
        "esta bien", "d'accord", "entendu", "pas de souci", "d'acord", "entesos"};
    const std::string k = text::key(sentence);
    for (std::string_view a : kAssent)
        if (k.starts_with(a) && (k.size() == a.size() || k[a.size()] == ' ' || k[a.size()] == ',' || k[a.size()] == '.' ||
                                 k[a.size()] == '!'))
            return true;
    return false;
}

}  // namespace crewlark::layout_headings::detail

namespace crewlark::layout_headings::detail {

bool bills_the_office(std::string_view sentence) {
    // How an office says someone is paid by the piece or the invoice rather than on the payroll.
    static constexpr std::string_view kBilling[] = {
        "invoices us", "invoice us", "invoices per", "invoices by", "bills us", "bill us", "charges us",
        "paid per", "paid by the", "on price work", "on price", "price work", "own invoice", "day rate",
        "nos factura", "factura por", "cobra por", "nous facture", "facture a", "facture par"};
    const std::string k = text::key(sentence);
    if (k.size() > 200) return false;
    for (std::string_view phrase : kBilling)
        for (std::size_t at = k.find(phrase); at != std::string::npos; at = k.find(phrase, at + 1)) {
            const bool starts = at == 0 || k[at - 1] == ' ';
            const std::size_t end = at + phrase.size();
            const bool ends = end == k.size() || !std::isalnum(static_cast<unsigned char>(k[end]));
            if (starts && ends) return true;
        }
    return false;
}

}  // namespace crewlark::layout_headings::detail

namespace crewlark::layout_headings::detail {

bool says_unlisted_are_off(std::string_view sentence) {
    // Words that speak of a name missing from the plan: «anyone not listed», «if you're not on here».
    static constexpr std::string_view kUnlisted[] = {
        "not listed", "isnt listed", "arent listed", "not on the list", "not on this list", "not on here",
        "not on the plan", "not on the rota", "not named", "not down", "isnt down", "arent down",
        "no aparece", "no aparecen", "no esta en la lista", "no estan en la lista", "no sale en la lista",
        "pas sur la liste", "pas dans la liste", "pas liste", "pas listes"};
    const std::string k = text::key(sentence);
    if (k.size() > 200) return false;
    std::string plain;  // the key without apostrophes: «isn't» is «isnt»
    for (const char c : k)
        if (c != '\'') plain += c;
    const bool unlisted = std::any_of(std::begin(kUnlisted), std::end(kUnlisted), [&](std::string_view p) {
        const std::size_t at = plain.find(p);
        return at != std::string::npos && (at == 0 || plain[at - 1] == ' ');
    });
    if (!unlisted) return false;
    for (const std::string& w : text::tokens(plain))
        if (rests(w) || lexicon::status_word(w)) return true;
    return status_phrase(sentence).has_value();
}

}  // namespace crewlark::layout_headings::detail

namespace crewlark::layout_headings::detail {

std::vector<JobHours> job_hours_line(std::string_view line, bool continued) {
    // The word that opens a line of hours: «Shifts:», «Site hours -», «Horarios:», «Horaires :».
    static constexpr std::string_view kOpeners[] = {"shifts", "shift times", "hours", "site hours", "times",
                                                    "start times", "horario", "horarios", "turnos", "horaires"};
    std::vector<JobHours> out;
    if (line.size() > 300) return out;
    std::string_view rest = line;
    if (!continued) {
        const std::size_t mark = line.find_first_of(":-");
        if (mark == std::string_view::npos) return out;
        const std::string opener = text::key(unicode::trim(line.substr(0, mark)));
        if (std::find(std::begin(kOpeners), std::end(kOpeners), opener) == std::end(kOpeners)) return out;
        rest = line.substr(mark + 1);
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(",;");
        const std::string_view clause = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const auto found = times::find_range(clause);
        if (!found) continue;
        // «South Gyle = earlies 6-9», «Caledonian: 10-3», «Yard 7-4»: the job stands before the sign or the span.
        std::string_view name = clause.substr(0, found->from);
        if (const std::size_t sign = name.find_first_of("=:"); sign != std::string_view::npos) name = name.substr(0, sign);
        std::vector<std::string> words = text::tokens(text::key(name));
        // «everything else», «all other sites»: the rest of the jobs, whose half of the day a bare span
        // does not settle; left to the entries.
        if (words.empty() || words.front() == "everything" || words.front() == "all" || words.front() == "rest" ||
            words.front() == "other" || words.front() == "others" || words.front() == "el" || words.front() == "todo")
            continue;
        out.push_back({std::move(words), found->span()});
    }
    return out;
}

}  // namespace crewlark::layout_headings::detail
