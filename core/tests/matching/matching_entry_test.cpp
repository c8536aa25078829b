/*
 * Runs match_entities on small readings and checks people and sites together in one result.
 * ReadingBuilder supplies the written names and jobs, and the returned matching is compared
 * through its merges, questions and key lookups, with list order included. NoModel gives no
 * verdict, so open pairs surface as questions. The last test passes answers to those questions
 * into a second call on the same reading, which has to come back with nothing left to ask.
 */
#include <gtest/gtest.h>

#include "crewlark/matching.hpp"
#include "support/matching_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using matching::Merge;
using matching::MergeKind;
using matching::MergeReason;

TEST(MatchEntities, EmptyReadingGivesAnEmptyMatching) {
    const auto m = matching::match_entities(model::Reading{}, {}, matching::NoModel{});
    EXPECT_TRUE(m.person_keys.empty() && m.site_keys.empty() && m.site_texts.empty());
    EXPECT_TRUE(m.people.empty() && m.sites.empty() && m.merges.empty() && m.questions.empty());
    // Lookups of texts never seen fall back to their own keys.
    EXPECT_EQ(m.person("Jon Ferris."), "jon ferris");
    EXPECT_EQ(m.person_name("Jon Ferris."), "jon ferris");
    EXPECT_EQ(m.site("123 Main Street"), "123 main st");
    EXPECT_EQ(m.site_name("123 Main Street"), "123 main st");
}

TEST(MatchEntities, PeopleFirstThenSitesAndOnlyItsOwnQuestions) {
    ReadingBuilder b;
    b.person("Ferris, Jon", "Smith 4521")
        .person("Jon Ferris", "Smith")
        .person("Bill Okafor", "12 Main St")
        .person("William Okafor", "14 Main St")
        .person("Jon", "12 Main St")
        .person("Jane Ferris", "Lopez Deck");
    auto r = b.build();
    // This question is already in the reading and is of another kind. The exact comparison of
    // m.questions below would fail if it were copied into the matching.
    r.questions.push_back(model::question::PickLayout{{"a", "b"}, "a"});
    const auto m = matching::match_entities(r, {}, matching::NoModel{});
    EXPECT_EQ(m.merges, (std::vector<Merge>{
                            {"Ferris, Jon", "Jon Ferris", MergeKind::Person, MergeReason::Spelling},
                            {"Bill Okafor", "William Okafor", MergeKind::Person, MergeReason::Nickname},
                            {"Smith", "Smith 4521", MergeKind::Job, MergeReason::JobNumber},
                        }));
    EXPECT_EQ(m.questions, (std::vector<model::Question>{
                               same_person("Jon Ferris", "Jon"),
                               same_site("12 Main St", "14 Main St"),
                           }));
    // Lookups go by key, so a casing that the reading does not contain, such as "jon ferris" or
    // "SMITH", still reaches the group and its display name.
    EXPECT_EQ(m.person_name("jon ferris"), "Jon Ferris");
    EXPECT_EQ(m.site_name("SMITH"), "Smith 4521");
}

TEST(MatchEntities, AnsweringEveryQuestionSettlesTheCheck) {
    ReadingBuilder b;
    b.people({"Jon Ferris", "Jane Ferris", "J Ferris"}).jobs({"12 Main St", "14 Main St"});
    const auto r = b.build();
    model::Answers answers;
    auto first = matching::match_entities(r, answers, matching::NoModel{});
    // Stops the test on another count, because the answers below index three questions. They rely
    // on people coming before sites, and on "J Ferris" being asked against Jon before Jane.
    ASSERT_EQ(first.questions.size(), 3u);
    answers.push(first.questions[0], model::Answer::yes());  // J Ferris is Jon Ferris
    answers.push(first.questions[1], model::Answer::no());   // and not Jane Ferris
    answers.push(first.questions[2], model::Answer::no());
    auto next = matching::match_entities(r, answers, matching::NoModel{});
    EXPECT_TRUE(next.questions.empty());
    // The reason is Answered, although the no to Jane leaves Jon as the one person "J Ferris"
    // could still fit.
    EXPECT_EQ(next.merges,
              (std::vector<Merge>{{"J Ferris", "Jon Ferris", MergeKind::Person, MergeReason::Answered}}));
    EXPECT_NE(next.site("12 Main St"), next.site("14 Main St"));
}
