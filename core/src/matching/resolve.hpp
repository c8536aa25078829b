#pragma once
// Turning the rules' decisions, the user's answers and the tiebreaker's verdicts into groups of
// names, with the merges the report shows and the questions left for the user.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "crewlark/matching_records.hpp"
#include "crewlark/model.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::matching {

// At most this many pairs of each kind are settled by the tiebreaker or a question in one check:
// more questions than this no one answers, and each answer lets the next check ask the next ones.
// The pairs past it are kept apart, and one note says how many.
constexpr std::size_t kAskBound = 50;
// The rules hand resolve at most this many pairs to ask (pairs the user answered come on top):
// enough to reach the bound when some of them end up in one group first, few enough to stay cheap.
constexpr std::size_t kAskListBound = 20 * kAskBound;

// A pair of names the rules merge without asking, and the reason shown for it.
struct AutoMerge {
    std::size_t a = 0;
    std::size_t b = 0;
    MergeReason reason = MergeReason::Spelling;
};

// What the rules decided about the names, by index into the names list.
struct Decisions {
    std::vector<AutoMerge> candidates;                           // merge automatically
    std::map<std::size_t, std::vector<std::size_t>> only_fits;   // name -> the fuller names it fits
    std::vector<std::pair<std::size_t, std::size_t>> to_ask;     // settle by answer, tiebreaker or question
    // Pairs kept apart as if answered No: those the user's answers keep apart beyond what the names
    // list shows (other spellings of a name), the written spelling's index first, and those a rule
    // keeps apart. Resolve adds the pairs it finds among the names.
    std::vector<std::pair<std::size_t, std::size_t>> apart;
    std::size_t not_asked = 0;  // pairs to ask that the rules left off the list (see kAskListBound)
};

// Groups of indices; a group keeps the root of the first argument of the union that formed it.
class UnionFind {
public:
    explicit UnionFind(std::size_t n);
    // The root of x's group; every index passed on the way is pointed straight at it.
    std::size_t find(std::size_t x);
    // Joins the groups of a and b under the root of a.
    void unite(std::size_t a, std::size_t b);

private:
    std::vector<std::size_t> parent_;
};

// The groups that resolve settled.
struct Resolved {
    std::vector<std::size_t> roots;         // per name: the index of its group's root
    std::vector<std::string> display;       // per name: its group's display text
    std::vector<Merge> merges;              // one per name shown under another text
    std::vector<model::Question> questions; // pair questions left for the user
    std::size_t not_asked = 0;              // pairs kept apart unasked, past the bound on asking
};

// How often and how a name is written, which decide the name its group is shown by.
struct Written {
    std::size_t times = 1;           // how many entries and labels write it
    bool surname_first = false;      // «Smith, John»
    bool first_and_surname = false;  // a person's first name and surname («John Smith», «J Smith», «Smith, John»)
    bool initial = false;  // of those, the first name or the last surname is one letter («J Smith», «John S»)
    // The fullest spelling filed with the name (empty: the name itself). Groups were once shown by
    // their fullest spelling, so answers saved then name it.
    std::string fullest;

    // A full spelling: a first name and a surname, neither of them an initial.
    bool full() const { return first_and_surname && !initial; }
};

// Asks the tiebreaker about two names (the caller adds the list of others).
using AskHook = std::function<Verdict(std::string_view, std::string_view)>;

// Merges the candidates and only-fits unless answers forbid it, then settles the pairs to ask
// by answer, tiebreaker or question. No merge ever joins two names the user said differ. `written`
// holds one entry per name (or none: each name written once).
Resolved resolve(MergeKind kind, const std::vector<std::string>& names, const std::vector<Written>& written,
                 Decisions decisions, const model::Answers& answers, const AskHook& ask);
// The same with every name written once.
inline Resolved resolve(MergeKind kind, const std::vector<std::string>& names, Decisions decisions,
                        const model::Answers& answers, const AskHook& ask) {
    return resolve(kind, names, {}, std::move(decisions), answers, ask);
}

// The pair question about two texts: SamePerson or SameSite with a = x, b = y.
model::Question pair_question(MergeKind kind, std::string_view x, std::string_view y);

// Index pairs (i, j), i != j, for which some spelling of i and some spelling of j have the latest
// answer No to their pair question; the side written first in the answered question comes first.
std::vector<std::pair<std::size_t, std::size_t>> answered_apart(MergeKind kind,
                                                                 const std::vector<std::vector<std::string>>& spellings,
                                                                 const model::Answers& answers);

// The texts each pair answered No stands for, cleaned and lower-cased as in question subjects,
// the first-written side first.
std::vector<std::pair<std::string, std::string>> answered_no(MergeKind kind, const model::Answers& answers);

// A text cleaned and lower-cased the way question subjects hold it.
std::string subject_form(std::string_view text);

// The texts, in subject form, named by any yes or no answer to a pair question of this kind.
std::unordered_set<std::string> answered_texts(MergeKind kind, const model::Answers& answers);

// Adds a pair to ask unless the list is full; past that, the pair is only counted as not asked,
// unless both of its names appear in the user's answers, whose answer must still be replayed.
void add_to_ask(Decisions& decisions, std::size_t a, std::size_t b, bool both_answered);

// The note about the pairs of this kind kept apart unasked, if there were any.
std::optional<std::string> not_asked_note(MergeKind kind, std::size_t not_asked);

}  // namespace crewlark::matching
