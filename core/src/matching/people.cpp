// Person matching: files every person spelling under its person key, examines every pair of keys
// by the name rules and lets resolve settle the groups.

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "crewlark/matching.hpp"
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
    std::vector<std::string> keys;                       // distinct person keys, first met first
    std::unordered_map<std::string, std::size_t> index;  // key -> its position in `keys`
    identity::Names spellings;                           // key -> best spelling
    std::vector<std::vector<std::string>> written;       // per key: every cleaned spelling, once
    std::set<IndexPair> cell_mates;                      // ordered pairs of keys written in one cell
    std::unordered_map<std::string, std::size_t> filed;  // spelling -> its key's position, once filed

    std::size_t file(std::string_view spelling) {
        // A schedule writes each name many times: its key and cleaned form are worked out once.
        std::string written_as(spelling);
        // A repeat cannot outweigh its own first writing, so it leaves the best spelling alone.
        if (const auto hit = filed.find(written_as); hit != filed.end()) return hit->second;
        std::string key = identity::person_key(spelling);
        auto [it, fresh] = index.try_emplace(key, keys.size());
        if (fresh) {
            keys.push_back(key);
            written.emplace_back();
        }
        spellings.add(key, spelling);
        auto cleaned = text::clean(spelling);
        auto& list = written[it->second];
        if (std::find(list.begin(), list.end(), cleaned) == list.end()) list.push_back(std::move(cleaned));
        filed.emplace(std::move(written_as), it->second);
        return it->second;
    }
};

PeopleSeen gather(const model::Reading& reading) {
    PeopleSeen seen;
    std::vector<std::pair<model::CellRef, std::size_t>> per_cell;  // (cell, key position) of each entry
    per_cell.reserve(reading.assignments.size());
    for (const auto& a : reading.assignments)
        if (a.person) per_cell.emplace_back(a.cell, seen.file(*a.person));
    if (reading.crew_list)
        for (const auto& name : *reading.crew_list) seen.file(name);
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

enum class Outcome { Nothing, Spelling, Nickname, OnlyFit, Ask };

Outcome examine(const PersonName& a, const PersonName& b) {
    if (!worth_examining(a, b)) return Outcome::Nothing;
    if (a.suffix && b.suffix && *a.suffix != *b.suffix) return Outcome::Nothing;
    if (a.joined == b.joined) return Outcome::Spelling;
    // Placeholders and companies merge only when they read alike word for word.
    if (a.kind != classify::EntityKind::Other || b.kind != classify::EntityKind::Other) return Outcome::Nothing;
    const bool short_name = a.surnames.empty() || b.surnames.empty();
    const auto rel = first_names_fit(a, b);
    if (rel) {
        const SurnameFit r = surnames_fit(a.surnames, b.surnames);
        if (r == SurnameFit::Conflicting) return Outcome::Nothing;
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

}  // namespace

void match_people(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker,
                  Matching& out) {
    PeopleSeen seen = gather(reading);
    const std::size_t n = seen.keys.size();
    std::vector<std::string> names;
    std::vector<PersonName> parsed;
    names.reserve(n);
    parsed.reserve(n);
    for (const auto& key : seen.keys) {
        names.push_back(seen.spellings.display(key));
        parsed.push_back(PersonName::parse(names.back()));
    }

    Decisions decisions;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (seen.cell_mates.contains({i, j})) continue;
            switch (examine(parsed[i], parsed[j])) {
                case Outcome::Nothing:
                    break;
                case Outcome::Spelling:
                    decisions.candidates.push_back({i, j, MergeReason::Spelling});
                    break;
                case Outcome::Nickname:
                    decisions.candidates.push_back({i, j, MergeReason::Nickname});
                    break;
                case Outcome::Ask:
                    decisions.to_ask.emplace_back(i, j);
                    break;
                case Outcome::OnlyFit: {
                    const bool i_lighter = parsed[i].weight() < parsed[j].weight();
                    decisions.only_fits[i_lighter ? i : j].push_back(i_lighter ? j : i);
                    break;
                }
            }
        }
    }
    // An undone match may name any spelling filed under a key, not only the one shown.
    decisions.apart = answered_apart(MergeKind::Person, seen.written, answers);

    const std::vector<std::string> others = names;
    const AskHook ask = [&](std::string_view a, std::string_view b) { return tiebreaker.same_person(a, b, others); };
    Resolved resolved = resolve(MergeKind::Person, names, std::move(decisions), answers, ask);

    for (std::size_t k = 0; k < n; ++k) {
        const auto& root_key = seen.keys[resolved.roots[k]];
        out.person_keys.insert_or_assign(seen.keys[k], root_key);
        out.people.set(root_key, resolved.display[k]);
    }
    for (auto& m : resolved.merges) out.merges.push_back(std::move(m));
    for (auto& q : resolved.questions) out.questions.push_back(std::move(q));
}

}  // namespace crewlark::matching
