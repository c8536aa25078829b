#include <algorithm>
#include <gtest/gtest.h>

#include "crewlark/matching.hpp"
#include "support/matching_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using matching::Merge;
using matching::MergeKind;
using matching::MergeReason;

// Each pair alone, no answers, no assistant.
TEST(PersonMatching, OutcomesOfTypicalPairs) {
    struct Case {
        std::string a, b;
        std::optional<MergeReason> reason;  // the merge made, if any
        bool asked;
    };
    const std::vector<Case> cases = {
        {"Ferris, Jon", "Jon Ferris", MergeReason::Spelling, false},
        {"Bill Okafor", "William Okafor", MergeReason::Nickname, false},
        {"J Ferris", "Jon Ferris", MergeReason::OnlyMatch, false},
        {"Ferris", "Jon Ferris", MergeReason::OnlyMatch, false},
        {"Jon F", "Jon Ferris", MergeReason::OnlyMatch, false},
        {"Jon", "Jon Ferris", std::nullopt, true},
        {"Jon Ferris", "Jon Farris", std::nullopt, true},
        {"Jhon Ferris", "John Ferris", std::nullopt, true},
        {"Jon Ferris", "Jon Ferris Lee", std::nullopt, true},
        {"Jon Ferris", "Rhea Ferris", std::nullopt, false},
        {"Jon Ferris Jr", "Jon Ferris Sr", std::nullopt, false},
        {"Jon Ferris Jr", "Jon Ferris", MergeReason::Spelling, false},
        {"José Peña", "Jose Pena", MergeReason::Spelling, false},
        {"Ferris Roofing LLC", "Ferris Roofing", MergeReason::Spelling, false},
        {"Helper #2", "Helper 2", MergeReason::Spelling, false},
        {"Laborer 1", "Laborer 2", std::nullopt, false},  // placeholders merge only word for word
        {"Jon Ferris", "Mia Okafor", std::nullopt, false},
        // Given names written by their initials, the surname written out on both sides.
        {"J.L. Garza", "José Luis Garza", MergeReason::OnlyMatch, false},
        {"Julio C. Ramírez", "Julio César Ramírez", MergeReason::OnlyMatch, false},
        {"J. César Ramírez", "Julio C. Ramírez", std::nullopt, false},
        {"J.L. Garza", "José Luis Ortiz", std::nullopt, false},
        {"J.M. Garza", "José Luis Garza", std::nullopt, false},
        // A nickname of a full name stands for its Spanish form too.
        {"Mike R.", "Miguel Ramírez", MergeReason::OnlyMatch, false},
        {"Tony Ruiz", "Antonio Ruiz", MergeReason::Nickname, false},
        {"Mike Ruiz", "Miguel Rojas", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto m = match(ReadingBuilder().people({c.a, c.b}).build());
        if (c.reason) {
            ASSERT_EQ(m.merges.size(), 1u) << c.a << " / " << c.b;
            EXPECT_EQ(m.merges[0].reason, *c.reason) << c.a << " / " << c.b;
            EXPECT_EQ(m.person(c.a), m.person(c.b)) << c.a << " / " << c.b;
        } else {
            EXPECT_TRUE(m.merges.empty()) << c.a << " / " << c.b;
            EXPECT_NE(m.person(c.a), m.person(c.b)) << c.a << " / " << c.b;
        }
        if (c.asked) {
            // The question names the two display spellings, as the groups showed them.
            ASSERT_EQ(m.questions.size(), 1u) << c.a << " / " << c.b;
            EXPECT_EQ(m.questions[0], same_person(c.a, c.b)) << c.a << " / " << c.b;
        } else {
            EXPECT_TRUE(m.questions.empty()) << c.a << " / " << c.b;
        }
    }
}

TEST(PersonMatching, SurnameFirstSpellingIsShownUnderTheFirstNameFirstOne) {
    const auto m = match(ReadingBuilder().people({"Jon Ferris", "Ferris, Jon", "JON FERRIS"}).build());
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0], (Merge{"Ferris, Jon", "Jon Ferris", MergeKind::Person, MergeReason::Spelling}));
    EXPECT_EQ(m.person_name("JON FERRIS"), "Jon Ferris");
    EXPECT_EQ(m.person("jon ferris."), m.person("Ferris, Jon"));
    EXPECT_EQ(m.person_keys.size(), 2u);  // "JON FERRIS" files under the key of "Jon Ferris"
}

// A person is shown by the most written of the fullest spellings: a first name and a surname, first
// name first, then surname first; a surname alone, an initial or a first name alone never while the
// schedule writes the full name. A job is shown as the schedule writes it most often. On a tie the
// fuller spelling wins, then the first written.
TEST(PersonMatching, DisplayNameIsTheSpellingWrittenMostOften) {
    struct Case {
        std::vector<std::pair<std::string, int>> people;  // spelling, times written
        std::vector<std::pair<std::string, int>> jobs;
        std::string shown_person, shown_job;
    };
    const std::vector<Case> cases = {
        {{{"Smith, John", 5}, {"John Smith", 1}}, {}, "John Smith", ""},
        {{{"John Smith", 1}, {"Smith, John", 5}}, {}, "John Smith", ""},
        {{{"Robert Diaz", 1}, {"Rob Diaz", 3}}, {}, "Rob Diaz", ""},
        {{{"Rob Diaz", 2}, {"Robert Diaz", 2}}, {}, "Robert Diaz", ""},
        {{{"Jon Ferris", 1}, {"JON FERRIS", 2}}, {}, "JON FERRIS", ""},
        // With no first-name-first spelling, the one written surname first may be shown.
        {{{"Ferris, Jon", 3}, {"Ferris", 1}}, {}, "Ferris, Jon", ""},
        {{{"Ferris, Jon", 1}, {"Ferris", 4}}, {}, "Ferris, Jon", ""},
        {{{"Mike Brennan", 1}, {"Brennan", 4}}, {}, "Mike Brennan", ""},
        {{{"Brennan", 4}, {"Mike Brennan", 1}}, {}, "Mike Brennan", ""},
        {{{"J Ruiz", 3}, {"Jorge Ruiz", 1}}, {}, "Jorge Ruiz", ""},
        {{{"Jorge R", 3}, {"Jorge Ruiz", 1}}, {}, "Jorge Ruiz", ""},
        {{{"Brennan", 4}, {"Brennan, Mike", 1}, {"Mike Brennan", 1}}, {}, "Mike Brennan", ""},
        {{{"Brennan", 2}, {"Mike Brennan", 1}, {"Michael Brennan", 2}}, {}, "Michael Brennan", ""},
        {{}, {{"Smith 4521", 1}, {"Smith", 9}}, "", "Smith"},
        {{}, {{"Oak Street", 2}, {"Oak St", 2}}, "", "Oak Street"},
        {{}, {{"123 Main St", 3}, {"123 Main Street", 1}}, "", "123 Main St"},
    };
    for (const auto& c : cases) {
        ReadingBuilder b;
        for (const auto& [name, times] : c.people)
            for (int i = 0; i < times; ++i) b.person(name);
        for (const auto& [job, times] : c.jobs)
            for (int i = 0; i < times; ++i) b.job(job);
        const auto m = matching::match_entities(b.build(), {}, matching::NoModel{});
        if (!c.people.empty()) {
            for (const auto& [name, times] : c.people)
                EXPECT_EQ(m.person_name(name), c.shown_person) << name;
        }
        if (!c.jobs.empty()) {
            for (const auto& [job, times] : c.jobs) EXPECT_EQ(m.site_name(job), c.shown_job) << job;
        }
    }
}

// The match chip names the spelling as written and the name it was treated as, in that direction,
// also when the short spelling is the one written most often.
TEST(PersonMatching, ChipNamesTheWrittenSpellingFirst) {
    const auto m = match(ReadingBuilder().people({"Mike Brennan", "Brennan", "Brennan", "Brennan", "Brennan"}).build());
    EXPECT_EQ(m.merges, (std::vector<Merge>{{"Brennan", "Mike Brennan", MergeKind::Person, MergeReason::OnlyMatch}}));
    // A nickname written alone, put with the full name by an answer, is shown by the full name too.
    model::Answers answers;
    answers.push(same_person("Mike", "Mike Brennan"), model::Answer::yes());
    const auto named = match(ReadingBuilder().people({"Mike", "Mike", "Mike", "Mike Brennan"}).build(), answers);
    EXPECT_EQ(named.person_name("Mike"), "Mike Brennan");
    EXPECT_EQ(named.merges, (std::vector<Merge>{{"Mike", "Mike Brennan", MergeKind::Person, MergeReason::Answered}}));
}

// Answers given while a group was shown by its most written spelling («Brennan») still apply now that
// it is shown by its full name, and so does the undoing of a chip that named them the other way round.
TEST(PersonMatching, AnswersNamingTheFormerDisplayNameStillApply) {
    const auto reading =
        ReadingBuilder().people({"Mike Brennan", "Brennan", "Brennan", "Brennan", "Mike Brenan"}).build();
    const auto asked = match(reading);
    EXPECT_EQ(asked.questions, (std::vector<model::Question>{same_person("Mike Brennan", "Mike Brenan")}));

    model::Answers yes;
    yes.push(same_person("Brennan", "Mike Brenan"), model::Answer::yes());
    const auto joined = match(reading, yes);
    EXPECT_TRUE(joined.questions.empty());
    EXPECT_EQ(joined.person("Mike Brenan"), joined.person("Brennan"));
    EXPECT_EQ(joined.person_name("Mike Brenan"), "Mike Brennan");

    model::Answers undone;
    undone.push(same_person("Mike Brennan", "Brennan"), model::Answer::no());
    const auto apart = match(ReadingBuilder().people({"Mike Brennan", "Brennan", "Brennan"}).build(), undone);
    EXPECT_NE(apart.person("Mike Brennan"), apart.person("Brennan"));
    EXPECT_TRUE(apart.merges.empty());
}

TEST(PersonMatching, InitialFittingTwoPeopleRaisesTwoQuestions) {
    const auto m = match(ReadingBuilder().people({"Jon Ferris", "Jane Ferris", "J Ferris"}).build());
    EXPECT_TRUE(m.merges.empty());
    EXPECT_EQ(m.questions, (std::vector<model::Question>{same_person("J Ferris", "Jon Ferris"),
                                                         same_person("J Ferris", "Jane Ferris")}));
}

TEST(PersonMatching, YesAnswerMergesAsYouSaidSo) {
    model::Answers answers;
    answers.push(same_person("Jon Farris", "Jon Ferris"), model::Answer::yes());  // either order finds it
    const auto m = match(ReadingBuilder().people({"Jon Ferris", "Jon Farris"}).build(), answers);
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0], (Merge{"Jon Farris", "Jon Ferris", MergeKind::Person, MergeReason::Answered}));
    EXPECT_TRUE(m.questions.empty());
    EXPECT_EQ(m.person_name("Jon Farris"), "Jon Ferris");
}

TEST(PersonMatching, CellMatesAreNeverAPair) {
    ReadingBuilder b;
    b.entry("Jon Ferris", "Oak St", 1).entry("Ferris, Jon", "Oak St", 1);
    auto apart = match(b.build());
    EXPECT_TRUE(apart.merges.empty());
    EXPECT_NE(apart.person("Jon Ferris"), apart.person("Ferris, Jon"));
    // A third spelling merged with both still brings them into one group.
    b.person("Jon Ferris Jr");
    auto joined = match(b.build());
    EXPECT_EQ(joined.person("Jon Ferris"), joined.person("Ferris, Jon"));
    EXPECT_EQ(joined.merges.size(), 2u);
}

TEST(PersonMatching, ADayOffGivenFromOneCellToManyNamesKeepsNoneApart) {
    // A row for the whole crew («ALL - stat holiday») gives every name the day off from its one cell.
    ReadingBuilder b;
    b.entry("Ben Clarke", "Te Aro", 1).entry("J.L. Garza", "Te Aro", 2).entry("José Luis Garza", "Kelburn", 3);
    for (const std::string name : {"Ben Clarke", "J.L. Garza", "José Luis Garza"}) {
        b.entry(name, std::nullopt, 4);
        b.reading.assignments.back().status = model::Status::Holiday;
    }
    const auto m = match(b.build());
    EXPECT_EQ(m.person("J.L. Garza"), m.person("José Luis Garza"));
    // Work written in one cell still keeps its names apart.
    b.entry("J.L. Garza", "Oak St", 5).entry("José Luis Garza", "Oak St", 5);
    const auto apart = match(b.build());
    EXPECT_NE(apart.person("J.L. Garza"), apart.person("José Luis Garza"));
}

TEST(PersonMatching, SuffixesAndACrewListName) {
    auto apart = match(ReadingBuilder().people({"Jon Ferris Jr", "Jon Ferris Sr"}).build());
    EXPECT_NE(apart.person("Jon Ferris Jr"), apart.person("Jon Ferris Sr"));
    // Father and son: with both suffixes written, a plain spelling may be either, so it is asked
    // about instead of merged, and the two stay two people.
    auto all = match(ReadingBuilder().people({"Jon Ferris Jr", "Jon Ferris Sr", "Jon Ferris"}).build());
    EXPECT_NE(all.person("Jon Ferris Jr"), all.person("Jon Ferris Sr"));
    EXPECT_NE(all.person("Jon Ferris"), all.person("Jon Ferris Sr"));
    EXPECT_TRUE(all.merges.empty());
    EXPECT_EQ(all.questions, (std::vector<model::Question>{same_person("Jon Ferris Jr", "Jon Ferris"),
                                                           same_person("Jon Ferris Sr", "Jon Ferris")}));
    // One suffix alone still merges with the plain spelling ("II" is no father-and-son pair here).
    auto one = match(ReadingBuilder().people({"Jon Ferris Jr", "Jon Ferris", "Jon Ferris II"}).build());
    EXPECT_EQ(one.person("Jon Ferris"), one.person("Jon Ferris Jr"));
    EXPECT_TRUE(one.questions.empty());

    auto r = ReadingBuilder().people({"J Ferris"}).build();
    r.crew_list = std::vector<std::string>{"Jon Ferris"};
    auto crew = match(r);
    ASSERT_EQ(crew.merges.size(), 1u);
    EXPECT_EQ(crew.merges[0], (Merge{"J Ferris", "Jon Ferris", MergeKind::Person, MergeReason::OnlyMatch}));
}

// A first name written alone is the one crew-list name with that first name; anything that leaves
// another full name it may mean is still asked.
TEST(PersonMatching, AFirstNameAloneIsTheOneCrewListNameItFits) {
    struct Case {
        std::vector<std::string> written;
        std::optional<std::vector<std::string>> crew_list;
        bool merged;  // "Frank" taken as "Frank Russo" without a question
    } const cases[] = {
            {{"Frank", "Tony M."}, std::vector<std::string>{"Frank Russo", "Tony Marino"}, true},
            {{"Frank"}, std::nullopt, false},                                                    // no crew list
            {{"Frank", "Frank Russo"}, std::nullopt, false},
            {{"Frank"}, std::vector<std::string>{"Frank Russo", "Frank Lowe"}, false},  // two Franks
            {{"Frank", "Frank S."}, std::vector<std::string>{"Frank Russo"}, false},    // one off the list too
    };
    for (const auto& c : cases) {
        auto r = ReadingBuilder().people(c.written).build();
        r.crew_list = c.crew_list;
        const auto m = match(r);
        const bool asked = std::find(m.questions.begin(), m.questions.end(), same_person("Frank", "Frank Russo")) !=
                           m.questions.end();
        EXPECT_EQ(m.person("Frank") == m.person("Frank Russo") && !asked, c.merged) << c.written.front();
        if (c.crew_list && c.written.front() == "Frank") {
            EXPECT_EQ(asked, !c.merged) << c.written.size();
        }
    }
}

TEST(PersonMatching, SpellingsWithoutLettersMergeBySpelling) {
    const auto m = match(ReadingBuilder().people({"??", "!!!"}).build());
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0].reason, MergeReason::Spelling);
}

TEST(PersonMatching, TiebreakerSeesEveryNameAndCanMerge) {
    RecordingTiebreaker model(matching::Verdict::Same);
    const auto r = ReadingBuilder().people({"Jon Ferris", "Jon Farris", "Mia Okafor"}).build();
    const auto m = matching::match_entities(r, {}, model);
    ASSERT_EQ(model.person_calls.size(), 1u);
    EXPECT_EQ(model.person_calls[0].others, (std::vector<std::string>{"Jon Ferris", "Jon Farris", "Mia Okafor"}));
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0].reason, MergeReason::Model);
    EXPECT_TRUE(m.questions.empty());
}

TEST(PersonMatching, UndoneSpellingMergeStaysUndone) {
    const auto r = ReadingBuilder().people({"Jon Ferris", "Ferris, Jon"}).build();
    model::Answers answers;
    auto first = match(r, answers);
    ASSERT_EQ(first.merges.size(), 1u);
    undo(answers, first.merges[0]);
    for (int check = 0; check < 3; ++check) {
        auto next = match(r, answers);
        EXPECT_TRUE(next.merges.empty());
        EXPECT_TRUE(next.questions.empty());
        EXPECT_NE(next.person("Jon Ferris"), next.person("Ferris, Jon"));
    }
}

TEST(PersonMatching, UndoStaysWhenAnAnswerChangedTheShownName) {
    // "Lee" fits only "Rob Lee"; the user then says "Rob Lee" is "Robert Lee Smith", so "Lee" is
    // shown as "Robert Lee Smith", and undoes that.
    const auto r = ReadingBuilder().people({"Lee", "Rob Lee", "Robert Lee Smith"}).build();
    model::Answers answers;
    auto first = match(r, answers);
    ASSERT_EQ(first.questions, (std::vector<model::Question>{same_person("Rob Lee", "Robert Lee Smith")}));
    answers.push(first.questions[0], model::Answer::yes());

    auto second = match(r, answers);
    auto lee = merge_of(second, "Lee");
    ASSERT_TRUE(lee);
    EXPECT_EQ(*lee, (Merge{"Lee", "Robert Lee Smith", MergeKind::Person, MergeReason::OnlyMatch}));
    undo(answers, *lee);

    for (int check = 0; check < 3; ++check) {
        auto next = match(r, answers);
        EXPECT_FALSE(merge_of(next, "Lee")) << check;
        EXPECT_EQ(merge_of(next, "Rob Lee"),
                  (Merge{"Rob Lee", "Robert Lee Smith", MergeKind::Person, MergeReason::Answered}));
        EXPECT_NE(next.person("Lee"), next.person("Robert Lee Smith"));
        EXPECT_TRUE(next.questions.empty());
    }
}

TEST(PersonMatching, UndoOfAnAnsweredMergeKeepsTheRuleMergesOfTheRest) {
    const auto r = ReadingBuilder().people({"Lee", "Rob Lee", "Robert Lee Smith"}).build();
    model::Answers answers;
    answers.push(same_person("Rob Lee", "Robert Lee Smith"), model::Answer::yes());
    auto merged = match(r, answers);
    auto rob = merge_of(merged, "Rob Lee");
    ASSERT_TRUE(rob);
    undo(answers, *rob);
    auto next = match(r, answers);
    EXPECT_FALSE(merge_of(next, "Rob Lee"));
    EXPECT_EQ(merge_of(next, "Lee"), (Merge{"Lee", "Rob Lee", MergeKind::Person, MergeReason::OnlyMatch}));
    EXPECT_TRUE(next.questions.empty());
}

TEST(PersonMatching, UndoNamingAnotherSpellingOfTheKeyCounts) {
    // The undo was recorded while "Jon Ferris." was the shown spelling of its key; the schedule now
    // also holds "JON FERRIS", which files under the same key.
    const auto r = ReadingBuilder().people({"JON FERRIS", "Jon Ferris.", "Jonathan Ferris"}).build();
    model::Answers answers;
    answers.push(same_person("Jon Ferris.", "Jonathan Ferris"), model::Answer::no());
    auto m = match(r, answers);
    EXPECT_NE(m.person("JON FERRIS"), m.person("Jonathan Ferris"));
}

// A file that gives each person a number of its own («Emp #») says who is who: alike names with
// different numbers stay two people, with one number (or a number on one side only) the name rules hold.
TEST(PersonMatching, TheFileOwnNumbersTellAlikeNamesApart) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> ids;
        bool merged;
    } const cases[] = {
            {{}, true},
            {{{"JOHNSON, MIKE", "1001"}, {"JOHNSON, MICHAEL", "1048"}}, false},
            {{{"JOHNSON, MIKE", "1001"}, {"JOHNSON, MICHAEL", "1001"}}, true},
            {{{"JOHNSON, MIKE", "1001"}}, true},
    };
    for (const auto& c : cases) {
        auto r = ReadingBuilder().people({"JOHNSON, MIKE", "JOHNSON, MICHAEL"}).build();
        r.person_ids = c.ids;
        const auto m = match(r);
        EXPECT_EQ(m.person("JOHNSON, MIKE") == m.person("JOHNSON, MICHAEL"), c.merged) << c.ids.size();
        EXPECT_TRUE(m.questions.empty());
    }
}
