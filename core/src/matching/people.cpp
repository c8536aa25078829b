// Person matching: files every person spelling under its person key, examines the pairs of keys
// that can possibly name one person by the name rules and lets resolve settle the groups.

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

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

using IndexPair = std::pair<std::size_t, std::size_t>;

// Two names (or first names) at least this alike (Jaro-Winkler) may be one person spelt two ways.
constexpr double kNamesAlike = 0.85;

// The key list and what hangs off it.
struct PeopleSeen {
    // One distinct spelling as written, filed under the key at `position`, and how often it is written.
    struct Writing {
        std::string raw;
        std::size_t position = 0;
        std::size_t times = 0;
    };
    std::vector<std::string> keys;                       // distinct person keys, first met first
    std::unordered_map<std::string, std::size_t> index;  // key -> its position in `keys`
    std::vector<std::vector<std::string>> written;       // per key: every cleaned spelling, once
    std::set<IndexPair> cell_mates;                      // ordered pairs of keys written in one cell
    std::vector<Writing> writings;                       // every distinct spelling, first met first
    std::unordered_map<std::string, std::size_t> filed;  // spelling -> its place in `writings`
    std::vector<bool> on_crew_list;                      // per key: the file's crew list names it
    std::vector<std::vector<std::string>> numbers;       // per key: the numbers the file gives it

    // Both keys carry the file's own numbers and share none: two people, however alike the names.
    bool numbered_apart(std::size_t i, std::size_t j) const {
        if (numbers[i].empty() || numbers[j].empty()) return false;
        for (const auto& n : numbers[i])
            if (std::find(numbers[j].begin(), numbers[j].end(), n) != numbers[j].end()) return false;
        return true;
    }

    std::size_t file(std::string_view spelling) {
        // A schedule writes each name many times: its key and cleaned form are worked out once.
        std::string written_as(spelling);
        if (const auto hit = filed.find(written_as); hit != filed.end()) {
            auto& w = writings[hit->second];
            ++w.times;
            return w.position;
        }
        std::string key = identity::person_key(spelling);
        auto [it, fresh] = index.try_emplace(key, keys.size());
        if (fresh) {
            keys.push_back(key);
            written.emplace_back();
        }
        auto cleaned = text::clean(spelling);
        auto& list = written[it->second];
        if (std::find(list.begin(), list.end(), cleaned) == list.end()) list.push_back(std::move(cleaned));
        filed.emplace(written_as, writings.size());
        writings.push_back({std::move(written_as), it->second, 1});
        return it->second;
    }

    // Per key, the spelling it is shown by and how often anything under it is written.
    void spellings(std::vector<std::string>& names, std::vector<std::size_t>& times,
                   std::vector<std::string>& fullest) const {
        identity::Tally tally;
        for (const auto& w : writings) tally.add(keys[w.position], w.raw, w.times);
        names.reserve(keys.size());
        times.reserve(keys.size());
        for (const auto& key : keys) {
            auto best = tally.best(key);
            names.push_back(std::move(best.text));
            times.push_back(best.times);
            fullest.push_back(tally.fullest(key));
        }
    }
};

PeopleSeen gather(const model::Reading& reading) {
    PeopleSeen seen;
    std::vector<std::pair<model::CellRef, std::size_t>> per_cell;  // (cell, key position) of each entry
    per_cell.reserve(reading.assignments.size());
    // A day off given from one cell to many names (a row for the whole crew, «ALL - WAITANGI DAY»)
    // names none of them there: it says nothing of which names are different people.
    for (const auto& a : reading.assignments) {
        if (!a.person) continue;
        const std::size_t position = seen.file(*a.person);
        if (!a.status) per_cell.emplace_back(a.cell, position);
    }
    if (reading.crew_list)
        for (const auto& name : *reading.crew_list) {
            const std::size_t position = seen.file(name);
            seen.on_crew_list.resize(seen.keys.size(), false);
            seen.on_crew_list[position] = true;
        }
    seen.on_crew_list.resize(seen.keys.size(), false);
    seen.numbers.resize(seen.keys.size());
    for (const auto& [name, number] : reading.person_ids) {
        const auto it = seen.index.find(identity::person_key(name));
        if (it == seen.index.end()) continue;
        auto& numbers = seen.numbers[it->second];
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
    }
    // Two names written in one cell are different people (a crew, or "Jon & Rhea").
    std::sort(per_cell.begin(), per_cell.end());
    per_cell.erase(std::unique(per_cell.begin(), per_cell.end()), per_cell.end());
    for (std::size_t first = 0, end = 0; first < per_cell.size(); first = end) {
        end = first + 1;
        while (end < per_cell.size() && per_cell[end].first == per_cell[first].first) ++end;
        for (std::size_t x = first; x < end; ++x)
            for (std::size_t y = first; y < end; ++y)
                if (x != y) seen.cell_mates.insert({per_cell[x].second, per_cell[y].second});
    }
    return seen;
}

char32_t first_char(std::string_view s) { return s.empty() ? 0 : unicode::decode_at(s, 0).cp; }

// Cheap tests that let a pair through to the name rules at all.
bool worth_examining(const PersonName& a, const PersonName& b) {
    if (a.first.empty() && b.first.empty()) return true;
    if (!a.first.empty() && !b.first.empty() && first_char(a.first) == first_char(b.first)) return true;
    auto in_b = [&](const std::string& w) {
        return w == b.first || std::find(b.surnames.begin(), b.surnames.end(), w) != b.surnames.end();
    };
    if (a.first.size() >= 2 && in_b(a.first)) return true;
    for (const auto& s : a.surnames)
        if (s.size() >= 2 && in_b(s)) return true;
    if (jaro_winkler(a.joined, b.joined) >= kNamesAlike) return true;
    return nicknames_fit(a.first, b.first);
}

// A surname written alone ("Ferris") against the full name it ends ("Jon Ferris").
bool last_word_fits(const PersonName& a, const PersonName& b) {
    if (a.surnames.empty() == b.surnames.empty()) return false;
    const auto& full = a.surnames.empty() ? b : a;
    const auto& alone = a.surnames.empty() ? a : b;
    return full.surnames.back() == alone.first;
}

// The first character of a word, as its UTF-8 bytes.
std::string_view first_letter(std::string_view word) {
    return word.empty() ? word : word.substr(0, unicode::decode_at(word, 0).len);
}

// Files every name under the keys a name it can match must share with it: a word of two letters or
// more (a surname, a first name), a first-name form (the name and the full forms of a nickname),
// the initials of the first-name forms with the initial of the first surname, and, for a name
// without surname or with an initial for a first name, the initials it may stand for. Pairs that
// meet under none of these are ones the name rules leave alone, except for spellings alike only
// letter by letter with different initials.
PairIndex index_people(const std::vector<PersonName>& parsed) {
    PairIndex index(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const auto& p = parsed[i];
        if (p.first.empty()) {
            index.share(i, "e");
            continue;
        }
        for (const auto& w : p.surnames)
            if (w.size() >= 2) index.share(i, "w" + w);
        // A first name of two letters or more is filed under its word already.
        index.share(i, (p.first.size() >= 2 ? "w" : "f") + p.first);
        std::vector<std::string_view> letters{first_letter(p.first)};
        for (const auto& form : nick_forms(p.first)) {
            index.share(i, "f" + form);
            letters.push_back(first_letter(form));
        }
        std::sort(letters.begin(), letters.end());
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        const std::string surname_letter(p.surnames.empty() ? "-" : first_letter(p.surnames.front()));
        const bool initial = p.first.size() == 1;
        // Two names that share no word meet by their initials only when one of them is written with
        // an initial: "J Ferris" and "Jon Ferris", "Jhon F" and "John Ferris".
        const bool initials = initial || (!p.surnames.empty() && p.surnames.front().size() == 1);
        for (const auto letter : letters) {
            const std::string l(letter);
            const std::string key = "p" + l + "|" + surname_letter;
            index.list(i, key);
            if (initials) index.look(i, key);
            index.list(i, "i" + l);
            if (p.surnames.empty()) {
                index.look(i, "i" + l);
                index.list(i, "n" + l);
            } else if (initial) {
                index.look(i, "n" + l);
            }
        }
    }
    return index;
}

enum class Outcome { Nothing, Spelling, Nickname, OnlyFit, Ask };

// The surnames without one-letter middle words: "Jon R. Ferris" is compared as "Jon Ferris".
std::vector<std::string> without_middle_initials(const std::vector<std::string>& surnames) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < surnames.size(); ++i)
        if (surnames[i].size() != 1 || i + 1 == surnames.size()) out.push_back(surnames[i]);
    return out;
}

// A middle initial written on one side only is no conflicting surname: the name without it fits
// the one with it, like an initial fits a first name. Two different middle initials are two people.
Outcome middle_initial_outcome(const PersonName& a, const PersonName& b) {
    auto has_middle_initial = [](const PersonName& p) {
        return std::any_of(p.surnames.begin(), p.surnames.end() - (p.surnames.empty() ? 0 : 1),
                           [](const std::string& w) { return w.size() == 1; });
    };
    if (!has_middle_initial(a) && !has_middle_initial(b)) return Outcome::Nothing;
    const auto sa = without_middle_initials(a.surnames);
    const auto sb = without_middle_initials(b.surnames);
    const bool a_has = sa.size() != a.surnames.size();
    const bool b_has = sb.size() != b.surnames.size();
    if (a_has == b_has) return Outcome::Nothing;
    const SurnameFit fit = surnames_fit(sa, sb);
    if (fit == SurnameFit::Same && !sa.empty()) return Outcome::OnlyFit;
    return fit == SurnameFit::Compatible ? Outcome::Ask : Outcome::Nothing;
}

// Names of as many words that agree word by word, one side writing some of its given names by
// their initials: «J.L. Garza» and «José Luis Garza», «Julio C. Ramírez» and «Julio César Ramírez».
// The surname is written out on both sides and a first name may be a nickname of the other. The
// initialled name is the lesser spelling, as a first-name initial is; initials on both sides
// («J. César» against «Julio C.») say nothing of which is which and are left alone.
Outcome initialled_outcome(const PersonName& a, const PersonName& b) {
    if (a.surnames.size() < 2 || a.surnames.size() != b.surnames.size()) return Outcome::Nothing;
    if (a.surnames.back() != b.surnames.back() || a.surnames.back().size() < 2) return Outcome::Nothing;
    bool a_initials = false, b_initials = false;
    auto fits = [&](const std::string& x, const std::string& y, bool first) {
        if (x == y || (first && nicknames_fit(x, y))) return true;
        if (x.size() == 1 && y.size() >= 2 && first_letter(y) == x) return a_initials = true;
        if (y.size() == 1 && x.size() >= 2 && first_letter(x) == y) return b_initials = true;
        return false;
    };
    if (!fits(a.first, b.first, true)) return Outcome::Nothing;
    for (std::size_t i = 0; i + 1 < a.surnames.size(); ++i)
        if (!fits(a.surnames[i], b.surnames[i], false)) return Outcome::Nothing;
    return a_initials != b_initials ? Outcome::OnlyFit : Outcome::Nothing;
}

// `plain_is_ambiguous`: the joined form is written both with "jr" and with "sr" somewhere in the
// reading, so a spelling of it without a suffix may be either of two people.
Outcome examine(const PersonName& a, const PersonName& b, bool plain_is_ambiguous) {
    if (!worth_examining(a, b)) return Outcome::Nothing;
    if (a.suffix && b.suffix && *a.suffix != *b.suffix) return Outcome::Nothing;
    if (a.joined == b.joined) return a.suffix.has_value() != b.suffix.has_value() && plain_is_ambiguous
                                          ? Outcome::Ask
                                          : Outcome::Spelling;
    // Placeholders and companies merge only when they read alike word for word.
    if (a.kind != classify::EntityKind::Other || b.kind != classify::EntityKind::Other) return Outcome::Nothing;
    const bool short_name = a.surnames.empty() || b.surnames.empty();
    const auto rel = first_names_fit(a, b);
    if (rel) {
        const SurnameFit r = surnames_fit(a.surnames, b.surnames);
        if (r == SurnameFit::Conflicting) {
            if (const auto initialled = initialled_outcome(a, b); initialled != Outcome::Nothing) return initialled;
            return *rel == FirstNameFit::SameFirst && a.first.size() >= 2 ? middle_initial_outcome(a, b)
                                                                          : Outcome::Nothing;
        }
        if (r == SurnameFit::Compatible || short_name) return Outcome::Ask;
        if (*rel == FirstNameFit::SameFirst && r == SurnameFit::Same) return Outcome::Nickname;
        const auto wa = a.weight();
        const auto wb = b.weight();
        if (wa == wb) return Outcome::Ask;
        const bool a_fuller = wa > wb;
        if ((*rel == FirstNameFit::LeftInitial && a_fuller) || (*rel == FirstNameFit::RightInitial && !a_fuller))
            return Outcome::Ask;
        const auto& fuller = a_fuller ? a : b;
        const auto& lesser = a_fuller ? b : a;
        if (fuller.surname_weight() < lesser.surname_weight()) return Outcome::Ask;
        return Outcome::OnlyFit;
    }
    if (jaro_winkler(a.first, b.first) >= kNamesAlike &&
        surnames_fit(a.surnames, b.surnames) <= SurnameFit::MissingOrInitial)
        return last_word_fits(a, b) ? Outcome::OnlyFit : Outcome::Ask;
    if (last_word_fits(a, b)) return Outcome::OnlyFit;
    if (short_name && jaro_winkler(a.joined, b.joined) >= kNamesAlike) return Outcome::Ask;
    return Outcome::Nothing;
}

// A pair of keys the name rules weighed, and what they made of it.
struct Examined {
    std::size_t i, j;
    Outcome outcome;
};

// A first name written alone ("Frank") is asked about against each full name it may shorten. When
// the file lists its crew and exactly one name there has that first name, and no other full name
// written anywhere has it, the office meant that person: the list is the file's own word on who the
// crew is. Such a pair is settled as the only name that fits; anything else is still asked.
void settle_first_names_by_crew_list(const std::vector<PersonName>& parsed, const std::vector<bool>& on_crew_list,
                                     std::vector<Examined>& examined) {
    if (std::find(on_crew_list.begin(), on_crew_list.end(), true) == on_crew_list.end()) return;
    auto first_name_alone = [&](std::size_t k) {
        const auto& p = parsed[k];
        return p.surnames.empty() && p.first.size() >= 2 && p.kind == classify::EntityKind::Other && !on_crew_list[k];
    };
    struct Fits {
        std::size_t listed = 0;
        std::size_t listed_count = 0;
        bool elsewhere = false;  // a full name off the list may be meant as well
    };
    std::unordered_map<std::size_t, Fits> alone;
    for (const auto& e : examined) {
        if (e.outcome != Outcome::Ask) continue;
        for (const auto& [k, m] : {IndexPair{e.i, e.j}, IndexPair{e.j, e.i}}) {
            if (!first_name_alone(k) || parsed[m].surnames.empty()) continue;
            auto& fits = alone[k];
            if (on_crew_list[m] && first_names_fit(parsed[k], parsed[m]) == FirstNameFit::SameFirst) {
                ++fits.listed_count;
                fits.listed = m;
            } else {
                fits.elsewhere = true;
            }
        }
    }
    for (auto& e : examined) {
        if (e.outcome != Outcome::Ask) continue;
        for (const auto& [k, m] : {IndexPair{e.i, e.j}, IndexPair{e.j, e.i}}) {
            const auto it = alone.find(k);
            if (it != alone.end() && it->second.listed_count == 1 && !it->second.elsewhere && it->second.listed == m)
                e.outcome = Outcome::OnlyFit;
        }
    }
}

}  // namespace

void match_people(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker,
                  Matching& out) {
    PeopleSeen seen = gather(reading);
    const std::size_t n = seen.keys.size();
    std::vector<std::string> names;
    std::vector<std::size_t> times;
    std::vector<std::string> fullest;
    seen.spellings(names, times, fullest);
    std::vector<PersonName> parsed;
    parsed.reserve(n);
    std::vector<Written> written(n);
    for (std::size_t i = 0; i < n; ++i) {
        parsed.push_back(PersonName::parse(names[i]));
        const auto& p = parsed.back();
        const bool first_and_surname = !p.first.empty() && !p.surnames.empty() && p.kind == classify::EntityKind::Other;
        written[i] = {times[i], p.surname_first, first_and_surname,
                      first_and_surname && (p.first.size() == 1 || p.surnames.back().size() == 1),
                      fullest[i] == names[i] ? std::string() : std::move(fullest[i])};
    }

    // A plain "Pat Reyes" is ambiguous when both "Pat Reyes Jr" and "Pat Reyes Sr" are written.
    struct Generations {
        std::vector<std::size_t> juniors, seniors;
    };
    std::map<std::string, Generations> generations;  // joined form -> its "jr" and "sr" names
    for (std::size_t i = 0; i < n; ++i) {
        if (parsed[i].suffix == "jr") generations[parsed[i].joined].juniors.push_back(i);
        if (parsed[i].suffix == "sr") generations[parsed[i].joined].seniors.push_back(i);
    }
    auto ambiguous = [&](const std::string& joined) {
        const auto it = generations.find(joined);
        return it != generations.end() && !it->second.juniors.empty() && !it->second.seniors.empty();
    };

    // A plain spelling the user put with the father is not asked about with the son, and so on.
    auto answered_the_other_generation = [&](std::size_t i, std::size_t j) {
        if (parsed[i].suffix.has_value() == parsed[j].suffix.has_value() || !ambiguous(parsed[i].joined)) return false;
        const std::size_t plain = parsed[i].suffix ? j : i;
        const auto& g = generations.at(parsed[i].joined);
        const auto& others = (parsed[i].suffix ? parsed[i].suffix : parsed[j].suffix) == "jr" ? g.seniors : g.juniors;
        for (const auto other : others) {
            const auto* said = answers.get(pair_question(MergeKind::Person, names[plain], names[other]));
            if (said && said->kind == model::Answer::Kind::Yes) return true;
        }
        return false;
    };

    const auto answered = answered_texts(MergeKind::Person, answers);
    std::vector<bool> in_answers(n, false);
    if (!answered.empty())
        for (std::size_t i = 0; i < n; ++i)
            for (const auto& s : seen.written[i])
                if (answered.contains(subject_form(s))) in_answers[i] = true;

    PairIndex index = index_people(parsed);
    std::vector<Examined> examined;
    for (std::size_t i = 0; i < n; ++i)
        for (const std::size_t j : index.later_partners(i))
            if (!seen.cell_mates.contains({i, j}) && !seen.numbered_apart(i, j))
                examined.push_back({i, j, examine(parsed[i], parsed[j], ambiguous(parsed[i].joined))});
    settle_first_names_by_crew_list(parsed, seen.on_crew_list, examined);

    Decisions decisions;
    for (const auto& [i, j, outcome] : examined) {
        switch (outcome) {
            case Outcome::Nothing:
                break;
            case Outcome::Spelling:
                decisions.candidates.push_back({i, j, MergeReason::Spelling});
                break;
            case Outcome::Nickname:
                decisions.candidates.push_back({i, j, MergeReason::Nickname});
                break;
            case Outcome::Ask:
                if (answered_the_other_generation(i, j)) break;
                add_to_ask(decisions, i, j, in_answers[i] && in_answers[j]);
                break;
            case Outcome::OnlyFit: {
                const bool i_lighter = parsed[i].weight() < parsed[j].weight();
                decisions.only_fits[i_lighter ? i : j].push_back(i_lighter ? j : i);
                break;
            }
        }
    }
    // An undone match may name any spelling filed under a key, not only the one shown.
    decisions.apart = answered_apart(MergeKind::Person, seen.written, answers);
    // Father and son stay two people, also when an answer puts the plain spelling with one of them.
    for (const auto& [joined, g] : generations)
        for (const auto junior : g.juniors)
            for (const auto senior : g.seniors) decisions.apart.emplace_back(junior, senior);

    const std::vector<std::string> others = names;
    const AskHook ask = [&](std::string_view a, std::string_view b) { return tiebreaker.same_person(a, b, others); };
    Resolved resolved = resolve(MergeKind::Person, names, written, std::move(decisions), answers, ask);

    for (std::size_t k = 0; k < n; ++k) {
        const auto& root_key = seen.keys[resolved.roots[k]];
        out.person_keys.insert_or_assign(seen.keys[k], root_key);
        out.people.set(root_key, resolved.display[k]);
    }
    for (auto& m : resolved.merges) out.merges.push_back(std::move(m));
    for (auto& q : resolved.questions) out.questions.push_back(std::move(q));
    if (auto note = not_asked_note(MergeKind::Person, resolved.not_asked)) out.notes.push_back(std::move(*note));
}

}  // namespace crewlark::matching
