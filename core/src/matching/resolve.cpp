#include "matching/resolve.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "matching/identity.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::matching {

namespace {

using IndexPair = std::pair<std::size_t, std::size_t>;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The latest yes or no per pair question of one kind; picks count as no answer.
class AnswerIndex {
public:
    AnswerIndex(MergeKind kind, const model::Answers& answers) : kind_(kind) {
        const auto wanted = kind == MergeKind::Job ? model::QuestionKind::SameSite : model::QuestionKind::SamePerson;
        std::string scratch;
        for (std::size_t i = 0; i < answers.items.size(); ++i)
            if (answers.items[i].first.kind() == wanted)
                latest_[std::string(answers.subject_of(i, scratch))] = answers.items[i].second.kind;
    }

    // True for yes, false for no, none when the pair has no yes-or-no answer.
    std::optional<bool> lookup(std::string_view x, std::string_view y) const {
        if (latest_.empty()) return std::nullopt;
        auto it = latest_.find(pair_question(kind_, x, y).subject());
        if (it == latest_.end() || it->second == model::Answer::Kind::Pick) return std::nullopt;
        return it->second == model::Answer::Kind::Yes;
    }
    bool said_no(std::string_view x, std::string_view y) const { return lookup(x, y) == false; }
    bool any() const { return !latest_.empty(); }

private:
    MergeKind kind_;
    std::unordered_map<std::string, model::Answer::Kind> latest_;
};

struct Record {
    std::size_t a;
    std::size_t b;
    MergeReason reason;
    bool automatic;  // made by a rule (candidate or only-fit), so an answer may reject it
};

// One run of the merging and asking steps under a given set of rejected records.
struct Attempt {
    UnionFind groups;
    std::vector<Record> records;
    std::vector<model::Question> questions;
    std::size_t consulted = 0;  // pairs put to the tiebreaker (and maybe the user)
    std::set<std::pair<std::string, std::string>> unasked;  // pairs past the bound, by shown names
};


class Resolver {
public:
    Resolver(MergeKind kind, const std::vector<std::string>& names, const std::vector<Written>& written,
             Decisions& decisions, const model::Answers& answers, const AskHook& ask)
        : kind_(kind), names_(names), decisions_(decisions), answers_(kind, answers), ask_(ask) {
        weights_.reserve(names.size());
        for (const auto& name : names) weights_.push_back(identity::spelling_weight(name));
        written_ = written;
        written_.resize(names.size());
        fullest_.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            fullest_.push_back(written_[i].fullest.empty() ? names[i] : written_[i].fullest);
            fullest_weights_.push_back(identity::spelling_weight(fullest_[i]));
        }
        std::vector<std::vector<std::string>> single;
        single.reserve(names.size());
        for (const auto& name : names) single.push_back({name});
        std::set<IndexPair> seen;
        for (const auto& pair : answered_apart(kind, single, answers))
            if (seen.insert(pair).second) apart_.push_back(pair);
        for (const auto& pair : decisions.apart)
            if (pair.first != pair.second && seen.insert(pair).second) apart_.push_back(pair);
    }

    Resolved run() {
        std::set<IndexPair> rejected = first_rejections();
        // An answer No between two names keeps them apart whatever display names the groups end
        // up with. When a run puts such names together, the rule-made merges of the written side
        // are rejected and the run repeats; each round rejects more, so this ends.
        for (;;) {
            Attempt attempt = run_once(rejected, false);
            const auto broken = violations(attempt.groups);
            if (broken.empty()) return finish(std::move(attempt));
            bool grew = false;
            for (const auto& [written, other] : broken)
                if (reject_records_of(written, attempt.records, rejected) ||
                    reject_records_of(other, attempt.records, rejected))
                    grew = true;
            // What still joins them are answers or verdicts alone: refuse those unions outright.
            if (!grew) return finish(run_once(rejected, true));
        }
    }

private:
    // A rule-made merge that names a spelling answered No (against the name it was shown as, or
    // against its partner) is rejected before anything else.
    std::set<IndexPair> first_rejections() {
        std::set<IndexPair> none;
        Attempt provisional{UnionFind(names_.size()), {}, {}, 0, {}};
        merging_pass(none, provisional);
        const auto shown = display_list(provisional.groups);
        std::set<IndexPair> rejected;
        for (const auto& r : provisional.records) {
            const auto& a = names_[r.a];
            const auto& b = names_[r.b];
            const auto& shown_a = names_[shown[r.a]];
            const auto& shown_b = names_[shown[r.b]];
            if (answers_.said_no(a, shown_a) || answers_.said_no(a, b) || answers_.said_no(b, shown_b) ||
                answers_.said_no(b, a))
                rejected.insert({r.a, r.b});
        }
        return rejected;
    }

    void merging_pass(const std::set<IndexPair>& rejected, Attempt& attempt) {
        for (const auto& c : decisions_.candidates) {
            if (rejected.contains({c.a, c.b})) continue;
            attempt.groups.unite(c.a, c.b);
            attempt.records.push_back({c.a, c.b, c.reason, true});
        }
        for (const auto& [key, fits] : decisions_.only_fits) {
            const auto roots = distinct_roots(attempt.groups, fits);
            if (roots.size() != 1 || rejected.contains({key, fits.front()})) continue;
            attempt.groups.unite(roots.front(), key);
            attempt.records.push_back({key, fits.front(), MergeReason::OnlyMatch, true});
        }
    }

    Attempt run_once(const std::set<IndexPair>& rejected, bool refuse_apart) {
        Attempt attempt{UnionFind(names_.size()), {}, {}, 0, {}};
        merging_pass(rejected, attempt);

        std::vector<IndexPair> ask_list = decisions_.to_ask;
        for (const auto& [key, fits] : decisions_.only_fits) {
            const auto roots = distinct_roots(attempt.groups, fits);
            if (roots.size() > 1 || rejected.contains({key, fits.front()}))
                for (auto fit : fits) ask_list.emplace_back(key, fit);
        }

        auto& groups = attempt.groups;
        std::set<IndexPair> considered;
        // The groups as they are shown now; only a union changes it, so it is refreshed after each.
        auto shown = display_list(groups);
        auto join = [&](std::size_t a, std::size_t b, MergeReason reason) {
            groups.unite(a, b);
            attempt.records.push_back({a, b, reason, false});
            shown = display_list(groups);
        };
        std::set<std::pair<std::string, std::string>> asked;
        for (const auto& [a, b] : ask_list) {
            const auto ra = groups.find(a);
            const auto rb = groups.find(b);
            if (ra == rb) continue;
            if (!considered.insert(std::minmax(ra, rb)).second) continue;
            const auto& da = names_[shown[a]];
            const auto& db = names_[shown[b]];
            auto said = answers_.lookup(da, db);
            if (!said) said = answers_.lookup(names_[a], names_[b]);
            if (!said && answers_.any()) {
                // An answer given when groups were shown by the spelling written most often, or
                // before that by their fullest spelling, names those.
                const auto most_written = most_written_display_list(groups);
                said = answers_.lookup(names_[most_written[a]], names_[most_written[b]]);
                if (!said) {
                    const auto former = former_display_list(groups);
                    said = answers_.lookup(fullest_[former[a]], fullest_[former[b]]);
                }
            }
            if (said) {
                if (*said && !(refuse_apart && kept_apart(groups, ra, rb))) join(a, b, MergeReason::Answered);
                continue;
            }
            // Groups the user already keeps apart are settled: no tiebreaker, no question.
            if (kept_apart(groups, ra, rb)) continue;
            if (attempt.consulted == kAskBound) {
                attempt.unasked.emplace(da, db);
                continue;
            }
            ++attempt.consulted;
            switch (verdict(da, db)) {
                case Verdict::Same:
                    join(a, b, MergeReason::Model);
                    break;
                case Verdict::Different:
                    break;
                case Verdict::NoOpinion:
                    if (asked.emplace(da, db).second) attempt.questions.push_back(pair_question(kind_, da, db));
                    break;
            }
        }
        return attempt;
    }

    Resolved finish(Attempt attempt) {
        Resolved out;
        const std::size_t n = names_.size();
        out.roots.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.roots.push_back(attempt.groups.find(i));
        for (auto shown : display_list(attempt.groups)) out.display.push_back(names_[shown]);
        std::set<std::string, std::less<>> written;
        for (const auto& r : attempt.records) {
            for (auto x : {r.a, r.b}) {
                if (names_[x] == out.display[x] || written.contains(names_[x])) continue;
                written.insert(names_[x]);
                out.merges.push_back({names_[x], out.display[x], kind_, r.reason});
            }
        }
        out.questions = std::move(attempt.questions);
        out.not_asked = decisions_.not_asked + attempt.unasked.size();
        return out;
    }

    // Rejects the rule-made records of this run that name x; false when none was left to reject.
    static bool reject_records_of(std::size_t x, const std::vector<Record>& records, std::set<IndexPair>& rejected) {
        bool grew = false;
        for (const auto& r : records)
            if (r.automatic && (r.a == x || r.b == x)) grew = rejected.insert({r.a, r.b}).second || grew;
        return grew;
    }

    std::vector<IndexPair> violations(UnionFind& groups) const {
        std::vector<IndexPair> out;
        for (const auto& pair : apart_)
            if (groups.find(pair.first) == groups.find(pair.second)) out.push_back(pair);
        return out;
    }

    // Joining the groups of roots ra and rb would put together two names answered No.
    bool kept_apart(UnionFind& groups, std::size_t ra, std::size_t rb) const {
        for (const auto& [x, y] : apart_) {
            const auto rx = groups.find(x);
            const auto ry = groups.find(y);
            if ((rx == ra && ry == rb) || (rx == rb && ry == ra)) return true;
        }
        return false;
    }

    // The tiebreaker is asked at most once per pair of texts, however often the runs repeat.
    Verdict verdict(const std::string& a, const std::string& b) {
        auto [it, fresh] = verdicts_.try_emplace({a, b}, Verdict::NoOpinion);
        if (fresh) it->second = ask_(a, b);
        return it->second;
    }

    // Per name, the index of its group's shown member: the most written of its fullest spellings. A
    // full name written first name first («Mike Brennan») comes before one written surname first
    // («Brennan, Mike»), and either before a surname alone, an initial or a first name alone, which
    // never stand for a person whose full name the schedule writes. Within the same fullness the
    // name written most often wins, then the one with the most characters, then the most non-ASCII
    // characters, then the lowest index.
    std::vector<std::size_t> display_list(UnionFind& groups) const {
        auto fullness = [this](std::size_t i) {
            if (!written_[i].full()) return 0;
            return written_[i].surname_first ? 1 : 2;
        };
        const std::size_t n = names_.size();
        std::vector<std::size_t> best(n, kNone);
        for (std::size_t i = 0; i < n; ++i) {
            const auto r = groups.find(i);
            const auto now = best[r];
            if (now == kNone || fullness(i) > fullness(now) || (fullness(i) == fullness(now) && more_written(i, now)))
                best[r] = i;
        }
        std::vector<std::size_t> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = best[groups.find(i)];
        return out;
    }

    // Whether name i is written more often than name `now`, or as often and with a fuller spelling.
    bool more_written(std::size_t i, std::size_t now) const {
        if (written_[i].times != written_[now].times) return written_[i].times > written_[now].times;
        return weights_[i].beats(weights_[now]);
    }

    // Per name, the index of the member its group was shown by while the most written spelling was
    // shown whatever its fullness: the name written most often, except one written surname first
    // while the group has a first name and a surname written first name first.
    std::vector<std::size_t> most_written_display_list(UnionFind& groups) const {
        const std::size_t n = names_.size();
        std::vector<std::size_t> root(n);
        std::vector<char> has_full(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            root[i] = groups.find(i);
            if (written_[i].first_and_surname && !written_[i].surname_first) has_full[root[i]] = 1;
        }
        std::vector<std::size_t> best(n, kNone);
        for (std::size_t i = 0; i < n; ++i) {
            const auto r = root[i];
            if (has_full[r] && written_[i].surname_first) continue;
            if (best[r] == kNone || more_written(i, best[r])) best[r] = i;
        }
        std::vector<std::size_t> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = best[root[i]];
        return out;
    }

    // Per name, the index of the member its group was shown by before writings were counted: the
    // fullest spelling, then the most non-ASCII characters, then the lowest index.
    std::vector<std::size_t> former_display_list(UnionFind& groups) const {
        const std::size_t n = names_.size();
        std::vector<std::size_t> best(n, kNone);
        for (std::size_t i = 0; i < n; ++i) {
            const auto r = groups.find(i);
            if (best[r] == kNone || fullest_weights_[i].beats(fullest_weights_[best[r]])) best[r] = i;
        }
        std::vector<std::size_t> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = best[groups.find(i)];
        return out;
    }

    static std::vector<std::size_t> distinct_roots(UnionFind& groups, const std::vector<std::size_t>& members) {
        std::vector<std::size_t> roots;
        roots.reserve(members.size());
        for (auto m : members) roots.push_back(groups.find(m));
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        return roots;
    }

    MergeKind kind_;
    const std::vector<std::string>& names_;
    Decisions& decisions_;
    AnswerIndex answers_;
    const AskHook& ask_;
    std::vector<identity::SpellingWeight> weights_;
    std::vector<Written> written_;
    std::vector<std::string> fullest_;
    std::vector<identity::SpellingWeight> fullest_weights_;
    std::vector<IndexPair> apart_;
    std::map<std::pair<std::string, std::string>, Verdict> verdicts_;
};

}  // namespace

UnionFind::UnionFind(std::size_t n) : parent_(n) {
    for (std::size_t i = 0; i < n; ++i) parent_[i] = i;
}

std::size_t UnionFind::find(std::size_t x) {
    std::size_t root = x;
    while (parent_[root] != root) root = parent_[root];
    while (parent_[x] != root) {
        const std::size_t next = parent_[x];
        parent_[x] = root;
        x = next;
    }
    return root;
}

void UnionFind::unite(std::size_t a, std::size_t b) {
    const std::size_t ra = find(a);
    const std::size_t rb = find(b);
    if (ra != rb) parent_[rb] = ra;
}

std::string subject_form(std::string_view text) { return unicode::to_lower(text::clean(text)); }

model::Question pair_question(MergeKind kind, std::string_view x, std::string_view y) {
    if (kind == MergeKind::Job) return model::question::SameSite{std::string(x), std::string(y)};
    return model::question::SamePerson{std::string(x), std::string(y)};
}

std::unordered_set<std::string> answered_texts(MergeKind kind, const model::Answers& answers) {
    const auto wanted = kind == MergeKind::Job ? model::QuestionKind::SameSite : model::QuestionKind::SamePerson;
    std::unordered_set<std::string> out;
    for (const auto& [question, answer] : answers.items) {
        if (question.kind() != wanted || answer.kind == model::Answer::Kind::Pick) continue;
        if (const auto* q = question.as<model::question::SamePerson>()) {
            out.insert(subject_form(q->a));
            out.insert(subject_form(q->b));
        } else if (const auto* s = question.as<model::question::SameSite>()) {
            out.insert(subject_form(s->a));
            out.insert(subject_form(s->b));
        }
    }
    return out;
}

void add_to_ask(Decisions& decisions, std::size_t a, std::size_t b, bool both_answered) {
    if (decisions.to_ask.size() < kAskListBound || both_answered)
        decisions.to_ask.emplace_back(a, b);
    else
        ++decisions.not_asked;
}

std::optional<std::string> not_asked_note(MergeKind kind, std::size_t not_asked) {
    if (not_asked == 0) return std::nullopt;
    const bool person = kind == MergeKind::Person;
    return fmt::format("{} more possible same-{} match{} {} not asked about, to keep the questions few; {} are kept apart.",
                       not_asked, person ? "person" : "job", not_asked == 1 ? "" : "es", not_asked == 1 ? "was" : "were",
                       person ? "those names" : "those jobs");
}

std::vector<std::pair<std::string, std::string>> answered_no(MergeKind kind, const model::Answers& answers) {
    const auto wanted = kind == MergeKind::Job ? model::QuestionKind::SameSite : model::QuestionKind::SamePerson;
    std::set<std::string, std::less<>> seen;
    std::vector<std::pair<std::string, std::string>> out;
    // Newest first, so that only the latest answer of each subject counts.
    std::string scratch;
    for (std::size_t i = answers.items.size(); i-- > 0;) {
        const auto& [question, answer] = answers.items[i];
        if (question.kind() != wanted || !seen.insert(std::string(answers.subject_of(i, scratch))).second) continue;
        if (answer.kind != model::Answer::Kind::No) continue;
        if (const auto* q = question.as<model::question::SamePerson>())
            out.emplace_back(subject_form(q->a), subject_form(q->b));
        else if (const auto* s = question.as<model::question::SameSite>())
            out.emplace_back(subject_form(s->a), subject_form(s->b));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> answered_apart(MergeKind kind,
                                                                 const std::vector<std::vector<std::string>>& spellings,
                                                                 const model::Answers& answers) {
    std::vector<IndexPair> out;
    const auto nos = answered_no(kind, answers);
    if (nos.empty()) return out;
    std::unordered_map<std::string, std::vector<std::size_t>> owners;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        for (const auto& s : spellings[i]) {
            auto& list = owners[subject_form(s)];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
    std::set<IndexPair> seen;
    for (const auto& [x, y] : nos) {
        auto ix = owners.find(x);
        auto iy = owners.find(y);
        if (ix == owners.end() || iy == owners.end()) continue;
        for (auto i : ix->second)
            for (auto j : iy->second)
                if (i != j && seen.insert({i, j}).second) out.emplace_back(i, j);
    }
    return out;
}

Resolved resolve(MergeKind kind, const std::vector<std::string>& names, const std::vector<Written>& written,
                 Decisions decisions, const model::Answers& answers, const AskHook& ask) {
    return Resolver(kind, names, written, decisions, answers, ask).run();
}

}  // namespace crewlark::matching
