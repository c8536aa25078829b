/*
 * Checks how resolve turns decisions about pairs of names into groups, display names, merges and
 * questions. Names are referred to by their index in the input list, and Decisions carries
 * automatic candidates, pairs to ask about, only-fit lists and pairs to keep apart. Stored answers
 * can join or separate names, and the ask hook gives a verdict on pairs that remain open.
 * UnionFind, which tracks groups by root, and answered_apart, which reads index pairs out of the
 * answers, are tested on their own.
 */
#include <gtest/gtest.h>

#include "matching/resolve.hpp"
#include "support/matching_test_support.hpp"

using namespace crewlark;
using matching::Decisions;
using matching::Merge;
using matching::MergeKind;
using matching::MergeReason;
using matching::Verdict;

namespace {

using crewlark::testing::same_person;

// A tiebreaker hook that records every call and answers one fixed verdict.
struct Recorder {
    Verdict verdict = Verdict::NoOpinion;
    std::vector<std::pair<std::string, std::string>> calls;
    // The lambda captures this, so the Recorder must stay alive and in place for as long as the
    // hook can be called.
    matching::AskHook hook() {
        return [this](std::string_view a, std::string_view b) {
            // Copies both views into strings, so the record does not depend on the caller's text
            // after the call returns.
            calls.emplace_back(a, b);
            return verdict;
        };
    }
};

// Shorthand for resolving person names with one fixed verdict. The Recorder lives until resolve
// has returned and its calls are then lost, so tests that inspect the calls create their own.
matching::Resolved run(const std::vector<std::string>& names, Decisions d, const model::Answers& answers = {},
                       Verdict verdict = Verdict::NoOpinion) {
    Recorder r{verdict, {}};
    // The decisions are moved into resolve. A test that resolves twice needs to build them again.
    return matching::resolve(MergeKind::Person, names, std::move(d), answers, r.hook());
}

}  // namespace

// The direction of a union matters: the first argument's root becomes the root of both groups.
// unite(3, 1) looks up the root of 1, which is 2, and hangs it under 3, so 0 and 2 now lead to 3
// as well.
TEST(UnionFind, KeepsTheRootOfTheFirstArgument) {
    matching::UnionFind u(4);
    u.unite(2, 0);
    u.unite(2, 1);
    EXPECT_EQ(u.find(0), 2u);
    EXPECT_EQ(u.find(1), 2u);
    u.unite(3, 1);
    EXPECT_EQ(u.find(0), 3u);
    EXPECT_EQ(u.find(2), 3u);
}

TEST(UnionFind, LongChainsNeedNoRecursion) {
    const std::size_t n = 200000;
    matching::UnionFind u(n);
    // At each step i - 1 is still a root, so no lookup shortens the chain while it grows. find(0)
    // then has to climb 199,999 links, deep enough for a recursive version to risk overflowing the
    // stack.
    for (std::size_t i = 1; i < n; ++i) u.unite(i, i - 1);  // each union hangs the chain below the new root
    EXPECT_EQ(u.find(0), n - 1);
}

TEST(Resolve, EmptyAndUndecided) {
    auto none = run({}, {});
    EXPECT_TRUE(none.roots.empty() && none.display.empty() && none.merges.empty() && none.questions.empty());

    auto alone = run({"Jon Ferris", "Rhea Ferris"}, {});
    // A name that joins nothing is its own root and its own display name.
    EXPECT_EQ(alone.roots, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(alone.display, (std::vector<std::string>{"Jon Ferris", "Rhea Ferris"}));
    EXPECT_TRUE(alone.merges.empty());
    EXPECT_TRUE(alone.questions.empty());
}

TEST(Resolve, CandidateMergesUnderTheLongestName) {
    Decisions d;
    d.candidates.push_back({0, 1, MergeReason::Spelling});
    auto r = run({"Jon Ferris", "Ferris, Jon"}, std::move(d));
    // Root and display name are chosen separately. The candidate's first index, 0, gives the root,
    // while the longer spelling, 11 characters against 10, gives the display name. match_entities
    // shows this same pair the other way round, as "Jon Ferris".
    EXPECT_EQ(r.roots, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(r.display, (std::vector<std::string>{"Ferris, Jon", "Ferris, Jon"}));
    ASSERT_EQ(r.merges.size(), 1u);  // the display name itself gets no merge
    EXPECT_EQ(r.merges[0], (Merge{"Jon Ferris", "Ferris, Jon", MergeKind::Person, MergeReason::Spelling}));
}

TEST(Resolve, RootOfCandidatesAndDisplayTies) {
    Decisions d;
    d.candidates.push_back({2, 0, MergeReason::Spelling});
    d.candidates.push_back({2, 1, MergeReason::Spelling});
    auto r = run({"Abc", "Xyz", "Ab"}, std::move(d));
    // Index 2 is the first of both candidates and so becomes the root, although it holds the
    // shortest name.
    EXPECT_EQ(r.roots, (std::vector<std::size_t>{2, 2, 2}));
    // "Abc" and "Xyz" tie on length and accents: the lower index shows.
    EXPECT_EQ(r.display[2], "Abc");
}

TEST(Resolve, AnsweredPairJoinsAnAutomaticGroup) {
    Decisions d;
    d.candidates.push_back({0, 1, MergeReason::Spelling});
    d.to_ask.emplace_back(1, 2);
    model::Answers answers;
    answers.push(same_person("Jon Ferris", "Jonathan Ferris"), model::Answer::yes());
    // Before the answer counts the group of 0 and 1 shows as "Jon Ferris" (the longer of the two).
    auto r = run({"J. Ferris", "Jon Ferris", "Jonathan Ferris"}, std::move(d), answers);
    EXPECT_EQ(r.roots, (std::vector<std::size_t>{0, 0, 0}));
    // The yes brings in "Jonathan Ferris", which is now the longest and shows for the group. The
    // other two were already joined by an automatic merge and keep its reason, Spelling, rather
    // than Answered.
    ASSERT_EQ(r.merges.size(), 2u);
    EXPECT_EQ(r.merges[0], (Merge{"J. Ferris", "Jonathan Ferris", MergeKind::Person, MergeReason::Spelling}));
    EXPECT_EQ(r.merges[1], (Merge{"Jon Ferris", "Jonathan Ferris", MergeKind::Person, MergeReason::Spelling}));
    EXPECT_TRUE(r.questions.empty());
}

TEST(Resolve, AnswerOnlyMergesCarryYouSaidSo) {
    Decisions d;
    d.to_ask.emplace_back(0, 1);
    model::Answers answers;
    answers.push(same_person("Jon Ferris", "Jon Farris"), model::Answer::yes());
    auto r = run({"Jon Ferris", "Jon Farris"}, std::move(d), answers);
    ASSERT_EQ(r.merges.size(), 1u);
    // Both names have ten characters, so the lower index is shown and name 1 is the one reported
    // as merged.
    EXPECT_EQ(r.merges[0], (Merge{"Jon Farris", "Jon Ferris", MergeKind::Person, MergeReason::Answered}));
}

TEST(Resolve, NoToTheShownNameTakesASpellingOutOfAutomaticMerges) {
    Decisions d;
    d.candidates.push_back({0, 1, MergeReason::Spelling});
    d.candidates.push_back({0, 2, MergeReason::Spelling});
    model::Answers answers;
    // The answer writes name 0 with two spaces and still finds it. It removes the merge of 0 and 1
    // but leaves the one of 0 and 2, so the no affects a single spelling and not the whole group.
    answers.push(same_person("Jon Ferris", "Jon  Ferris!!"), model::Answer::no());
    auto r = run({"Jon Ferris!!", "Jon Ferris", "Jon Ferris."}, std::move(d), answers);
    EXPECT_EQ(r.roots, (std::vector<std::size_t>{0, 1, 0}));
    ASSERT_EQ(r.merges.size(), 1u);
    EXPECT_EQ(r.merges[0].written, "Jon Ferris.");
}

TEST(Resolve, OneQuestionPerPairOfGroups) {
    Decisions d;
    d.candidates.push_back({1, 2, MergeReason::Spelling});
    d.to_ask.emplace_back(0, 1);
    d.to_ask.emplace_back(0, 2);
    Recorder rec;
    auto r = matching::resolve(MergeKind::Person, {"Jon", "Jon Ferris", "Jon Ferris."}, std::move(d), {}, rec.hook());
    // Names 1 and 2 form one group before anything is asked, so both pairs in to_ask become the
    // same question. It uses the group's display name, "Jon Ferris.", and the hook is consulted
    // once as well.
    ASSERT_EQ(r.questions.size(), 1u);
    EXPECT_EQ(r.questions[0], same_person("Jon", "Jon Ferris."));
    EXPECT_EQ(rec.calls.size(), 1u);
    EXPECT_TRUE(r.merges.size() == 1u && r.merges[0].written == "Jon Ferris");
}

TEST(Resolve, OnlyFitMergesWhenItFitsOneGroupElseAsks) {
    {
        Decisions d;
        d.only_fits[0] = {1};
        auto r = run({"J Ferris", "Jon Ferris"}, std::move(d));
        // The root is the name that was fitted, 1, and not the short spelling that did the
        // fitting.
        EXPECT_EQ(r.roots, (std::vector<std::size_t>{1, 1}));
        ASSERT_EQ(r.merges.size(), 1u);
        EXPECT_EQ(r.merges[0], (Merge{"J Ferris", "Jon Ferris", MergeKind::Person, MergeReason::OnlyMatch}));
    }
    {
        Decisions d;
        d.only_fits[0] = {1, 2};
        auto r = run({"J Ferris", "Jon Ferris", "Jane Ferris"}, std::move(d));
        // With two separate people to fit, choosing either would be a guess. Nothing is joined,
        // and each fit becomes a question in the order of the list.
        EXPECT_EQ(r.roots, (std::vector<std::size_t>{0, 1, 2}));
        EXPECT_TRUE(r.merges.empty());
        EXPECT_EQ(r.questions, (std::vector<model::Question>{same_person("J Ferris", "Jon Ferris"),
                                                             same_person("J Ferris", "Jane Ferris")}));
    }
}

// Same merges with the reason Model, Different drops the pair without a question, and NoOpinion
// leaves it to the user. No answers are passed in, so the verdict alone decides.
TEST(Resolve, TiebreakerVerdicts) {
    auto with = [](Verdict v) {
        Decisions d;
        d.to_ask.emplace_back(0, 1);
        return run({"Jon Ferris", "Jon Farris"}, std::move(d), {}, v);
    };
    auto same = with(Verdict::Same);
    ASSERT_EQ(same.merges.size(), 1u);
    EXPECT_EQ(same.merges[0].reason, MergeReason::Model);
    auto different = with(Verdict::Different);
    EXPECT_TRUE(different.merges.empty() && different.questions.empty());
    auto none = with(Verdict::NoOpinion);
    EXPECT_TRUE(none.merges.empty());
    EXPECT_EQ(none.questions.size(), 1u);
}

TEST(Resolve, PickedAnswersCountAsNone) {
    Decisions d;
    d.to_ask.emplace_back(0, 1);
    model::Answers answers;
    // The picked text reads "Yes", but a pick is not the same as Answer::yes(), so the pair stays
    // open.
    answers.push(same_person("Jon Ferris", "Jon Farris"), model::Answer::pick("Yes"));
    auto r = run({"Jon Ferris", "Jon Farris"}, std::move(d), answers);
    EXPECT_TRUE(r.merges.empty());
    EXPECT_EQ(r.questions.size(), 1u);
}

TEST(Resolve, UndoneSpellingStaysOutWhenAnAnswerChangedTheShownName) {
    // "Rob L" fits "Rob Lee" only; "Rob Lee" was answered to be "Robert Lee Smith", so "Rob L" was
    // shown as "Robert Lee Smith" and the user undid that.
    const std::vector<std::string> names = {"Rob L", "Rob Lee", "Robert Lee Smith"};
    // Builds a fresh copy for each of the two resolve calls, which consume what they are given.
    auto decisions = [] {
        Decisions d;
        d.only_fits[0] = {1};
        d.to_ask.emplace_back(1, 2);
        return d;
    };
    model::Answers answers;
    answers.push(same_person("Rob Lee", "Robert Lee Smith"), model::Answer::yes());
    auto before = run(names, decisions(), answers);
    ASSERT_EQ(before.merges.size(), 2u);
    EXPECT_EQ(before.merges[0], (Merge{"Rob L", "Robert Lee Smith", MergeKind::Person, MergeReason::OnlyMatch}));

    answers.push(same_person("Rob L", "Robert Lee Smith"), model::Answer::no());
    Recorder rec;
    auto after = matching::resolve(MergeKind::Person, names, decisions(), answers, rec.hook());
    // "Rob L" fits "Rob Lee" alone, but that group now shows as "Robert Lee Smith", the name the
    // user said no to. Honouring the no means keeping index 0 out of the whole group, while the
    // answered merge of 1 and 2 stands.
    EXPECT_EQ(after.roots, (std::vector<std::size_t>{0, 1, 1}));
    ASSERT_EQ(after.merges.size(), 1u);
    EXPECT_EQ(after.merges[0], (Merge{"Rob Lee", "Robert Lee Smith", MergeKind::Person, MergeReason::Answered}));
    EXPECT_TRUE(after.questions.empty());  // "Rob L" against its old group is settled by the undo
    EXPECT_TRUE(rec.calls.empty());
}

TEST(Resolve, ContradictoryYesAnswersNeverJoinNamesAnsweredNo) {
    Decisions d;
    d.to_ask.emplace_back(0, 1);
    d.to_ask.emplace_back(0, 2);
    model::Answers answers;
    answers.push(same_person("Jo Ames", "Joanne Ames"), model::Answer::yes());
    answers.push(same_person("Joanne Ames", "Jo Ames-Lee"), model::Answer::yes());
    answers.push(same_person("Jo Ames", "Jo Ames-Lee"), model::Answer::no());
    // Once 0 and 1 are joined they show as "Joanne Ames", and the second yes names exactly that
    // group and "Jo Ames-Lee". Following it would put 0 and 2 together against the no, so the no
    // wins. The conflict is also not turned into a new question.
    auto r = run({"Jo Ames", "Joanne Ames", "Jo Ames-Lee"}, std::move(d), answers);
    EXPECT_EQ(r.roots[0], r.roots[1]);
    EXPECT_NE(r.roots[0], r.roots[2]);
    EXPECT_TRUE(r.questions.empty());
}

TEST(Resolve, ExtraApartPairsFromOtherSpellings) {
    // The caller knows "JON FERRIS." is another spelling of name 0 and the user said it is not name 1.
    Decisions d;
    d.candidates.push_back({0, 1, MergeReason::Nickname});
    // No answers are passed to this run, so this entry alone has to overrule the nickname
    // candidate for the same pair.
    d.apart.emplace_back(0, 1);
    auto r = run({"Jon Ferris", "Jonathan Ferris"}, std::move(d));
    EXPECT_EQ(r.roots, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(r.merges.empty());
}

TEST(AnsweredApart, LatestNoBetweenAnySpellings) {
    model::Answers answers;
    answers.push(same_person("Rob  Lee", "ROBERT LEE"), model::Answer::no());
    answers.push(same_person("Jon", "Jon Ferris"), model::Answer::no());
    answers.push(same_person("Jon Ferris", "Jon"), model::Answer::yes());  // the latest answer wins
    answers.push(model::question::SameSite{"Rob Lee", "Robert Lee"}, model::Answer::no());  // other kind
    const std::vector<std::vector<std::string>> spellings = {
        {"Jon"}, {"Rob Lee", "rob lee."}, {"Robert Lee"}, {"Jon Ferris"}};
    // The result holds indices into spellings. Case and spacing do not matter, so "Rob  Lee" and
    // "ROBERT LEE" lead to entries 1 and 2. Entries 0 and 3 are missing because the later yes
    // replaces the no, even with the two names swapped.
    EXPECT_EQ(matching::answered_apart(MergeKind::Person, spellings, answers),
              (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}}));
}
