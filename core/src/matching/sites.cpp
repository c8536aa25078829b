// Site matching: spellings with one site key are one group at once; groups that share a key, a word,
// a street or a house number are then compared by house number, job number and street words, and
// resolve settles the groups.

#include "matching/sites.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "crewlark/cells.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/matching.hpp"
#include "matching/candidates.hpp"
#include "matching/identity.hpp"
#include "matching/internal.hpp"
#include "matching/names.hpp"
#include "matching/resolve.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::matching {

namespace {

// Site keys are made of words and spaces only, so this mark can never occur in one: a spelling
// split off its site-key group gets the key "<site key>\x01<spelling>".
constexpr char kSplitMark = '\x01';

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool all_digits(std::string_view w) { return !w.empty() && std::all_of(w.begin(), w.end(), is_ascii_digit); }

// "2nd", "3rd", "21st", "4th": a street name, not a job number.
bool is_ordinal(std::string_view w) {
    if (w.size() < 3) return false;
    const auto suffix = w.substr(w.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return false;
    return all_digits(w.substr(0, w.size() - 2));
}

// «4521 - Smith»: a number set off by a dash or a colon is the job's number, not a house number.
bool dash_after_number(std::string_view trimmed) {
    std::size_t i = 0;
    while (i < trimmed.size() && is_ascii_digit(trimmed[i])) ++i;
    if (i == 0) return false;
    const std::string_view rest = text::strip_front(trimmed.substr(i), " ");
    return rest.starts_with("-") || rest.starts_with(":") || rest.starts_with("\u2013") || rest.starts_with("\u2014");
}

// The words before a unit number in an address: «Unit 4», «Apt 2», «Ste 100».
bool is_unit_word(std::string_view w) {
    return w == "unit" || w == "apt" || w == "apartment" || w == "ste" || w == "suite";
}

// The unit written after a "#" inside a name («1420 W Main St #7»), in lower case.
std::optional<std::string> unit_after_hash(std::string_view name) {
    const std::size_t hash = name.rfind('#');
    if (hash == std::string_view::npos || hash == 0) return std::nullopt;
    std::size_t i = hash + 1;
    while (i < name.size() && name[i] == ' ') ++i;
    std::string out;
    for (; i < name.size() && (is_ascii_digit(name[i]) || is_ascii_letter(name[i])); ++i)
        out.push_back(static_cast<char>(name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]));
    if (out.empty() || out.size() > 6) return std::nullopt;
    return out;
}

std::vector<std::string> split_words(std::string_view key) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= key.size()) {
        auto end = key.find(' ', start);
        if (end == std::string_view::npos) end = key.size();
        if (end > start) out.emplace_back(key.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The slash of a one-letter abbreviation that begins an address («C/ Sueca 32», «local c/Feria 42»:
// calle), or npos. «w/» says "with" and begins none.
std::size_t address_abbreviation(std::string_view name) {
    for (std::size_t at = name.find('/'); at != std::string_view::npos; at = name.find('/', at + 1)) {
        if (at == 0 || at + 1 >= name.size()) continue;
        const char letter = static_cast<char>(name[at - 1] | 0x20);
        if (letter < 'a' || letter > 'z' || letter == 'w' || (at >= 2 && name[at - 2] != ' ')) continue;
        const char next = name[at + 1];
        if (next == ' ' || (is_ascii_letter(next) && at + 2 < name.size() && is_ascii_letter(name[at + 2]))) return at;
    }
    return std::string_view::npos;
}

std::string_view base_key(std::string_view group_key) { return group_key.substr(0, group_key.find(kSplitMark)); }

std::vector<std::string_view> significant_words(const SiteName& s) {
    std::vector<std::string_view> out;
    for (const auto& w : s.words) {
        if (w.size() <= 2 || w == "the" || w == "and") continue;
        if (lexicon::STREET_SUFFIXES.contains(w) || lexicon::JOB_WORDS.contains(w)) continue;
        if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    }
    return out;
}

bool share_any(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    for (auto x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return true;
    return false;
}

// The site texts of the reading as spellings, grouped by site key.
struct SiteTexts {
    // One distinct text as written, its site key, and how often it is written.
    struct Writing {
        std::string_view raw;  // into `texts`
        std::string key;
        std::size_t times = 0;
    };
    std::vector<std::string> texts;                      // job texts of assignments, then job labels
    std::vector<Writing> writings;                       // each distinct text once, first met first
    std::map<std::string, std::set<std::string>> by_key; // site key -> its spellings
    identity::Tally tally;                               // site key -> its spellings and how often written
};

SiteTexts gather(const model::Reading& reading) {
    SiteTexts out;
    for (const auto& a : reading.assignments)
        if (a.job) out.texts.push_back(*a.job);
    for (const auto& label : reading.jobs) out.texts.push_back(label);
    // A schedule writes each site many times: its key is worked out once per spelling.
    std::unordered_map<std::string_view, std::size_t> filed;
    for (const auto& t : out.texts) {
        auto [it, fresh] = filed.try_emplace(t, out.writings.size());
        if (!fresh) {
            ++out.writings[it->second].times;
            continue;
        }
        out.writings.push_back({t, identity::site_key(t), 1});
        out.by_key[out.writings.back().key].insert(text::clean(t));
    }
    for (const auto& w : out.writings) out.tally.add(w.key, w.raw, w.times);
    return out;
}

// Spellings the user's answers take out of their site-key group: one answered No against a sibling
// spelling, or against any other spelling of the reading (an undone match whose group was shown
// under a name from another group). The best spelling of a key always stays.
KeyMap split_offs(const SiteTexts& seen, const model::Answers& answers) {
    KeyMap out;
    const auto nos = answered_no(MergeKind::Job, answers);
    if (nos.empty()) return out;
    std::unordered_set<std::string> no_subjects;
    std::unordered_map<std::string, std::vector<std::string>> partners;
    for (const auto& [x, y] : nos) {
        no_subjects.insert(pair_question(MergeKind::Job, x, y).subject());
        partners[x].push_back(y);
        partners[y].push_back(x);
    }
    std::unordered_set<std::string> present;
    for (const auto& [key, spellings] : seen.by_key)
        for (const auto& s : spellings) present.insert(subject_form(s));

    for (const auto& [key, spellings] : seen.by_key) {
        const auto best = seen.tally.best(key).text;
        for (const auto& e : spellings) {
            if (e == best) continue;
            bool split = false;
            for (const auto& f : spellings)
                if (f != e && no_subjects.contains(pair_question(MergeKind::Job, e, f).subject())) split = true;
            if (!split) {
                const auto form = subject_form(e);
                if (auto it = partners.find(form); it != partners.end())
                    for (const auto& p : it->second)
                        if (p != form && present.contains(p)) split = true;
            }
            if (split) out.insert_or_assign(e, key + kSplitMark + e);
        }
    }
    return out;
}

// The site groups in the order their keys first appear.
struct SiteGroups {
    std::vector<std::string> keys;                    // group keys by index
    std::map<std::string, std::size_t> index;         // group key -> index, in key order
    std::vector<std::set<std::string>> spellings;     // per index
    std::vector<std::string> names;                   // per index: the display spelling
    std::vector<Written> written;                     // per index: how often that spelling is written
    std::vector<std::string> rule_names;              // per index: the fullest spelling, which the rules read
};

SiteGroups group(const SiteTexts& seen, const KeyMap& split) {
    SiteGroups out;
    identity::Tally tally;
    for (const auto& w : seen.writings) {
        auto spelling = text::clean(w.raw);
        auto it = split.find(spelling);
        const std::string& key = it != split.end() ? it->second : w.key;
        auto [pos, fresh] = out.index.try_emplace(key, out.keys.size());
        if (fresh) {
            out.keys.push_back(key);
            out.spellings.emplace_back();
        }
        out.spellings[pos->second].insert(std::move(spelling));
        tally.add(key, w.raw, w.times);
    }
    out.names.reserve(out.keys.size());
    out.written.reserve(out.keys.size());
    out.rule_names.reserve(out.keys.size());
    for (const auto& key : out.keys) {
        auto best = tally.best(key);
        out.names.push_back(std::move(best.text));
        out.rule_names.push_back(tally.fullest(key));
        out.written.push_back({best.times, false, false, false, out.rule_names.back()});
    }
    return out;
}

// The rule that decides a pair, given the significant words of both.
SitePair compare_parsed(const SiteName& a, const SiteName& b, const std::vector<std::string_view>& words_a,
                        const std::vector<std::string_view>& words_b) {
    if (a.internal != b.internal) return SitePair::Apart;
    // Two units of one building are two sites: an overlap there is a double booking.
    if (a.unit && b.unit && *a.unit != *b.unit) return SitePair::Apart;
    if (a.house && b.house && *a.house == *b.house && a.words == b.words) return SitePair::Address;
    if (a.job && b.job && *a.job != *b.job) return SitePair::Apart;
    // «C/ Recogidas 18» / «Recogidas 18»: one address, with and without its kind of street.
    if ((a.address_at || b.address_at) && a.house == b.house && a.job == b.job && (a.house || a.job) &&
        a.words == b.words && !a.words.empty())
        return SitePair::Address;
    const bool same_house = (!a.house && !b.house) || (a.house && b.house && *a.house == *b.house);
    if (a.job.has_value() != b.job.has_value() && same_house && a.words == b.words && !a.words.empty())
        return SitePair::JobNumber;
    const bool shared = share_any(words_a, words_b);
    if (!a.house || !b.house || *a.house == *b.house)
        return shared || jaro_winkler(a.key, b.key) >= 0.92 ? SitePair::Ask : SitePair::Apart;
    return shared || a.words == b.words ? SitePair::Ask : SitePair::Apart;
}

std::string joined_words(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) {
        if (!out.empty()) out.push_back(' ');
        out.append(w);
    }
    return out;
}

// Files every group under the keys a group it can match must share with it: its site key, each
// significant word, its street words as a whole, its house number, and for a name without house
// number its first letter; the shop and travel go under one key of their own. Pairs that meet
// under none of these are ones the rules leave alone, except for names alike only letter by letter
// with different first letters.
PairIndex index_sites(const SiteGroups& groups, const std::vector<SiteName>& parsed,
                      const std::vector<std::vector<std::string_view>>& significant) {
    PairIndex index(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const auto& p = parsed[i];
        index.share(i, "k" + std::string(base_key(groups.keys[i])));
        if (p.internal) index.share(i, "t");
        for (const auto w : significant[i]) index.share(i, "w" + std::string(w));
        index.share(i, "s" + joined_words(p.words));
        if (p.house)
            index.share(i, "h" + *p.house);
        else
            index.share(i, "c" + std::string(p.key.substr(0, p.key.empty() ? 0 : unicode::decode_at(p.key, 0).len)));
    }
    return index;
}

// Two words of site names that name the same thing: equal, or one the written-short form of the
// other («esc» / «escuela», «spr» / «springs»).
bool words_match(std::string_view x, std::string_view y) {
    if (x == y) return true;
    const auto& shorter = x.size() < y.size() ? x : y;
    const auto& longer = x.size() < y.size() ? y : x;
    return shorter.size() >= 3 && longer.starts_with(shorter);
}

// A word written short by leaving letters out («pto» / «puerto», «bldg» / «building»): the same
// first letter, and every letter of the short form in the long one in order.
bool contracted(std::string_view shorter, std::string_view longer) {
    if (shorter.size() < 2 || shorter.size() >= longer.size() || shorter.front() != longer.front()) return false;
    std::size_t at = 0;
    for (const char c : shorter) {
        at = longer.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

// Words a name holds only to say what became of the job («cancelled», «done», «on hold»).
bool says_job_life(const std::vector<std::string_view>& words) {
    return std::all_of(words.begin(), words.end(), [](std::string_view w) {
        return lexicon::job_life(w).has_value() || lexicon::status_word(w).has_value();
    });
}

bool matched_in(std::string_view w, const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& o) { return words_match(w, o); });
}

// A one-letter or all-digit word: a building, tower or route letter («Tower A», «Route C»).
bool is_designator(std::string_view w) { return w.size() == 1 || all_digits(w); }

// A word met in three or more site names of the schedule is a common word there.
constexpr std::size_t kCommonSpread = 3;

using WordSpread = std::unordered_map<std::string_view, std::size_t>;

bool is_common(std::string_view w, const WordSpread& spread) {
    const auto it = spread.find(w);
    return it != spread.end() && it->second >= kCommonSpread;
}

// How many site names of the schedule hold each word: a word many of them hold («Cristales …»,
// «Sra. …», «Residential Route …») names a kind of job or a title, not one site.
WordSpread word_spread(const std::vector<SiteName>& parsed) {
    WordSpread out;
    for (const auto& p : parsed) {
        std::vector<std::string_view> seen;
        for (const auto& w : p.words)
            if (std::find(seen.begin(), seen.end(), w) == seen.end()) {
                seen.push_back(w);
                ++out[w];
            }
    }
    return out;
}

// Whether the shorter name is the longer one with a qualifier the office added: both begin with the
// same word and every word of the shorter is a word of the longer, in order («Hampden» / «Hampden
// Dental», «Sumner wall» / «Sumner retaining wall»), and its numbers are the longer one's.
bool held_in(const SiteName& shorter, const SiteName& longer, const WordSpread& spread) {
    if (shorter.words.empty() || shorter.words.size() > longer.words.size()) return false;
    if (shorter.house && shorter.house != longer.house) return false;
    if (shorter.job && shorter.job != longer.job) return false;
    if (shorter.unit && shorter.unit != longer.unit) return false;
    // A name that joins several («Site A & B», «Yaxley am, Eye») holds each of them, not as a qualifier.
    if (longer.joined) return false;
    // The site's name leads, written in full: «Hull» is not held in «Trottoirs Vieux-Hull», nor «Oak»
    // in «Oakwood Dental». Words the schedule writes before many sites name the kind of work
    // («Cristales Norvia», «Cristales Motorsur»), and the site's name follows them.
    std::size_t at = 0;
    while (at + 1 < longer.words.size() && longer.words[at] != shorter.words.front() &&
           is_common(longer.words[at], spread))
        ++at;
    // «Gascona 12» is held in «tejado pizarra C/ Gascona 12»: the address leads once the work is said.
    if (shorter.words.front() != longer.words[at] && longer.address_at && *longer.address_at < longer.words.size() &&
        longer.words[*longer.address_at] == shorter.words.front())
        at = *longer.address_at;
    if (shorter.words.front() != longer.words[at]) return false;
    const std::size_t lead = at;
    for (const auto& w : shorter.words) {
        while (at < longer.words.size() && !words_match(w, longer.words[at])) ++at;
        if (at == longer.words.size()) return false;
        ++at;
    }
    const bool more_numbers = (!shorter.house && longer.house) || (!shorter.job && longer.job) ||
                              (!shorter.unit && longer.unit);
    return shorter.words.size() < longer.words.size() - lead || lead > 0 || more_numbers;
}

// Words that say which stage of the work a day is at the site («rough-in insp», «pour 6am», «strip»,
// «cut joints»), not which site.
constexpr std::string_view kStageWords[] = {
    "rough", "roughin", "in", "insp", "inspection", "final", "punch", "punchlist", "pour", "strip", "backfill",
    "cure", "finish", "cut", "joints", "snag", "snags", "startup", "walk", "walkthrough", "trim", "prep",
    "inspeccion", "colado", "acabado", "remates", "finition", "coulage", "reserves"};

bool is_stage_word(std::string_view w) {
    return std::find(std::begin(kStageWords), std::end(kStageWords), w) != std::end(kStageWords);
}

// Whether `staged` is the site `site` names with only a stage of the work written after the words
// they share («Holly Spr rough-in insp» beside «Holly Spr lots»): the office writes the day's stage
// where the site's own last words would go.
bool stage_of(const SiteName& staged, const SiteName& site) {
    if (staged.words.empty() || site.words.empty() || staged.joined || site.joined) return false;
    if (staged.words.front() != site.words.front()) return false;
    std::size_t shared = 0;
    while (shared < staged.words.size() && shared < site.words.size() && staged.words[shared] == site.words[shared])
        ++shared;
    if (shared == staged.words.size()) return false;
    const bool only_stage = std::all_of(staged.words.begin() + static_cast<std::ptrdiff_t>(shared), staged.words.end(),
                                        [](const std::string& w) { return is_stage_word(w); });
    const bool site_has_own = std::any_of(site.words.begin() + static_cast<std::ptrdiff_t>(shared), site.words.end(),
                                          [](const std::string& w) { return !is_stage_word(w); });
    return only_stage && (shared == site.words.size() || site_has_own);
}

// What a pair the rules would ask about is, once the words of both are laid side by side.
enum class Qualified : uint8_t { Ask, Apart, AHeldInB, BHeldInA };

Qualified qualify(const SiteName& a, const SiteName& b, const WordSpread& spread) {
    // A way from one site to another («WPT → GTC») is neither of them.
    if (a.route != b.route) return Qualified::Apart;
    if (held_in(a, b, spread)) return Qualified::AHeldInB;
    if (held_in(b, a, spread)) return Qualified::BHeldInA;
    if (stage_of(a, b)) return Qualified::AHeldInB;
    if (stage_of(b, a)) return Qualified::BHeldInA;
    std::vector<std::string_view> only_a, only_b;
    for (const auto& w : a.words)
        if (!matched_in(w, b.words)) only_a.push_back(w);
    for (const auto& w : b.words)
        if (!matched_in(w, a.words)) only_b.push_back(w);
    if (only_a.empty() || only_b.empty()) return Qualified::Ask;  // the same words: numbers or spelling decide
    // «Tower A» / «Tower B»: the letter is what tells the two apart.
    if (std::all_of(only_a.begin(), only_a.end(), is_designator) &&
        std::all_of(only_b.begin(), only_b.end(), is_designator))
        return Qualified::Apart;
    // One word spelled two ways («Hampden» / «Hampten») is a question.
    if (only_a.size() == 1 && only_b.size() == 1 && only_a[0].size() > 2 && only_b[0].size() > 2 &&
        jaro_winkler(only_a[0], only_b[0]) >= 0.85)
        return Qualified::Ask;
    // The words one name lacks may be the other's written short («Av. del Puerto 14» / «Pto. 14») or
    // say only what became of the job («HOA clubhouse – cancelled»): a question, whatever they begin with.
    const auto short_for_one = [](const std::vector<std::string_view>& shorts, const std::vector<std::string_view>& longs) {
        return std::all_of(shorts.begin(), shorts.end(), [&](std::string_view w) {
            return std::any_of(longs.begin(), longs.end(), [&](std::string_view o) { return contracted(w, o); });
        });
    };
    if (short_for_one(only_a, only_b) || short_for_one(only_b, only_a) || says_job_life(only_a) || says_job_life(only_b))
        return Qualified::Ask;
    // A site is named by its first words, and the office writes what is done there after them: two
    // names that each hold words the other lacks are maybe one site only when they begin with the
    // same word and that word is not one the schedule writes before many sites.
    const auto& first_a = a.words.front();
    const auto& first_b = b.words.front();
    if (!words_match(first_a, first_b)) return Qualified::Apart;
    if (is_common(first_a, spread)) return Qualified::Apart;
    return Qualified::Ask;
}

Decisions decide(const SiteGroups& groups, const std::vector<bool>& in_answers) {
    Decisions d;
    std::vector<SiteName> parsed;
    parsed.reserve(groups.rule_names.size());
    for (const auto& name : groups.rule_names) parsed.push_back(SiteName::parse(name));
    std::vector<std::vector<std::string_view>> significant;
    significant.reserve(parsed.size());
    for (const auto& p : parsed) significant.push_back(significant_words(p));
    PairIndex index = index_sites(groups, parsed, significant);
    const auto spread = word_spread(parsed);
    std::map<std::size_t, std::vector<std::size_t>> held;  // shorter name -> the names that hold it
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        for (const std::size_t j : index.later_partners(i)) {
            // A spelling split off by an answer still shares the site key of the group it left: that
            // bond is an automatic merge like any other, which the same answer rejects.
            if (base_key(groups.keys[i]) == base_key(groups.keys[j])) {
                d.candidates.push_back({i, j, MergeReason::Address});
                continue;
            }
            switch (compare_parsed(parsed[i], parsed[j], significant[i], significant[j])) {
                case SitePair::Apart:
                    break;
                case SitePair::Address:
                    d.candidates.push_back({i, j, MergeReason::Address});
                    break;
                case SitePair::JobNumber:
                    d.candidates.push_back({i, j, MergeReason::JobNumber});
                    break;
                case SitePair::Ask:
                    if (in_answers[i] && in_answers[j]) {
                        add_to_ask(d, i, j, true);
                        break;
                    }
                    switch (qualify(parsed[i], parsed[j], spread)) {
                        case Qualified::Ask:
                            add_to_ask(d, i, j, false);
                            break;
                        case Qualified::Apart:
                            break;
                        case Qualified::AHeldInB:
                            held[i].push_back(j);
                            break;
                        case Qualified::BHeldInA:
                            held[j].push_back(i);
                            break;
                    }
                    break;
            }
        }
    }
    // A shorter name is the one site that holds it, without asking, when no other site of the
    // schedule could be meant; of names holding each other («Hampden», «Hampden Dental», «Hampden
    // Dental bldg reroof») it fits the shortest, which the next fits in turn.
    for (auto& [shorter, holders] : held) {
        std::vector<std::size_t> fits;
        for (const auto h : holders) {
            const bool through_another = std::any_of(holders.begin(), holders.end(), [&](std::size_t o) {
                return o != h && (held_in(parsed[o], parsed[h], spread) || stage_of(parsed[h], parsed[o]));
            });
            if (!through_another) fits.push_back(h);
        }
        d.only_fits.emplace(shorter, std::move(fits));
    }
    return d;
}

}  // namespace

SiteName SiteName::parse(std::string_view name) {
    SiteName out;
    out.key = identity::site_key(name);
    const auto words = split_words(out.key);
    const auto trimmed = unicode::trim(name);
    const bool hash_first = !trimmed.empty() && trimmed.front() == '#';
    const std::optional<std::string> after_hash = hash_first ? std::nullopt : unit_after_hash(trimmed);
    const std::size_t abbreviation = address_abbreviation(name);
    const char abbreviated = abbreviation == std::string_view::npos ? '\0' : static_cast<char>(name[abbreviation - 1] | 0x20);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        if (abbreviated != '\0' && !out.address_at && w.size() == 1 && w[0] == abbreviated) {
            // «C/» stands for the kind of street, as «St» does: no word of the site's name.
            out.address_at = out.words.size();
            continue;
        }
        if (i == 0 && all_digits(w) && words.size() >= 2 && !hash_first && !dash_after_number(trimmed)) {
            out.house = w;
        } else if (i > 0 && is_unit_word(w) && i + 1 < words.size() && words[i + 1].size() <= 6 && !out.unit) {
            out.unit = words[++i];
        } else if (out.house && after_hash && w == *after_hash && !out.unit) {
            out.unit = w;
        } else if (w == "j" || (w == "job" && i + 1 < words.size() && all_digits(words[i + 1]))) {
            continue;
        } else if (all_digits(w)) {
            out.job = w;
        } else if (is_ordinal(w)) {
            out.words.push_back(w);
        } else if (w.size() < 9 && std::any_of(w.begin(), w.end(), is_ascii_digit) &&
                   std::any_of(w.begin(), w.end(), is_ascii_letter)) {
            out.job = w;
        } else {
            out.words.push_back(w);
        }
    }
    const auto key = text::key(name);
    out.internal = lexicon::is_own_place(key);
    out.route = name.find("->") != std::string_view::npos || name.find("\u2192") != std::string_view::npos;
    // What follows a dash or stands in brackets is the office's note on the job («Torquay - rural
    // post & wire», «Lansdowne (événement / event)»): a join there joins the note's words, not sites.
    std::string_view head = name;
    for (const std::string_view dash : {" - ", " \u2013 ", " \u2014 ", "("})
        head = head.substr(0, head.find(dash));
    const auto head_words = split_words(identity::site_key(head));
    // The slash of «C/ Sueca» or of «kitchen/diner» joins no two sites, nor does the comma before a
    // house number or a floor («Oficinas Gran Vía 12, 3ª»).
    bool joins = false;
    for (std::size_t at = head.find_first_of("&+,/"); at != std::string_view::npos && !joins;
         at = head.find_first_of("&+,/", at + 1))
        joins = !(head[at] == ',' && cells::is_number_tail(head.substr(at + 1, head.find(',', at + 1) - at - 1))) &&
                !(head[at] == '/' && (at == abbreviation || (at > 0 && at + 1 < head.size() &&
                                                             (head[at - 1] | 0x20) >= 'a' && (head[at - 1] | 0x20) <= 'z' &&
                                                             head[at + 1] >= 'a' && head[at + 1] <= 'z')));
    out.joined = out.route || joins ||
                 std::find(head_words.begin(), head_words.end(), "and") != head_words.end();
    return out;
}

SitePair compare_sites(const SiteName& a, const SiteName& b) {
    return compare_parsed(a, b, significant_words(a), significant_words(b));
}

void match_sites(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker,
                 Matching& out) {
    const SiteTexts seen = gather(reading);
    out.site_texts = split_offs(seen, answers);
    const SiteGroups groups = group(seen, out.site_texts);

    const auto answered = answered_texts(MergeKind::Job, answers);
    std::vector<bool> in_answers(groups.keys.size(), false);
    if (!answered.empty())
        for (std::size_t i = 0; i < groups.keys.size(); ++i)
            for (const auto& s : groups.spellings[i])
                if (answered.contains(subject_form(s))) in_answers[i] = true;

    Decisions decisions = decide(groups, in_answers);
    // An undone match may name any spelling of a group, not only the one it is shown by.
    std::vector<std::vector<std::string>> spellings;
    spellings.reserve(groups.spellings.size());
    for (const auto& set : groups.spellings) spellings.emplace_back(set.begin(), set.end());
    decisions.apart = answered_apart(MergeKind::Job, spellings, answers);

    const std::vector<std::string>& names = groups.names;
    const AskHook ask = [&](std::string_view a, std::string_view b) { return tiebreaker.same_site(a, b, names); };
    Resolved resolved = resolve(MergeKind::Job, names, groups.written, std::move(decisions), answers, ask);

    for (std::size_t i = 0; i < groups.keys.size(); ++i) {
        const auto& root_key = groups.keys[resolved.roots[i]];
        out.site_keys.insert_or_assign(groups.keys[i], root_key);
        out.sites.set(root_key, resolved.display[i]);
    }

    std::set<std::string, std::less<>> written;
    for (const auto& m : out.merges)
        if (m.kind == MergeKind::Job) written.insert(m.written);
    std::unordered_map<std::string, MergeReason> group_reason;
    for (const auto& m : resolved.merges) group_reason.emplace(m.written, m.reason);

    // Spellings shown under another name: one that only differs from its group's own name by
    // abbreviation, case or punctuation is an address spelling; one whose whole group was merged
    // into another keeps the reason of that merge.
    for (const auto& [key, i] : groups.index) {
        const auto& shown = resolved.display[i];
        const auto& own = groups.names[i];
        for (const auto& s : groups.spellings[i]) {
            if (s == own || s == shown || written.contains(s)) continue;
            auto reason = MergeReason::Address;
            if (own != shown)
                if (auto it = group_reason.find(own); it != group_reason.end()) reason = it->second;
            written.insert(s);
            out.merges.push_back({s, shown, MergeKind::Job, reason});
        }
    }
    for (auto& m : resolved.merges) {
        if (!written.insert(m.written).second) continue;
        out.merges.push_back(std::move(m));
    }
    for (auto& q : resolved.questions) out.questions.push_back(std::move(q));
    if (auto note = not_asked_note(MergeKind::Job, resolved.not_asked)) out.notes.push_back(std::move(*note));
}

}  // namespace crewlark::matching
